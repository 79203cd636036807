#pragma once

#include "core/Markup.h"
#include "ui/layers/PopupManager.h"

class Message;
class PopupLobbyLeader;
class RankedMatchRoomController;
class RoomRoster;
struct Services;

namespace Classes {
struct FriendlyLobbiesData;
struct FriendlyUserData;
} // namespace Classes

/// What the room has only as a friendly lobby: its rules, getting ready and starting, the creator's powers, and the
/// lobby's events.
class FriendlyRoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(PopupManager* infoPopup MEMBER m_infoPopup CONSTANT)
    Q_PROPERTY(Markup info READ Info NOTIFY changed)
    /// The server has sent the lobby's state.
    Q_PROPERTY(bool joined READ IsJoined NOTIFY changed)
    Q_PROPERTY(bool creator READ IsCreator NOTIFY changed)
    Q_PROPERTY(bool ready READ IsReady NOTIFY changed)
    Q_PROPERTY(QString startCaption READ StartCaption NOTIFY changed)
    Q_PROPERTY(bool startPending READ IsStartPending NOTIFY changed)

public:
    FriendlyRoom(Services& services, RankedMatchRoomController& room);

    /// Shows the lobby's members and rules, whatever was there before.
    void Show(const Classes::FriendlyLobbiesData& lobbyData);
    void Reset();

    /// The creator starts the game; anyone else says that he is ready.
    Q_INVOKABLE void ReadyOrStart();
    Q_INVOKABLE void UserTitleAction(const QString& targetTag);
    Q_INVOKABLE void ShowInfo() { m_infoPopup->Open(); }
    Q_INVOKABLE void CopyLobbyTag();

    Markup Info() const { return m_info; }
    bool IsJoined() const { return m_isJoined; }
    bool IsCreator() const;
    bool IsReady() const;
    QString StartCaption() const;
    bool IsStartPending() const { return m_isStartPending; }

signals:
    void changed();

private:
    bool IsActive() const;
    void ResultGetFrLobbyData(const Message& message);
    void JoinFrLobby(const Classes::FriendlyLobbiesData& lobbyData);
    void SetStartPending(bool isPending);

    void FrLobbyWorks(const Message& message);
    void MemberJoined(const Classes::FriendlyUserData& user);
    void MemberLeft(const Classes::FriendlyUserData& user, const QString& how);
    void ChangeRole(const Classes::FriendlyUserData& user, bool isReferee);
    void CreatorChanged(const Classes::FriendlyLobbiesData& lobbyData);
    void CreatorClosedLobby();

    Services& m_services;
    RankedMatchRoomController& m_room;
    RoomRoster& m_roster;
    PopupManager* m_infoPopup;
    PopupLobbyLeader* m_leaderPanel;
    Markup m_info;
    QString m_lobbyTag;
    bool m_isJoined = false;
    bool m_isStartPending = false;
};
