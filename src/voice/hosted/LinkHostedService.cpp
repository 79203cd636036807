/*
 * Runs a hosted voice service over a ServerCtr, signing the login token on the client. The
 * credentials give the address and the issuer, Login connects with them, and JoinGroupChannel
 * records the channel to return to. When the connection is lost, Recover reconnects and rejoins
 * that channel until a deadline passes. Roster changes are held back meanwhile and reported
 * afterwards as one difference.
 */
#include "voice/hosted/LinkHostedService.h"

#include "voice/Deadline.h"

namespace Voice {

namespace {

constexpr auto kRecoveryDeadline = 10s;
/// Resends to a silent server grow ever rarer; a fresh attempt finds a returning one sooner.
constexpr auto kAttemptDeadline = 4s;
constexpr auto kRetryPause = 500ms;

} // namespace

LinkHostedService::LinkHostedService(Clock& clock, std::shared_ptr<VoiceLink> link, AddressCheck isAllowed)
    : m_clock(clock)
    , m_server(clock, std::move(link), std::move(isAllowed))
{
    connect(&m_server, &ServerCtr::speakingChanged, this, &HostedService::speechDetected);
    connect(&m_server, &ServerCtr::participantEntered, this, &LinkHostedService::ReportParticipants);
    connect(&m_server, &ServerCtr::participantLeft, this, &LinkHostedService::ReportParticipants);
    connect(&m_server, &ServerCtr::connectionLost, this, [this] {
        // A connection lost during a recovery attempt is left to the loop already running.
        if (!m_isRecovering)
            m_recovery.Start(Recover());
    });
    connect(&m_server, &ServerCtr::channelClosed, this, [this] {
        // Cleared before the signal, so that listeners already see no active channel.
        m_channel.reset();
        emit channelDisconnected();
    });
}

Task<bool> LinkHostedService::InitializeServices(std::optional<Credentials> credentials)
{
    const Credentials given = credentials.value_or(Credentials{});
    // QUrl would read the `host` of `host:7000` as a scheme. With `//` in front it is parsed as a
    // host and a port.
    m_address = QUrl(given.server.contains(u"://") ? given.server : u"//"_s + given.server);
    m_issuer = {given.tokenIssuer, given.domain, given.tokenKey.toUtf8()};
    co_return true;
}

Task<bool> LinkHostedService::InitializeVoice()
{
    // Missing credentials show up here, as InitializeServices stores blanks and still succeeds.
    co_return !m_address.host().isEmpty() && !m_issuer.key.isEmpty();
}

Task<> LinkHostedService::Login(QString playerId, QString displayName, CancelToken cancel)
{
    m_playerId = playerId;
    m_displayName = displayName;
    m_isLoggedIn = co_await Connect(cancel);
    if (m_isLoggedIn)
        emit loggedInChanged();
}

void LinkHostedService::Logout()
{
    // Recovery ends first, so that it cannot reconnect what is being closed. The signal comes
    // last, once the state is already logged out, and is skipped if nobody was logged in.
    m_recovery.Clear();
    m_isRecovering = false;
    m_channel.reset();
    m_participants.clear();
    const bool wasLoggedIn = std::exchange(m_isLoggedIn, false);
    m_server.StopClient();
    if (wasLoggedIn)
        emit loggedInChanged();
}

Task<bool> LinkHostedService::JoinGroupChannel(QString channelName)
{
    const bool isJoined = co_await m_server.JoinChannel(channelName, m_displayName);
    // Recorded after success, since Restore rejoins whatever is named here.
    if (isJoined)
        m_channel = channelName;
    co_return isJoined;
}

void LinkHostedService::LeaveAllChannels()
{
    m_channel.reset();
    m_participants.clear();
    m_server.LeaveAllChannel(m_displayName);
}

Task<bool> LinkHostedService::Connect(CancelToken cancel)
{
    const Deadline attempt(m_clock, kAttemptDeadline, cancel);
    // Signed anew for each attempt, with the clock's present time.
    const QString token = m_issuer.Sign(m_playerId, m_displayName, m_clock.Now());
    const auto port = static_cast<quint16>(m_address.port(kDefaultPort));
    // Every client holds the signing key, and so this secret: see docs/voice.md.
    co_return co_await m_server.StartClient(m_address.host(), port, token, m_issuer.key, attempt.Token());
}

Task<> LinkHostedService::Recover()
{
    m_isRecovering = true;
    // No speech arrives while the link is down, so nobody is left showing as speaking.
    for (const QString& name : std::as_const(m_participants))
        emit speechDetected(name, false);
    emit connectionRecovering();

    const Deadline deadline(m_clock, kRecoveryDeadline);
    const CancelToken cancel = deadline.Token();
    // Against a silent server, attempts of 4 s with 500 ms pauses start at 0, 4.5 and 9 s, so the
    // third begins a second before the deadline.
    while (!cancel.IsCancelled()) {
        const bool isRestored = co_await Restore(cancel);
        if (isRestored) {
            // Lowered first, because ReportParticipants does nothing while it is set.
            m_isRecovering = false;
            ReportParticipants();
            emit connectionRecovered();
            co_return;
        }
        // Restore may have connected and then failed to join, so the client is stopped before the
        // next attempt.
        m_server.StopClient();
        co_await m_clock.Wait(kRetryPause, cancel);
    }
    m_isRecovering = false;
    emit connectionFailedToRecover();
}

Task<bool> LinkHostedService::Restore(CancelToken cancel)
{
    // Without a channel to return to, being connected is enough.
    const bool isConnected = co_await Connect(cancel);
    if (!isConnected || !m_channel)
        co_return isConnected;
    co_return co_await m_server.JoinChannel(*m_channel, m_displayName);
}

void LinkHostedService::ReportParticipants()
{
    if (m_isRecovering)
        return;

    const QSet<QString> present = m_server.Participants();
    // The new set is stored before signals go out. If it was A and B and is now B and C, A is
    // reported removed and then C added.
    const QSet<QString> before = std::exchange(m_participants, present);
    for (const QString& name : before - present)
        emit participantRemoved(name);
    for (const QString& name : present - before)
        emit participantAdded(name);
}

} // namespace Voice
