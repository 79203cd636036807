/*
 * Fits a ServerCtr to the VoiceBackend interface. Login asks the game server for a token, waits
 * for the matching reply, and then starts the client with that token and the address from the
 * player's settings. The login state is read from ServerCtr and not stored here. Its signals are
 * passed on, apart from two that are filtered first: departures and connection quality.
 */
#include "voice/own/ZunVoiceCtr.h"

#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "voice/Deadline.h"
#include "voice/VoiceLog.h"
#include "voice/link/LinkSeal.h"
#include "wire/Message.h"
#include "wire/WireError.h"
#include "wire/records/Voice.h"

namespace Voice {

namespace {

constexpr auto kTokenTimeOut = 10s;

} // namespace

ZunVoiceCtr::ZunVoiceCtr(const Context& context, std::shared_ptr<VoiceLink> link, AddressCheck isAllowed)
    : m_context(context)
    , m_server(context.clock, std::move(link), std::move(isAllowed))
{
    connect(&m_server, &ServerCtr::stateChanged, this, &VoiceBackend::loggedInChanged);
    connect(&m_server, &ServerCtr::connectionLost, this, &VoiceBackend::channelLost);
    connect(&m_server, &ServerCtr::qualityChanged, this, &ZunVoiceCtr::ConnectionQualityChanged);
    connect(&m_server, &ServerCtr::speakingChanged, this, &VoiceBackend::speakingChanged);
    connect(&m_server, &ServerCtr::participantEntered, this, &VoiceBackend::participantAdded);
    // The player's own departure is not announced as that of a participant.
    connect(&m_server, &ServerCtr::participantLeft, this, [this](const QString& tag) {
        if (tag != m_context.player.u().Tag)
            emit participantRemoved(tag);
    });
}

void ZunVoiceCtr::Init()
{
    // The flag is set before the signal goes out, so listeners already see the service as
    // initialized, and a second call emits nothing.
    if (!std::exchange(m_serviceInit, true))
        emit initializedChanged();
}

Task<> ZunVoiceCtr::Login(CancelToken cancel)
{
    if (IsLoggedIn())
        co_return;

    try {
        // Without a grant no connection is tried, and the login counts as failed.
        const std::optional<Classes::TokenRequest> grant = co_await GetToken(cancel);
        bool isConnected = false;
        if (grant)
            isConnected = co_await ConnectToZunServer(*grant, cancel);
        qCDebug(lcVoice) << (isConnected ? "Connected and Authenticate To Zun Server" : "Login Failed");
    } catch (const WireError& error) {
        // A WireError ends here. The caller gets no result from the task and has to ask
        // IsLoggedIn.
        qCCritical(lcVoice) << "Connection failed:" << error.what();
    }
}

Task<bool> ZunVoiceCtr::JoinGameChannel()
{
    return m_server.JoinChannel(m_context.player.GameId(), m_context.player.u().Tag);
}

void ZunVoiceCtr::LeaveAllChannels()
{
    m_server.LeaveAllChannel(m_context.player.u().Tag, u""_s);
}

Task<std::optional<Classes::TokenRequest>> ZunVoiceCtr::GetToken(CancelToken cancel)
{
    Classes::TokenRequest request;
    // A fresh id ties the reply to this request. A late reply to an earlier login carries another
    // id and is passed over.
    request.RequestId = QUuid::createUuid();
    request.Token = u""_s;

    const Completion<Classes::TokenRequest> token;
    const QObject listener;
    // The handler is in place before the request is sent, so even a quick reply finds it.
    m_context.router.On("ResultAuthVoiceService", listener, [token, id = request.RequestId](const Message& message) {
        const auto reply = message.Personal<Classes::TokenRequest>(0);
        if (reply.RequestId == id)
            token.Set(reply);
    });
    m_context.connection.Send("AuthVoiceService", {m_context.connection.PersonalJson(request)});

    const Deadline deadline(m_context.clock, kTokenTimeOut, cancel);
    co_return co_await token.Wait(deadline.Token());
}

Task<bool> ZunVoiceCtr::ConnectToZunServer(Classes::TokenRequest grant, CancelToken cancel)
{
    const Classes::ZunVoiceConfig& config = m_context.player.VoiceSettings().ZunVoiceConfig;
    bool isNumber = false;
    const quint16 port = m_context.keys.Decrypt(config.Port, Utility::Sm::Personal).toUShort(&isNumber);
    // Text that is no number from 0 to 65535, such as "70000", leaves the port as it was: the
    // default, or the last one that could be read.
    if (isNumber)
        m_port = port;
    const QByteArray secret = QByteArray::fromBase64(grant.Key.toLatin1());
    return m_server.StartClient(m_context.keys.Decrypt(config.Server, Utility::Sm::Personal), m_port, grant.Token,
                                secret.size() == kSecretBytes ? secret : QByteArray(), cancel);
}

void ZunVoiceCtr::ConnectionQualityChanged(ConnectionQuality quality)
{
    // Away from a table no change is reported. Estimating is skipped too, so an earlier warning
    // stands until there is a real estimate; Good or a higher value then emits false and ends it.
    const bool isAtTable = m_context.player.playerState() == PlayerInfo::PlayerState::InGame;
    if (isAtTable && quality != ConnectionQuality::Estimating)
        emit weakNetworkChanged(quality < ConnectionQuality::Good);
}

} // namespace Voice
