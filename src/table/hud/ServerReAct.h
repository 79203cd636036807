#pragma once

#include "core/Scope.h"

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
    /// "HandCuff", "Positive" or "Negative"; it stays while the sign shrinks away.
    Q_PROPERTY(QString reaction READ Reaction NOTIFY changed)

public:
    explicit ServerReAct(Clock& clock);

    bool IsShown() const { return m_isShown; }
    const QString& Reaction() const { return m_reaction; }

    /// The sign stays a second longer than `duration`. Any other name shows nothing.
    void ShowServerReAction(const QString& reActName, std::chrono::milliseconds duration);
    void Hide();

signals:
    void changed();

private:
    Clock& m_clock;
    bool m_isShown = false;
    QString m_reaction;
    Scope m_timer;
};
