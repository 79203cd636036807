#pragma once

#include "core/Task.h"

#include <QObject>

class Message;

namespace Standin {

class Lobbies;
class Peer;
class Server;
struct Lobby;

/// The inside of the friendly lobbies: getting ready, the creator's orders, leaving, and the start of the game.
class LobbyRooms : public QObject
{
public:
    explicit LobbyRooms(Server& server);

private:
    void GetFrLobbyData(Peer& peer, const Message& request);
    void FrLobbyWorks(Peer& peer, const Message& request);
    /// Gives the word that answers the member.
    QString ReadyOrStart(Lobby& lobby, const QString& tag);
    /// Gives the kind of the refusal; empty when the order was carried out.
    QString Obey(Lobby& lobby, const QString& order, const QString& target);
    QString Expel(Lobby& lobby, const QString& target, bool isForGood);
    QString ChangeRole(Lobby& lobby, const QString& target, bool isReferee);
    void Leave(const QString& tag);

    Task<> CountDown(Lobby& lobby);
    /// While a player is in: now and then a bot comes in, gets ready, or, leading the lobby, starts it.
    Task<> LiveAmongBots(Lobby& lobby);
    void MoveBots(Lobby& lobby);

    Server& m_server;
    Lobbies& m_lobbies;
};

} // namespace Standin
