#pragma once

#include "core/Markup.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PanelManager.h"
#include "ui/layers/PopupManager.h"

Q_MOC_INCLUDE("menu/room/FriendlyRoom.h")
Q_MOC_INCLUDE("menu/room/RoleCards.h")
Q_MOC_INCLUDE("menu/room/RoomCountdown.h")
Q_MOC_INCLUDE("menu/room/RoomRoster.h")
Q_MOC_INCLUDE("menu/room/RoomVoice.h")
Q_MOC_INCLUDE("menu/room/Stopwatch.h")

class FriendlyRoom;
class LobbyMinimizer;
class RoleCards;
class RoomCountdown;
class RoomRoster;
class RoomVoice;
class Stopwatch;
class UIController;
struct Services;

namespace Classes {
struct FriendlyLobbiesData;
struct RankedRoomData;
struct Roles;
struct RoomPlayer;
struct ScenariosData;
} // namespace Classes

/// The waiting room before the table, for a ranked match and for a friendly lobby alike. What only a lobby has is in
/// FriendlyRoom. The player stays in the room while its page is minimised: see IsPanelActive.
class RankedMatchRoomController : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the menu")
    Q_PROPERTY(RoomRoster* roster MEMBER m_roster CONSTANT)
    Q_PROPERTY(RoleCards* cards MEMBER m_cards CONSTANT)
    Q_PROPERTY(RoomCountdown* countdown MEMBER m_countdown CONSTANT)
    Q_PROPERTY(Stopwatch* waited MEMBER m_waited CONSTANT)
    Q_PROPERTY(FriendlyRoom* lobby MEMBER m_lobby CONSTANT)
    Q_PROPERTY(RoomVoice* voice MEMBER m_voice CONSTANT)
    Q_PROPERTY(PopupManager* leavePopup MEMBER m_leavePopup CONSTANT)
    Q_PROPERTY(bool friendly READ IsFriendly NOTIFY changed)
    Q_PROPERTY(bool locked READ IsLocked NOTIFY changed)
    Q_PROPERTY(Markup scenario READ Scenario NOTIFY changed)
    Q_PROPERTY(QString averageWait READ AverageWait NOTIFY changed)

public:
    enum class LobbyType { Ranked, Friendly };

    explicit RankedMatchRoomController(UIController& hub);
    ~RankedMatchRoomController() override;

    /// Opens the room of a lobby that the player has created or joined, makes `roomId` the game id, and asks the
    /// server for the lobby's state.
    void OpenPanelFrLobby(const QString& roomId, const Classes::FriendlyLobbiesData& lobbyData);
    void JoinRankedLobby(const QList<Classes::RoomPlayer>& roomPlayers, const Classes::RankedRoomData& roomData);
    /// Closes and resets the room, and ends its voice. The player's state and game id are the caller's to change.
    void ClosePanel();
    /// ClosePanel for a player who is back in the menu for good.
    void ReturnToMenu();

    /// Whether the player is in a room, minimised or not.
    bool IsPanelActive() const { return m_active; }

    /// The back button asks before it leaves.
    void OnBackPress() override;
    bool SurvivesCloseAll() const override { return true; }
    Q_INVOKABLE void LeaveRoom();
    Q_INVOKABLE void Minimize();
    Q_INVOKABLE void ToggleMicrophone();

    RoomRoster& Roster() const { return *m_roster; }
    RoomCountdown& Countdown() const { return *m_countdown; }
    RoomVoice& Voice() const { return *m_voice; }
    bool IsFriendly() const { return m_lobbyType == LobbyType::Friendly; }
    /// While the countdown runs or a leave awaits its answer, the room takes no input.
    bool IsLocked() const;
    Markup Scenario() const { return m_scenario; }
    QString AverageWait() const { return m_averageWait; }

    // What a friendly lobby drives of the room.
    void ShowScenario(const std::function<bool(const Classes::ScenariosData&)>& matches);
    /// The roles are known, so the wait begins, and with it the voice login.
    void BeginWaiting(const QList<Classes::Roles>& roles);
    void StartCounter();
    /// Someone has gone, so the room waits again.
    void StopCounter();
    /// The lobby's state has come.
    void EndDataWait() { m_dataRequest.End(); }
    /// The answer to a leave, or a lobby that is gone.
    void CallBackLeaveRoom(const QString& result);

signals:
    void changed();
    /// The player has left the room, or was put out of it.
    void left();

private:
    void RegisterRoutes();
    void OpenRoom(LobbyType type, const QString& roomId);
    void Reset();

    void NewJoinedRankedLobby(const Classes::RoomPlayer& joinedPlayer);
    void UserLeaveRankedLobby(const Classes::RoomPlayer& leaver);
    void RankedLobbySpaceDec(const Classes::RankedRoomData& roomData);
    void StartCounterRanked(const Classes::RankedRoomData& roomData);
    Task<> ReportReady();
    void SetLeaving(bool leaving);

    UIController& m_hub;
    Services& m_services;
    RoomRoster* m_roster;
    RoleCards* m_cards;
    RoomCountdown* m_countdown;
    Stopwatch* m_waited;
    PopupManager* m_leavePopup;
    LobbyMinimizer* m_minimizer;
    RoomVoice* m_voice;
    FriendlyRoom* m_lobby;

    LobbyType m_lobbyType = LobbyType::Ranked;
    Markup m_scenario;
    QString m_averageWait;
    bool m_active = false;
    bool m_leaving = false;
    /// The lobby's state, asked for as the room opens.
    PendingRequest m_dataRequest;
    Scope m_readyStep;
    Scope m_musicRestart;
};
