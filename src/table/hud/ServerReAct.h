#pragma once

#include "core/Scope.h"
#include "wire/Answers.h"

#include <QtQmlIntegration>

#include <chrono>

class Clock;

/// The big sign in the middle of the table: the Mayor's handcuff, the detective's answer.
class ServerReAct : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    /// The sign stays while it shrinks away: the like, the dislike, or else the handcuffs.
    Q_PROPERTY(bool positive READ IsPositive NOTIFY changed)
    Q_PROPERTY(bool negative READ IsNegative NOTIFY changed)
    /// It fades away where it stands, with the rest of the table at its end, rather than shrinking.
    Q_PROPERTY(bool fading READ IsFading NOTIFY fadingChanged)

public:
    explicit ServerReAct(Clock& clock);

    bool IsShown() const { return m_isShown; }
    Answers::TableSign Sign() const { return m_sign; }
    bool IsPositive() const { return m_sign == Answers::TableSign::Positive; }
    bool IsNegative() const { return m_sign == Answers::TableSign::Negative; }

    /// The sign stays a second longer than `duration`. `Unknown` shows nothing.
    void ShowServerReAction(Answers::TableSign sign, std::chrono::milliseconds duration);
    void Hide();
    /// Hides it by a fade.
    void Fade();
    bool IsFading() const { return m_isFading; }

signals:
    void changed();
    /// Before the change that it paces.
    void fadingChanged();

private:
    void SetFading(bool isFading);

    Clock& m_clock;
    bool m_isShown = false;
    bool m_isFading = false;
    Answers::TableSign m_sign = Answers::TableSign::Unknown;
    Scope m_timer;
};
