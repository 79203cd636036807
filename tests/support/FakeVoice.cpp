/*
 * Imitates a voice service with flags, counters and signals alone. The back-end factory has to run
 * before anyone enters a channel, because it captures the player whose game and tag EnterChannel
 * reads. Drop and EndVoiceService both leave the channel and log out, but only Drop announces a
 * lost channel.
 */
#include "support/FakeVoice.h"

#include "core/Await.h"
#include "session/PlayerInfo.h"

Voice::BackendFactory FakeVoice::Factory()
{
    return [this](const Voice::Context& context) {
        m_player = &context.player;
        // The empty deleter leaves ownership with the test, and the one object serves as both
        // back-ends.
        const std::shared_ptr<VoiceBackend> unowned(this, [](VoiceBackend*) {});
        return Voice::Backends{unowned, unowned};
    };
}

void FakeVoice::Seat(const QStringList& tags)
{
    others = tags;
    SetLoggedIn(true);
    EnterChannel();
}

void FakeVoice::Drop()
{
    channel.reset();
    SetLoggedIn(false);
    emit channelLost();
}

void FakeVoice::Init()
{
    m_isInitialized = initSucceeds;
    emit initializedChanged();
}

// Fail returns at once, still logged out; Never waits until the caller cancels.
Task<> FakeVoice::Login(CancelToken cancel)
{
    ++logins;
    if (loginAnswer == Answer::Succeed)
        SetLoggedIn(true);
    else if (loginAnswer == Answer::Never)
        co_await Cancelled(cancel);
}

void FakeVoice::EndVoiceService()
{
    ++ends;
    channel.reset();
    SetLoggedIn(false);
}

Task<bool> FakeVoice::JoinGameChannel()
{
    ++joins;
    channel.reset();
    if (joinSucceeds)
        EnterChannel();
    co_return joinSucceeds;
}

void FakeVoice::SetLoggedIn(bool isLoggedIn)
{
    if (std::exchange(m_isLoggedIn, isLoggedIn) != isLoggedIn)
        emit loggedInChanged();
}

void FakeVoice::EnterChannel()
{
    channel = m_player->GameId();
    for (const QString& tag : QStringList{m_player->u().Tag} + others)
        Enter(tag);
}
