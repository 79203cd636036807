#pragma once

#include "standin/matchmaking/Lobby.h"
#include "wire/records/Scenarios.h"

#include <QSet>

#include <list>

class Message;

namespace Standin {

class Peer;
class Server;

/// The friendly lobbies as seen from outside: the list with its change notices, creating and joining. What goes on
/// inside one is LobbyRooms'.
///
/// From the first look at the list on, it holds a few lobbies run by bots; the locked ones take kBotPassword. While
/// nobody is in them, bots come and go, and now and then one fills, leaves the list, and another opens in its place.
class Lobbies : public QObject
{
    Q_OBJECT

public:
    static inline const QString kBotPassword = QStringLiteral("1234");

    explicit Lobbies(Server& server);

    /// Whether bots wander into the lobbies that players wait in, one every few seconds, and get ready. The last seat
    /// is kept for a person while a person in the lobby is not yet ready.
    bool botsJoin = true;

    /// Oldest first.
    QList<Classes::LobbyDisplayInformation> Listed() const;
    /// Each gives null for none. A lobby stays where it is until it is removed.
    Lobby* ById(const QString& roomId);
    Lobby* Of(const QString& memberTag);

    /// Tells those who have the list open that the lobby has changed.
    void Publish(const Lobby& lobby);
    /// Takes the lobby off the list without a word to its members.
    void Remove(const Lobby& lobby);
    /// Removes the bots' lobbies for good, for an empty list.
    void CloseBotLobbies();

    /// Sends a "FriendlyLobbyWork" to the members that are connected.
    void Tell(const Lobby& lobby, const QString& kind, const QString& payload = {});
    /// Seats the account among the players, and tells the members and the list.
    void Admit(Lobby& lobby, const Classes::User& user);
    /// Takes the member out, which stops a countdown, and tells the rest ("PlayerLeavedRoom" or "PlayerKicked")
    /// and the list.
    void Dismiss(Lobby& lobby, const QString& tag, const QString& kind);
    /// Whether a player's seat is free, if need be after a bot has given up its own.
    bool MakeRoom(Lobby& lobby);
    /// How many more bots may take a seat now.
    qsizetype SeatsForBots(const Lobby& lobby) const;

signals:
    /// A player, not a bot, has created or joined the lobby.
    void entered(Standin::Lobby& lobby);

private:
    void GetFriendlyLobbies(Peer& peer, const Message& request);
    void CreateFriendlyLobby(Peer& peer, const Message& request);
    void JoinFriendlyLobby(Peer& peer, const Message& request);

    QString CreationRefusal(const Classes::User& user, const Classes::CreatorLobbyData& form);
    QString JoinRefusal(const Classes::User& user, Lobby* lobby, const QString& password);
    const Classes::ScenariosData* Offered(const QString& nameEn) const;
    Lobby& Open(const Classes::User& creator, const Classes::ScenariosData& scenario,
                const Classes::CreatorLobbyData& form);
    void OpenBotLobbies();
    /// One change to a lobby of bots that nobody else is in.
    void StirBotLobbies();
    void Notify(const QString& kind, const Lobby& lobby);

    Server& m_server;
    std::list<Lobby> m_lobbies;
    /// The tags of those who have the list open.
    QSet<QString> m_browsing;
    bool m_keepsBotLobbies = true;
    Scope m_stir;
};

} // namespace Standin
