#pragma once

#include <QString>

#include <chrono>

class Clock;
class Platform;
class PlayerInfo;
class Preferences;

/// The reminders that the device shows while the game is closed.
class LocalNotifications
{
public:
    LocalNotifications(Clock& clock, Platform& platform, Preferences& preferences, const PlayerInfo& player);

    /// Cancels every reminder and plans them again from the player's data.
    void SetupNotifications();

    /// Replaces the reminder with this id. Does nothing while the player has switched reminders off.
    void ScheduleNotification(int id, std::chrono::seconds delay, const QString& title, const QString& text,
                              bool foreground = false);

    /// Whether the player wants reminders: the settings' switch.
    bool IsEnabled() const;

    static constexpr int kEnergyFullId = 20;

private:
    void PlanComeBack();
    void PlanOffers();
    void PlanChests();
    void PlanUnlocker();
    /// Zero for a text that is no date.
    std::chrono::seconds TimeUntil(const QString& dateText) const;

    Clock& m_clock;
    Platform& m_platform;
    Preferences& m_preferences;
    const PlayerInfo& m_player;
    bool m_isChannelRegistered = false;
};
