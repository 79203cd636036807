#pragma once

#include "core/Task.h"
#include "menu/lobbies/SignPrivateLobby.h"
#include "ui/feedback/PendingRequest.h"

class Purchase;
class RankedMatchRoomController;
class UIController;

namespace Classes {
struct CallBackResult;
}

/// The way from the lobby browser into a room: the wait for the voice service, joining (with a lobby's password),
/// creating, and the server's answers to both. The browser shows the lobbies; this takes the player in.
class LobbyEntry : public QObject
{
    Q_OBJECT

public:
    LobbyEntry(UIController& hub, RankedMatchRoomController& room, Purchase& purchase, QObject* parent);

    /// The voice service and the permissions that the browser needs; false, having said why, when it must stay shut.
    Task<bool> MayEnter();
    /// A tap on a lobby: energy, then its password, age group and level, then the request.
    void Join(const Classes::LobbyDisplayInformation& lobby);

    /// Held by both requests, and by the creation form's.
    PendingRequest& Request() { return m_request; }
    bool IsPending() const { return m_request.IsPending(); }
    SignPrivateLobby& PasswordBox() { return m_passwordBox; }

signals:
    /// The server let the player in: the browser goes before the room opens.
    void entering();
    /// The player is engaged elsewhere, so no lobby would take him.
    void barred();

private:
    void Send(const QStringList& request);
    void ResultJoin(const Classes::CallBackResult& result);
    void ResultCreate(const Classes::CallBackResult& result);
    void EnterRoom(const QString& roomId, const QString& lobbyJson);
    void Refuse(const QString& code);

    UIController& m_hub;
    Services& m_services;
    RankedMatchRoomController& m_room;
    Purchase& m_purchase;
    PendingRequest m_request;
    SignPrivateLobby m_passwordBox;
};
