#pragma once

#include "standin/voice/Hearing.h"
#include "voice/link/PacketHost.h"
#include "voice/link/VoiceToken.h"

#include <QMap>

namespace Standin {

/// The rules of the voice relay: who is admitted, who is in which channel, and whose speech goes where.
class RelayChannels : public QObject
{
    Q_OBJECT

public:
    /// `sealedFor` gives whose secret sealed a connection, which only a token of that player's may sign in on;
    /// empty when any token may.
    RelayChannels(std::unique_ptr<Voice::PacketHost> host, Voice::TokenIssuer issuer,
                  std::function<QString(Voice::PacketHost::PeerId)> sealedFor);

    /// From now on the channel's speech goes only where `hearing` says, and only those it names may join; without
    /// it, anyone may, and speech goes to everyone in the channel.
    void SetHearing(const QString& channel, const std::optional<Hearing>& hearing);
    /// From now on only these may join the channel, a lobby's, where all in it hear each other. A hearing, when there
    /// is one, decides instead.
    void SetMembers(const QString& channel, const QSet<QString>& members);
    /// The lobby is gone: those in its channel are sent out, but for those whom a hearing keeps there (its game's
    /// table), and the channel is one of no lobby again.
    void Close(const QString& channel);

signals:
    void joined(const QString& tag, const QString& channel);

private:
    using PeerId = Voice::PacketHost::PeerId;

    /// An authenticated connection.
    struct Member
    {
        QString tag;
        /// Empty outside a channel.
        QString channel;
        quint32 speakerId = 0;
    };

    void Receive(PeerId peer, const Voice::Packet& packet);
    /// Whether the rules of the channel let the player of `tag` in.
    bool Admits(const QString& channel, const QString& tag) const;
    /// Takes out of the channel those whom its rules no longer admit, and tells them.
    void SendAwayTheUnadmitted(const QString& channel);
    void Authenticate(PeerId peer, const QString& token);
    void Answer(PeerId peer, Voice::ChannelRequest request);
    void Forward(PeerId peer, Voice::Speech speech);
    void Join(PeerId peer, const QString& channel);
    void Leave(PeerId peer);
    void Remove(PeerId peer);
    /// Tells `listener` that `subject` is, or no longer is, in the channel.
    void Announce(PeerId listener, PeerId subject, bool isPresent);
    QList<PeerId> OthersWith(PeerId peer) const;

    const std::unique_ptr<Voice::PacketHost> m_host;
    const Voice::TokenIssuer m_issuer;
    const std::function<QString(PeerId)> m_sealedFor;
    QMap<PeerId, Member> m_members;
    QHash<QString, Hearing> m_hearings;
    QHash<QString, QSet<QString>> m_membersOf;
    quint32 m_lastSpeakerId = 0;
};

} // namespace Standin
