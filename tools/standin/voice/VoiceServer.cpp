/*
 * Ties the game server to the voice relay: it writes the relay's address into the settings, hands
 * out tokens with their secrets, and turns a game's listening policy into a table of who hears
 * whom. The relay reports joins back, and the last channel of each player answers a client that
 * asks where to recover to.
 */
#include "standin/voice/VoiceServer.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/game/Game.h"
#include "voice/link/LinkSeal.h"
#include "wire/Enums.h"
#include "wire/records/Account.h"

namespace Standin {

namespace {

const QString kRelayHost = u"127.0.0.1"_s;

} // namespace

// m_relay is initialised from m_issuer in the class, so m_issuer must stay declared before it.
VoiceServer::VoiceServer(Server& server)
    : m_server(server)
    , m_issuer{u"standin"_s, u"voice.localhost"_s, NewSecret().toLatin1()}
{
    // A failure is only announced: the server goes on, and the settings below then name port 0.
    if (!m_relay.Start())
        emit server.announced(u"The voice relay found no UDP port; voice will not work."_s);
    server.Get<Catalogue>().settings.VoiceService.ZunVoiceConfig = {.Server = kRelayHost,
                                                                    .Port = QString::number(m_relay.Port())};

    connect(&m_relay, &VoiceRelay::joined, this,
            [this](const QString& tag, const QString& channel) { m_channels.insert(tag, channel); });
    server.On(u"AuthVoiceService"_s, this, &VoiceServer::SendToken);
    server.On(u"EndGameController"_s, this, &VoiceServer::OrderRecovery);
}

// Domain, name and key must be those of m_issuer, because the relay checks tokens against it and
// takes its key as a secret in place of one from Grant.
void VoiceServer::UseHostedService()
{
    Classes::VoiceService& settings = m_server.Get<Catalogue>().settings.VoiceService;
    settings.ServiceType = static_cast<int>(Enums::VoiceService::HostedService);
    settings.VvVoiceConfig = {.Server = u"%1:%2"_s.arg(kRelayHost).arg(m_relay.Port()),
                              .Domain = m_issuer.domain,
                              .Tokeniss = m_issuer.name,
                              .Tokenkey = QString::fromLatin1(m_issuer.key)};
}

Classes::TokenRequest VoiceServer::Grant(const QString& playerId, const QString& tag)
{
    const QString key = NewSecret(Voice::kSecretBytes);
    // The client gets the secret as base64 text, the relay as the decoded bytes. The relay knows
    // it before the reply is even built, so a quick client is not refused.
    m_relay.AddSecret(QByteArray::fromBase64(key.toLatin1()), tag);
    // The relay goes by the real time, however fast the game's clock runs.
    return {.Token = m_issuer.Sign(playerId, tag, QDateTime::currentDateTimeUtc()), .Key = key};
}

void VoiceServer::Follow(const Game& game)
{
    connect(&game, &Game::telling, this, [this, &game] { Listen(game); });
    connect(&game, &Game::changed, this, [this, &game] { Listen(game); });
    // The id is copied because the Game part of the object is already gone when destroyed is
    // emitted. The entry in m_hearings goes too, or a later game with the same id and an equal
    // table would be taken for known and never reach the relay.
    connect(&game, &QObject::destroyed, this, [this, channel = game.id] {
        m_hearings.remove(channel);
        m_relay.SetHearing(channel, std::nullopt);
    });
    // The signals tell only of later changes, so the present state is sent once here.
    Listen(game);
}

void VoiceServer::FollowLobby(const QString& channel, const QStringList& members)
{
    m_relay.SetMembers(channel, QSet(members.begin(), members.end()));
}

void VoiceServer::CloseLobby(const QString& channel)
{
    m_relay.Close(channel);
}

void VoiceServer::Listen(const Game& game)
{
    QStringList tags = Tags(game.players);
    for (const Attendee& attendee : game.attendees)
        tags.append(attendee.tag);
    tags.removeDuplicates();

    Hearing hearing;
    for (const QString& speaker : std::as_const(tags)) {
        // Creates the entry even when nobody may hear the speaker. If B may hear A but A may not
        // hear B, B still has a row, without A in it, and so is still named in the table.
        QSet<QString>& listeners = hearing[speaker];
        for (const QString& listener : std::as_const(tags)) {
            if (game.listening->MayHear(game, speaker, listener))
                listeners.insert(listener);
        }
    }
    // Game signals may come often, and each SetHearing blocks until the relay's thread has run it,
    // so an unchanged table is not sent.
    const auto known = m_hearings.constFind(game.id);
    if (known != m_hearings.cend() && *known == hearing)
        return;
    m_hearings.insert(game.id, hearing);
    m_relay.SetHearing(game.id, hearing);
}

void VoiceServer::SendToken(Peer& peer, const Message& request)
{
    Classes::TokenRequest reply = Grant(peer.User().Id, peer.User().Tag);
    reply.RequestId = request.Personal<Classes::TokenRequest>(0).RequestId;
    peer.Send(u"ResultAuthVoiceService"_s, {peer.Personal(reply)});
}

void VoiceServer::OrderRecovery(Peer& peer, const Message&)
{
    const QString channel = m_channels.value(peer.User().Tag);
    const QString state = channel.isEmpty() ? u"inLobby"_s : u"InGame"_s;
    peer.Send(u"EndGameController"_s, {peer.Personal(true), peer.Personal(state), peer.Personal(channel)});
}

} // namespace Standin
