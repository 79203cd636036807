#pragma once

#include "wire/records/Chat.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

class Message;

namespace Standin {

class Peer;
class Server;

/// The lobby chat: a public room with a few bot lines and a notice, and one room for each alliance. Whatever a
/// player writes goes to everyone in its room, the writer too.
class LobbyChat : public QObject
{
public:
    static constexpr int kHistory = 40;
    /// The shortest time between two messages of a player.
    static constexpr std::chrono::milliseconds kSpacing{5000};

    explicit LobbyChat(Server& server);

    /// A server notice in the public room.
    void Notice(const QString& text, Enums::NoticeMessageType type);
    /// Takes a message out of every room, as a moderator would.
    void Remove(const QString& messageId);
    /// Bans the player from the chat for `seconds`, with a letter that says so, and tells his client to look.
    void Ban(const QString& tag, int seconds);
    /// Ends the player's bans at once.
    void Lift(const QString& tag);

    const QList<Classes::ChatPacket>& PublicRoom() const { return m_public; }

private:
    void GetLastLobbyMessages(Peer& peer, const Message& request);
    void NewLobbyChatMessage(Peer& peer, const Message& request);
    void Post(Classes::ChatPacket packet, const QString& allianceId);
    QString NextId();

    Server& m_server;
    QList<Classes::ChatPacket> m_public;
    QHash<QString, QList<Classes::ChatPacket>> m_alliances;
    /// By the player's tag, when his last message went out.
    QHash<QString, QDateTime> m_lastSent;
    int m_lastId = 0;
};

} // namespace Standin
