#include "standin/voice/VoiceServer.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "wire/Enums.h"
#include "wire/records/Account.h"

namespace Standin {

namespace {

const QString kRelayHost = u"127.0.0.1"_s;

} // namespace

VoiceServer::VoiceServer(Server& server)
    : m_server(server)
    , m_issuer{u"standin"_s, u"voice.localhost"_s, NewSecret().toLatin1()}
{
    if (!m_relay.Start())
        emit server.announced(u"The voice relay found no UDP port; voice will not work."_s);
    server.Get<Catalogue>().settings.VoiceService.ZunVoiceConfig = {.Server = kRelayHost,
                                                                    .Port = QString::number(m_relay.Port())};

    connect(&m_relay, &VoiceRelay::joined, this,
            [this](const QString& tag, const QString& channel) { m_channels.insert(tag, channel); });
    server.On(u"AuthVoiceService"_s, this, &VoiceServer::SendToken);
    server.On(u"EndGameController"_s, this, &VoiceServer::OrderRecovery);
}

void VoiceServer::UseHostedService()
{
    Classes::VoiceService& settings = m_server.Get<Catalogue>().settings.VoiceService;
    settings.ServiceType = static_cast<int>(Enums::VoiceService::HostedService);
    settings.VvVoiceConfig = {.Server = u"%1:%2"_s.arg(kRelayHost).arg(m_relay.Port()),
                              .Domain = m_issuer.domain,
                              .Tokeniss = m_issuer.name,
                              .Tokenkey = QString::fromLatin1(m_issuer.key)};
}

void VoiceServer::SendToken(Peer& peer, const Message& request)
{
    auto reply = request.Personal<Classes::TokenRequest>(0);
    // The relay goes by the real time, however fast the game's clock runs.
    reply.Token = m_issuer.Sign(peer.User().Id, peer.User().Tag, QDateTime::currentDateTimeUtc());
    peer.Send(u"ResultAuthVoiceService"_s, {peer.Personal(reply)});
}

void VoiceServer::OrderRecovery(Peer& peer, const Message&)
{
    const QString channel = m_channels.value(peer.User().Tag);
    const QString state = channel.isEmpty() ? u"inLobby"_s : u"InGame"_s;
    peer.Send(u"EndGameController"_s, {peer.Personal(true), peer.Personal(state), peer.Personal(channel)});
}

} // namespace Standin
