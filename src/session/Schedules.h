#pragma once

#include "core/Scope.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <optional>

class Authorization;
class Clock;
class LocalNotifications;
class PlayerInfo;

/// Keeps step with the account's timers (frames, energy, chat ban): asks the server again when the
/// nearest one runs out.
class Schedules : public QObject
{
    Q_OBJECT

public:
    Schedules(Clock& clock, Authorization& connection, PlayerInfo& player, LocalNotifications& notifications);

    /// Plans anew from the account as of the server's `time`.
    void InitSchedules(const QDateTime& time, const QString& today);
    /// Sends "CheckUserSchedules".
    void CheckUserSchedules();

    /// Time until the next unit of energy; nothing while none is on its way.
    std::optional<std::chrono::seconds> RechargeLeft() const;

signals:
    /// The next unit of energy arrives in `seconds`.
    void rechargeStarted(int seconds);
    /// Energy is full.
    void rechargeEnded();
    void chatBanStarted();
    void chatBanEnded();

private:
    std::optional<std::chrono::seconds> PlanEnergy(const QDateTime& time);
    std::optional<std::chrono::seconds> PlanChatBan(const QDateTime& time);
    void CheckOverdue();

    Clock& m_clock;
    Authorization& m_connection;
    PlayerInfo& m_player;
    LocalNotifications& m_notifications;
    std::optional<std::chrono::milliseconds> m_rechargeEnd;
    std::chrono::milliseconds m_nextOverdueCheck{0};
    Scope m_countdown;
};
