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

public:
    explicit ServerReAct(Clock& clock);

    bool IsShown() const { return m_isShown; }
    Answers::TableSign Sign() const { return m_sign; }
    bool IsPositive() const { return m_sign == Answers::TableSign::Positive; }
    bool IsNegative() const { return m_sign == Answers::TableSign::Negative; }

    /// The sign stays a second longer than `duration`. `Unknown` shows nothing.
    void ShowServerReAction(Answers::TableSign sign, std::chrono::milliseconds duration);
    void Hide();

signals:
    void changed();

private:
    Clock& m_clock;
    bool m_isShown = false;
    Answers::TableSign m_sign = Answers::TableSign::Unknown;
    Scope m_timer;
};
