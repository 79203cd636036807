#pragma once

#include "core/Markup.h"
#include "core/Scope.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <optional>

class CPrefs;
class Clock;

/// A button's caption while a code is held back: the seconds left in gold, in brackets after it. The brackets go with
/// the number's run, which is laid out left to right, so they are written in that order.
Markup SecondsLeftCaption(const QString& caption, int secondsLeft, const QString& size = {});

/// The hold-back on one-time codes, shared by the phone login and the phone registration: the time of the last
/// request lies in the encrypted store, so that a code asked for on one screen holds back a new one on the other,
/// and a countdown of whole seconds runs on the button that waits.
class CodeLock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a form")
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed)

public:
    CodeLock(Clock& clock, CPrefs& store, QObject* parent = nullptr);

    /// A code was asked for now.
    void Remember();
    /// The last request no longer holds anything back.
    void Forget();
    /// Since the last request; nothing when none is stored.
    std::optional<std::chrono::milliseconds> SinceLast() const;

    /// Counts from `from` down to 0, a number a second, replacing a countdown that runs.
    void CountDown(std::chrono::seconds from);
    void Stop();
    /// 0 when no countdown runs.
    int SecondsLeft() const { return m_secondsLeft; }

signals:
    void changed();
    /// The countdown has reached 0.
    void finished();

private:
    Task<> Count(std::chrono::seconds from);
    void Show(int secondsLeft);

    Clock& m_clock;
    CPrefs& m_store;
    int m_secondsLeft = 0;
    Scope m_countdown;
};
