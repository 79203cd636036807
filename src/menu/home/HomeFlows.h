#pragma once

#include "core/Scope.h"
#include "menu/statusbar/StatusBar.h"
#include "wire/records/Catalogues.h"
#include "wire/records/Rewards.h"

class Message;
class NewChanges;
class RatingController;
class RewardBursts;
class UIController;
struct Services;

/// The sequences that fill the home screen: after login, after a game, and on a level-up.
class HomeFlows
{
public:
    HomeFlows(UIController& hub, NewChanges& changes, RatingController& rating, RewardBursts& bursts);

    void FirstUpdate();
    void UpdateMenuAfterGame(const QList<Classes::OverallRewards>& rewards);

private:
    Task<> StartUp();
    Task<> AfterGame(QList<Classes::OverallRewards> rewards);
    Task<> PlayLevelUp(int oldLevel, QList<Classes::Levels> levels, QStringList unlockedChampions, int oldMaxLife,
                       CounterHold hold);
    /// Until no start-up popup is in the way of the next.
    Task<> WaitForQuiet();

    void Greet();
    void RequestChat();
    void SetUpNotifications();
    bool IsLevelFull() const;
    void CheckLevelUp();
    void OnPanelClosed();
    void OnLevelUpAnswer(const Message& message);

    UIController& m_hub;
    Services& m_services;
    NewChanges& m_changes;
    RatingController& m_rating;
    RewardBursts& m_bursts;
    Scope m_levelFlow;
    Scope m_flow;
};
