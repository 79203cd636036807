/*
 * Drives a HostedService on behalf of the voice back-end: it passes the service's signals on as
 * its own and adds retries around the service's single attempts. Init decrypts the credentials,
 * then starts the online services and the voice service in turn. Login repeats until it succeeds
 * or is cancelled, while start-up and rejoining give up after a fixed number of attempts.
 */
#include "voice/hosted/HostedVoiceCtr.h"

#include "core/Clock.h"
#include "session/PlayerInfo.h"
#include "voice/VoiceLog.h"
#include "wire/KeySets.h"

namespace Voice {

namespace {

// Eleven attempts have ten pauses between them, so a failing step spends 5 s waiting, besides the
// time the attempts take.
constexpr int kMaxAttempts = 11;
constexpr auto kRetryPause = 500ms;

} // namespace

HostedVoiceCtr::HostedVoiceCtr(const Context& context, std::unique_ptr<HostedService> service)
    : m_context(context)
    , m_service(std::move(service))
{
    const HostedService* source = m_service.get();
    connect(source, &HostedService::loggedInChanged, this, &VoiceBackend::loggedInChanged);
    connect(source, &HostedService::participantAdded, this, &VoiceBackend::participantAdded);
    connect(source, &HostedService::participantRemoved, this, &VoiceBackend::participantRemoved);
    connect(source, &HostedService::speechDetected, this, &VoiceBackend::speakingChanged);
    connect(source, &HostedService::channelDisconnected, this, &VoiceBackend::channelLost);
    connect(source, &HostedService::connectionFailedToRecover, this, &VoiceBackend::serviceLost);
    connect(source, &HostedService::connectionRecovering, this, [this] { emit weakNetworkChanged(true); });
    connect(source, &HostedService::connectionRecovered, this, [this] {
        emit connectionRecovered();
        emit weakNetworkChanged(false);
    });
}

void HostedVoiceCtr::Init()
{
    m_initializing.Restart(Initialize());
}

// There is no limit on attempts here: the loop ends with a successful login or a cancelled token.
// The login state is asked of the service, as its Login returns no result.
Task<> HostedVoiceCtr::Login(CancelToken cancel)
{
    while (!IsLoggedIn() && !cancel.IsCancelled()) {
        co_await m_service->Login(m_context.player.u().Id, m_context.player.u().Tag, cancel);
        if (!IsLoggedIn())
            co_await m_context.clock.Wait(kRetryPause, cancel);
    }
}

Task<bool> HostedVoiceCtr::JoinGameChannel()
{
    // Leaving first keeps the player in one game channel, also when RejoinGameChannel calls this
    // again after a failed attempt.
    if (ActiveChannels() > 0)
        LeaveAllChannels();
    return m_service->JoinGroupChannel(m_context.player.GameId());
}

Task<bool> HostedVoiceCtr::RejoinGameChannel()
{
    return Retry("Joining the channel", [this] { return JoinGameChannel(); });
}

Task<> HostedVoiceCtr::Initialize()
{
    m_serviceInit = false;
    m_hostedInit = false;
    emit initializedChanged();

    const auto credentials = ReadCredentials();
    // Capturing `credentials` by reference is sound because it lives in this coroutine's frame,
    // which waits for Retry to finish.
    const Attempt startServices = [this, &credentials] { return m_service->InitializeServices(credentials); };
    const Attempt startVoice = [this] { return m_service->InitializeVoice(); };
    // The voice service is started even if this step used up its attempts; IsInitialized needs
    // both flags, so one success is not enough.
    m_serviceInit = co_await Retry("Starting the online services", startServices);
    m_hostedInit = co_await Retry("Starting the voice service", startVoice);
    emit initializedChanged();
}

std::optional<HostedService::Credentials> HostedVoiceCtr::ReadCredentials() const
{
    const auto plain = [this](const QString& field) { return m_context.keys.Decrypt(field, Utility::Sm::Personal); };
    const Classes::VvVoiceConfig& config = m_context.player.VoiceSettings().VvVoiceConfig;
    const HostedService::Credentials credentials{plain(config.Server), plain(config.Domain), plain(config.Tokeniss),
                                                 plain(config.Tokenkey)};
    // The key is left out of the test: a key with no server, domain or issuer still counts as no
    // credentials.
    if (credentials.server.isEmpty() && credentials.domain.isEmpty() && credentials.tokenIssuer.isEmpty())
        return std::nullopt;
    return credentials;
}

// `attempt` is taken by value so that the coroutine owns it across its suspensions. The result is
// that of the last attempt, and no pause follows the eleventh.
Task<bool> HostedVoiceCtr::Retry(const char* what, Attempt attempt)
{
    for (int count = 1;; ++count) {
        const bool succeeded = co_await attempt();
        if (succeeded || count == kMaxAttempts)
            co_return succeeded;
        qCDebug(lcVoice) << what << "failed, attempt" << count;
        co_await m_context.clock.Wait(kRetryPause);
    }
}

} // namespace Voice
