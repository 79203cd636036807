#pragma once

#include "standin/voice/VoiceRelay.h"
#include "wire/records/Voice.h"

#include <QHash>

class Message;

namespace Standin {

class Game;
class Peer;
class Server;

/// Voice for both back-ends: runs the relay, names it in the settings, hands out tokens and answers a client
/// that has lost its link.
class VoiceServer : public QObject
{
public:
    explicit VoiceServer(Server& server);

    /// Clients that connect from now on sign their own tokens, and are given the key for it.
    void UseHostedService();
    VoiceRelay& Relay() { return m_relay; }
    /// A token for the relay and a fresh secret to seal the link with, as a player is given them.
    Classes::TokenRequest Grant(const QString& playerId, const QString& tag);

    /// Keeps the relay to the game's listening policy in the game's channel, for as long as the game lasts.
    void Follow(const Game& game);
    /// Keeps a lobby's channel to its members, and sends them out of it once the lobby is gone, but for those whom
    /// its game seats.
    void FollowLobby(const QString& channel, const QStringList& members);
    void CloseLobby(const QString& channel);

private:
    void SendToken(Peer& peer, const Message& request);
    void OrderRecovery(Peer& peer, const Message& request);
    void Listen(const Game& game);

    Server& m_server;
    const Voice::TokenIssuer m_issuer;
    VoiceRelay m_relay{m_issuer};
    /// The channel each player joined last, which is their game or room.
    QHash<QString, QString> m_channels;
    /// What the relay was last told for each game's channel.
    QHash<QString, Hearing> m_hearings;
};

} // namespace Standin
