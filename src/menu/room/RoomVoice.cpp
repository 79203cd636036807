/*
 * Waits for the voice service with a time limit, and runs a room's voice login. Both public waits
 * share a helper that sets a VoiceManager signal against a timer. Login runs as a task in m_login:
 * a friendly lobby goes on to join the game channel and then gets its microphone, while a ranked
 * login that succeeds ends without a signal. Drop undoes all of this.
 */
#include "menu/room/RoomVoice.h"

#include "core/Await.h"
#include "core/Literals.h"
#include "ui/Services.h"
#include "ui/feedback/WaitingController.h"
#include "voice/VoiceManager.h"

namespace {

constexpr auto kRankedLoginDeadline = 60s;
constexpr auto kFriendlyLoginDeadline = 30s;

template <class Predicate>
Task<bool> AwaitVoice(const VoiceManager* voice, Clock* clock, void (VoiceManager::*signal)(), Predicate holds,
                      Clock::Duration patience)
{
    CancelSource timeUp;
    Scope timer;
    clock->After(timer, patience, [&timeUp] { timeUp.Cancel(); });
    // Awaited here instead of handing on the inner task, because the token's source and the timer
    // live in this frame and must last until the wait ends.
    const bool held = co_await Until(voice, signal, holds, timeUp.Token());
    co_return held;
}

} // namespace

Task<bool> AwaitVoiceService(const VoiceManager& voice, Clock& clock, Clock::Duration patience)
{
    // This plain function returns before the wait is over. The lambda travels by value and its
    // reference names the manager itself, so the manager and the clock must outlive the task.
    const auto started = [&voice] { return voice.IsInitialized(); };
    return AwaitVoice(&voice, &clock, &VoiceManager::initializedChanged, started, patience);
}

Task<bool> AwaitVoiceLogin(const VoiceManager& voice, Clock& clock, Clock::Duration patience)
{
    const auto loggedIn = [&voice] { return voice.IsLoggedIn(); };
    return AwaitVoice(&voice, &clock, &VoiceManager::loggedInChanged, loggedIn, patience);
}

RoomVoice::RoomVoice(Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    connect(&services.voice, &VoiceManager::micMutedChanged, this, &RoomVoice::changed);
}

void RoomVoice::Connect(bool friendly)
{
    m_login.Restart(Login(friendly));
}

void RoomVoice::Drop()
{
    // The login goes first, so that it cannot make the microphone available again after the flag
    // is cleared.
    m_login.Clear();
    m_overlay.reset();
    if (std::exchange(m_micAvailable, false))
        emit changed();
}

bool RoomVoice::HasVoice(bool friendly) const
{
    // A ranked login never sets m_micAvailable, so there the manager itself is asked.
    return friendly ? m_micAvailable : m_services.voice.IsLoggedIn();
}

void RoomVoice::SetSelfMuted(bool muted)
{
    m_services.voice.ChangeSelfMicState(muted);
    m_services.voice.ChangeSelfSpeakerState(muted);
}

void RoomVoice::ToggleMicrophone()
{
    if (m_micAvailable)
        m_services.voice.ToggleMicrophone();
}

bool RoomVoice::IsMicMuted() const
{
    return m_services.voice.IsMicMuted();
}

Task<> RoomVoice::Login(bool friendly)
{
    VoiceManager& voice = m_services.voice;
    if (friendly)
        m_overlay = m_services.waiting.Hold(u"لطفا منتظر بمانید"_s);

    bool isConnected = co_await voice.Login(friendly ? kFriendlyLoginDeadline : kRankedLoginDeadline);
    if (isConnected && friendly)
        isConnected = co_await voice.JoinGameChannel();
    // Released before any signal, so listeners to failed or joined do not run behind the overlay.
    // In a ranked room it is empty already.
    m_overlay.reset();

    if (!isConnected) {
        emit failed();
    } else if (friendly) {
        m_micAvailable = true;
        emit joined();
        emit changed();
    }
}
