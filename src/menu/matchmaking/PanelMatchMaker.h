#pragma once

#include <QObject>

#include <functional>

class CurrencyLow;
class MatchFinder;
class Message;
class QueueReadyCtr;
class RankedMatchRoomController;
class UIController;
class WaitingMatchController;
struct Services;

/// Carries the player through the ranked queue: the answers to the picker's request, the finder bar, the ready check,
/// and the hand-over to the room. Screens ask `hub.IsInQueue()` and `hub.IsRoomOpen()`.
class PanelMatchMaker : public QObject
{
    Q_OBJECT

public:
    PanelMatchMaker(UIController& hub, RankedMatchRoomController& room, CurrencyLow& lowBalance);

private:
    void CallJoinQueue(const Message& message);
    void ShowJoinError(const QString& code);
    void ShowRefusal(const QString& title, const QString& taggedText);
    void ShowMaintenance(const QString& end, const std::function<void()>& onDismissed);
    void LeaveQueue(const QString& result);
    /// The player waits for a match no longer: all that shows the wait goes.
    void EndSearch();
    void CallbackJoinRankedMatch(const Message& message);
    void ReSearchInRooms();

    Services& m_services;
    RankedMatchRoomController& m_room;
    CurrencyLow& m_lowBalance;
    MatchFinder* const m_finder;
    QueueReadyCtr* const m_readyCheck;
    WaitingMatchController* const m_waitingMatch;
};
