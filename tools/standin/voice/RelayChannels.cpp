/*
 * Passes speech between the peers of a channel, under rules set from outside on who may enter and
 * who hears whom. Until Authenticate has put a peer into m_members, nothing but its auth request
 * is acted on; afterwards Receive hands speech to Forward and channel requests to Answer.
 * SetMembers and SetHearing replace a rule and at once send away whoever no longer passes Admits.
 * Join, Leave and Remove announce each change, so a member's channel has to be changed through
 * them to keep clients in step.
 */
#include "standin/voice/RelayChannels.h"

#include "core/Literals.h"

using namespace Voice;

namespace Standin {

RelayChannels::RelayChannels(std::unique_ptr<PacketHost> host, TokenIssuer issuer,
                             std::function<QString(PeerId)> sealedFor)
    : m_host(std::move(host))
    , m_issuer(std::move(issuer))
    , m_sealedFor(std::move(sealedFor))
{
    connect(m_host.get(), &PacketHost::received, this, &RelayChannels::Receive);
    connect(m_host.get(), &PacketHost::disconnected, this, &RelayChannels::Remove);
}

void RelayChannels::Receive(PeerId peer, const Packet& packet)
{
    if (!m_members.contains(peer)) {
        if (const auto* request = std::get_if<AuthRequestMessage>(&packet))
            Authenticate(peer, request->authToken);
    } else if (const auto* speech = std::get_if<Speech>(&packet)) {
        Forward(peer, *speech);
    } else if (const auto* request = std::get_if<ChannelRequest>(&packet)) {
        Answer(peer, *request);
    }
}

void RelayChannels::Authenticate(PeerId peer, const QString& token)
{
    const std::optional<QString> tag = m_issuer.Verify(token, QDateTime::currentDateTimeUtc());
    const QString sealedFor = m_sealedFor(peer);
    // A peer with a non-empty sealedFor must bring a token for that very tag; with an empty one
    // any token that verifies will do.
    if (!tag || (!sealedFor.isEmpty() && sealedFor != *tag)) {
        // The refusal is sent while the connection still stands.
        m_host->Send(peer, AuthResponseMessage{AuthResponseMessage::kRefused, u"Invalid Credentials"_s});
        m_host->Disconnect(peer);
        return;
    }

    // The player's old connection may have died without a word.
    for (const PeerId earlier : m_members.keys()) {
        // The loop runs over a copy of the keys, so Remove may take entries out of the map
        // meanwhile.
        if (m_members[earlier].tag == *tag) {
            Remove(earlier);
            m_host->Disconnect(earlier);
        }
    }
    // The new member is in no channel yet; Join gives it a channel and a speaker number.
    m_members.insert(peer, {.tag = *tag});
    m_host->Send(peer, AuthResponseMessage{AuthResponseMessage::kAccepted, u"Success"_s});
}

// The request is taken by value because it goes back as the answer. A refused join leaves the peer
// in its present channel, since Join is not reached.
void RelayChannels::Answer(PeerId peer, ChannelRequest request)
{
    if (request.Type == ChannelRequest::kJoin && !request.Channel.isEmpty()) {
        // A game's channel is for those at its table, and a lobby's for its members; anyone else waits in vain for an
        // answer.
        if (!Admits(request.Channel, m_members[peer].tag))
            return;
        Join(peer, request.Channel);
    } else if (request.Type == ChannelRequest::kLeaveAll) {
        Leave(peer);
    } else if (request.Type == ChannelRequest::kLeave) {
        // Leaving a channel the peer is not in changes nothing but is still answered.
        if (request.Channel == m_members[peer].channel)
            Leave(peer);
    } else {
        return;
    }
    // The tag comes from the signed-in member and replaces whatever the client put there.
    request.UserTag = m_members[peer].tag;
    m_host->Send(peer, request);
}

void RelayChannels::SetMembers(const QString& channel, const QSet<QString>& members)
{
    m_membersOf.insert(channel, members);
    SendAwayTheUnadmitted(channel);
}

void RelayChannels::Close(const QString& channel)
{
    // The empty set sends those inside away, unless a hearing rule still admits them. Removing the
    // entry alone would do the opposite, because a channel without rules is open to all.
    SetMembers(channel, {});
    m_membersOf.remove(channel);
}

void RelayChannels::SetHearing(const QString& channel, const std::optional<Hearing>& hearing)
{
    KeepRule(m_hearings, channel, hearing);
    SendAwayTheUnadmitted(channel);
}

bool RelayChannels::Admits(const QString& channel, const QString& tag) const
{
    // A hearing rule outranks the member list: whoever has an entry as a speaker is admitted, even
    // if nobody may hear him. With neither rule, anyone may enter.
    const auto hearing = m_hearings.constFind(channel);
    if (hearing != m_hearings.cend())
        return hearing->contains(tag);
    const auto members = m_membersOf.constFind(channel);
    return members == m_membersOf.cend() || members->contains(tag);
}

void RelayChannels::SendAwayTheUnadmitted(const QString& channel)
{
    for (const auto& [peer, member] : m_members.asKeyValueRange()) {
        if (member.channel != channel || Admits(channel, member.tag))
            continue;
        // One kicked from a lobby, or gone from a table, hears nothing more there.
        Leave(peer);
        // Nobody asked for this message, so it gets an id of its own. The channel is taken from
        // the parameter because Leave has just cleared the member's.
        m_host->Send(peer, ChannelRequest{QUuid::createUuid(), ChannelRequest::kLeave, channel, member.tag});
    }
}

void RelayChannels::Forward(PeerId peer, Speech speech)
{
    const Member& speaker = m_members[peer];
    // The number given at Join replaces the one in the packet.
    speech.SpeakerId = speaker.speakerId;
    // With a rule that lets only B hear A, A's speech reaches B but not C, and a speaker without
    // an entry reaches nobody. Without a rule everyone else in the channel hears.
    const auto hearing = m_hearings.constFind(speaker.channel);
    for (const PeerId other : OthersWith(peer)) {
        if (hearing == m_hearings.cend() || hearing->value(speaker.tag).contains(m_members[other].tag))
            m_host->Send(other, speech);
    }
}

void RelayChannels::Join(PeerId peer, const QString& channel)
{
    // A peer is in one channel at most, so the old one is told first. Joining the same channel
    // again also leaves it and gives a new speaker number.
    Leave(peer);
    Member& member = m_members[peer];
    member.channel = channel;
    member.speakerId = ++m_lastSpeakerId;

    // The newcomer hears of himself first; then he and each of the others are announced to one
    // another.
    Announce(peer, peer, true);
    for (const PeerId other : OthersWith(peer)) {
        Announce(peer, other, true);
        Announce(other, peer, true);
    }
    emit joined(member.tag, channel);
}

void RelayChannels::Leave(PeerId peer)
{
    if (m_members[peer].channel.isEmpty())
        return;
    // The announcements have to come before the channel is cleared, since both OthersWith and the
    // presence message read it.
    Announce(peer, peer, false);
    for (const PeerId other : OthersWith(peer))
        Announce(other, peer, false);
    m_members[peer].channel.clear();
}

void RelayChannels::Remove(PeerId peer)
{
    // A second call does nothing, which matters when Authenticate has removed a peer and its
    // disconnect is reported later.
    if (!m_members.contains(peer))
        return;
    Leave(peer);
    m_members.remove(peer);
}

void RelayChannels::Announce(PeerId listener, PeerId subject, bool isPresent)
{
    const Member& member = m_members[subject];
    // The last value tells the listener whether the presence is his own.
    m_host->Send(listener, Presence{member.speakerId, member.tag, member.channel, isPresent, listener == subject});
}

QList<RelayChannels::PeerId> RelayChannels::OthersWith(PeerId peer) const
{
    // An empty channel means none, so peers outside any channel do not count as being together.
    const QString channel = m_members[peer].channel;
    QList<PeerId> others;
    for (const auto& [other, member] : m_members.asKeyValueRange()) {
        if (other != peer && !channel.isEmpty() && member.channel == channel)
            others << other;
    }
    return others;
}

} // namespace Standin
