/*
 * Passes voice calls to one of two back-ends and turns their signals into roster changes, busy
 * notices and recovery. Mute requests go to the roster, and its `mutesChanged` carries the result
 * to the back-end in use. A lost link is reported over the game connection; the server's answer
 * returns through the router and leads either to a rebuilt link or to an abandoned match.
 * Recoveries live in `m_recovery` and the delayed loss report in `m_lossReport`, so each can be
 * dropped without the other.
 */
#include "voice/VoiceManager.h"

#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "voice/Deadline.h"
#include "wire/Message.h"

using Voice::VoiceBackend;
using Voice::VoiceRoster;

namespace {

// Limits the login of a rejoin only; the sign-out pause before it is not counted.
constexpr auto kRejoinDeadline = 30s;
// Limits the login of a rebuild, not the channel join that follows it.
constexpr auto kRebuildDeadline = 60s;
/// Lets the server forget the old connection before the new one arrives.
constexpr auto kSignOutPause = 500ms;
/// A loss often has another cause that shows a moment later: the game's end, or the hub going down too.
constexpr auto kLossReportDelay = 1s;

/// Both the report of a lost link and the server's answer to it.
constexpr auto kEndGameController = "EndGameController";

} // namespace

VoiceManager::VoiceManager(const Voice::Context& context, const Voice::BackendFactory& makeBackends)
    : m_context(context)
    , m_backends(makeBackends(context))
{
    // If both pointers name one back-end, the set holds it once. Connected twice, each of its
    // losses would be handled twice.
    for (VoiceBackend* backend : QSet{m_backends.own.get(), m_backends.hosted.get()})
        Follow(*backend);

    // The back-end is looked up at each change, so new mutes reach the one selected at that
    // moment.
    connect(&m_roster, &VoiceRoster::mutesChanged, this, [this] { Backend().SetMutes(m_roster.CurrentMutes()); });
    connect(&m_roster, &VoiceRoster::micMutedChanged, this, &VoiceManager::micMutedChanged);
    connect(&m_roster, &VoiceRoster::speakingChanged, this, &VoiceManager::speakingChanged);
    m_context.router.On(kEndGameController, *this, [this](const Message& message) { OnEndGameController(message); });
}

VoiceManager::~VoiceManager()
{
    // A dropped login still reports back, so it has to go while the members are whole.
    m_recovery.Clear();
}

void VoiceManager::Init()
{
    Backend().Init();
}

bool VoiceManager::IsInitialized() const
{
    return Backend().IsInitialized();
}

// The answer is the back-end's state once its login has ended, so a timeout or a cancel comes out
// as false unless it is logged in by then.
Task<bool> VoiceManager::Login(std::chrono::milliseconds deadline)
{
    // Undoes `MarkGameFinished`, so that `OnChannelLost` reports again.
    m_isGameFinished = false;
    const Voice::Deadline limit(m_context.clock, deadline, m_loginCts.Renew());
    co_await Backend().Login(limit.Token());
    co_return IsLoggedIn();
}

bool VoiceManager::IsLoggedIn() const
{
    return Backend().IsLoggedIn();
}

void VoiceManager::CancelLogin()
{
    EndVoiceService();
}

void VoiceManager::EndVoiceService()
{
    // The recovery goes before the login is cancelled. A RebuildLink still waiting for that login
    // would take the cancel for a failure and close the game connection, and a RejoinGame would
    // raise `rejoinFailed`.
    m_recovery.Clear();
    m_loginCts.Cancel();
    ChangeSelfMicState(true);
    SignOut();
    emit waitingEnded();
}

Task<bool> VoiceManager::JoinGameChannel()
{
    m_isGameFinished = false;
    // Empties the roster before the join, so nobody from the former channel lingers and the
    // arrivals of the new one are kept.
    m_roster.Clear();
    co_return co_await Backend().JoinGameChannel();
}

int VoiceManager::ActiveChannels() const
{
    return Backend().ActiveChannels();
}

void VoiceManager::MarkGameFinished()
{
    m_isGameFinished = true;
}

void VoiceManager::ReConnectFromFirst(bool isReferee)
{
    // Shares its scope with RebuildLink, so one Clear drops whichever recovery is running.
    m_recovery.Restart(RejoinGame(isReferee));
}

void VoiceManager::ReconnectFromEndGameController()
{
    m_recovery.Restart(RebuildLink());
}

void VoiceManager::ChangeSelfMicState(bool muted)
{
    m_roster.MuteMicrophone(muted);
}

void VoiceManager::ChangeSelfSpeakerState(bool muted)
{
    m_roster.MuteSpeaker(muted);
}

void VoiceManager::ChangeLocalMuteState(const QString& playerName, bool muted)
{
    m_roster.Mute(playerName, muted);
}

void VoiceManager::ChangeAllLocalMuteState(bool muted)
{
    m_roster.MuteAll(muted);
}

void VoiceManager::ToggleMicrophone()
{
    if (m_roster.HasSelf())
        m_roster.MuteMicrophone(!IsMicMuted());
}

void VoiceManager::DestroyRosterObject(const QString& participantName)
{
    m_roster.Unlist(participantName);
}

bool VoiceManager::IsMicMuted() const
{
    return m_roster.CurrentMutes().microphone;
}

bool VoiceManager::IsSpeakerMuted() const
{
    return m_roster.CurrentMutes().speaker;
}

bool VoiceManager::IsSpeaking(const QString& playerName) const
{
    return m_roster.IsSpeaking(playerName);
}

// Reads the service type at every call instead of keeping the choice, so a changed type takes
// effect with the next call. Any type but `HostedService` means the own back-end.
VoiceBackend& VoiceManager::Backend() const
{
    const bool isHosted = m_context.player.voiceServiceType() == PlayerInfo::VoiceService::HostedService;
    return isHosted ? *m_backends.hosted : *m_backends.own;
}

// Runs for each back-end at construction, so Backend() may later pick the other one without any
// reconnecting.
void VoiceManager::Follow(VoiceBackend& backend)
{
    connect(&backend, &VoiceBackend::initializedChanged, this, &VoiceManager::initializedChanged);
    connect(&backend, &VoiceBackend::loggedInChanged, this, &VoiceManager::OnLoggedInChanged);
    connect(&backend, &VoiceBackend::participantAdded, this, &VoiceManager::OnParticipantAdded);
    connect(&backend, &VoiceBackend::participantRemoved, &m_roster, &VoiceRoster::Remove);
    connect(&backend, &VoiceBackend::speakingChanged, &m_roster, &VoiceRoster::SetSpeaking);
    connect(&backend, &VoiceBackend::channelLost, this, &VoiceManager::OnChannelLost);
    connect(&backend, &VoiceBackend::serviceLost, this, &VoiceManager::OnServiceLost);
    // The player's turn may have ended while the connection was down.
    connect(&backend, &VoiceBackend::connectionRecovered, this, [this] { ChangeSelfMicState(true); });
    connect(&backend, &VoiceBackend::weakNetworkChanged, this, [this](bool isWeak) {
        if (isWeak)
            emit waitingStarted({}, true);
        else
            emit waitingEnded();
    });
}

void VoiceManager::OnLoggedInChanged()
{
    if (IsLoggedIn()) {
        // The link is back, so a loss report still waiting out its delay must not go out.
        m_lossReport.Clear();
        // Both are muted before `loggedInChanged` goes out, so whoever reacts to it already finds
        // them so.
        ChangeSelfMicState(true);
        ChangeSelfSpeakerState(true);
        emit waitingEnded();
    }
    emit loggedInChanged();
}

void VoiceManager::OnParticipantAdded(const QString& playerName)
{
    const bool isSelf = playerName == m_context.player.u().Tag;
    m_roster.Add(playerName, isSelf);
    // Only the player's own arrival ends the wait; other people may enter while the player is
    // still joining.
    if (isSelf)
        emit waitingEnded();
}

// Empties the roster at once but reports later. A new loss replaces the report still pending:
// losses at 0 ms and 400 ms give one report, at 1400 ms.
void VoiceManager::OnChannelLost()
{
    m_roster.Clear();
    m_lossReport.Clear();
    m_context.clock.After(m_lossReport, kLossReportDelay, [this] {
        // Judged when the delay ends, not when the channel was lost, so a game that finished or a
        // hub that dropped in between keeps this silent.
        const bool isPlaying = m_context.player.playerState() == PlayerInfo::PlayerState::InGame && !m_isGameFinished;
        if (!isPlaying || !m_context.connection.IsConnected())
            return;
        emit waitingStarted(u"ارتباط شما با سرویس صوتی دچار مشکل شده"_s, true);
        m_context.connection.Send(kEndGameController);
    });
}

void VoiceManager::OnServiceLost()
{
    // Also drops a pending channel report, so one breakdown is not sent to the server twice.
    // Unlike a lost channel, a lost service is reported without delay and whatever the player's
    // state.
    SignOut();
    if (m_context.connection.IsConnected())
        m_context.connection.Send(kEndGameController);
    else
        GiveUp(u"وضعیت اینترنت شما ناپیدار است، برای اتصال مجدد دوباره تلاش کنید"_s);
}

void VoiceManager::OnEndGameController(const Message& message)
{
    // A running recovery put the overlay up and takes it down itself when it ends.
    if (message.Personal(0) != u"True") {
        if (!m_recovery.IsBusy())
            emit waitingEnded();
        return;
    }

    const QString state = message.Personal(1);
    // Set before the reconnect starts, because the channel to join is named by the game id.
    m_context.player.SetGameId(message.Personal(2));
    // Any other state, an empty one included, counts as a game worth reconnecting to.
    if (state != u"MatchingRoom" && state != u"inLobby") {
        emit waitingStarted(u"خطای اتصال به سرویس... در حال تلاش برای اتصال مجدد"_s, false);
        ReconnectFromEndGameController();
        return;
    }

    emit waitingEnded();
    m_context.player.SetPlayerState(PlayerInfo::PlayerState::InLobby);
    emit matchAbandoned(
        u"خطای ارتباط با سرویس"_s,
        u"ارتباط شما با سرویس بازی دچار مشکل شده ، لطفا از یک شبکه اینترنت پایدار با سرعت خوب استفاده کنید"_s);
}

Task<> VoiceManager::RejoinGame(bool isReferee)
{
    emit waitingStarted(u"در حال اتصال مجدد به بازی در حال انجام"_s, false);
    // Read before SignOut, which may change the answer. Without a former login there is no old
    // connection to forget, and the pause is skipped.
    const bool wasLoggedIn = IsLoggedIn();
    SignOut();
    if (wasLoggedIn)
        co_await m_context.clock.Wait(kSignOutPause);

    const bool isLoggedIn = co_await Login(kRejoinDeadline);
    emit waitingEnded();
    if (isLoggedIn)
        emit rejoinReady(isReferee);
    else
        emit rejoinFailed(isReferee);
}

Task<> VoiceManager::RebuildLink()
{
    m_lossReport.Clear();
    m_roster.Clear();
    // A login that survived is kept and only its channels are left; signing in again is for when
    // the login itself is gone.
    if (IsLoggedIn())
        Backend().LeaveAllChannels();
    else
        co_await Login(kRebuildDeadline);

    bool isJoined = false;
    // Asked again because the login above may have failed. `isJoined` then stays false, and the
    // failure ends in GiveUp just as a failed join does.
    if (IsLoggedIn())
        isJoined = co_await Backend().RejoinGameChannel();
    if (isJoined)
        emit waitingEnded();
    else
        GiveUp(u"در صورتی که فیلترشکن فعال دارید، ارتباط آن را قطع کرده و دوباره تلاش کنید"_s);
}

// Leaves `m_recovery` alone: RejoinGame and GiveUp come here from inside a recovery, and clearing
// it would drop the very task that is running.
void VoiceManager::SignOut()
{
    m_lossReport.Clear();
    m_roster.Clear();
    Backend().EndVoiceService();
}

// The error goes out last, when voice is signed out, the overlay is down and the game connection
// has been told to close.
void VoiceManager::GiveUp(const QString& details)
{
    SignOut();
    emit waitingEnded();
    m_context.connection.CloseConnection();
    emit connectionFailed(u"خطای اتصال به سرویس"_s, details);
}
