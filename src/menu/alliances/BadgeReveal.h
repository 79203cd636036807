#pragma once

#include "core/Task.h"

#include <QObject>
#include <QtQmlIntegration>

#include <chrono>

class Clock;
class Scope;

/// An alliance screen's badge fades in as it opens, and the screen takes no tap until it has.
class BadgeReveal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(bool ready READ IsReady NOTIFY readyChanged)

public:
    static constexpr std::chrono::milliseconds kFade{1000};

    BadgeReveal(Clock& clock, QObject* parent);

    /// From the opening; the wait lives in the screen's scope of this showing.
    void Start(Scope& whileShown);
    bool IsReady() const { return m_ready; }

signals:
    void readyChanged();

private:
    void SetReady(bool ready);
    Task<> Fade();

    Clock& m_clock;
    bool m_ready = false;
};
