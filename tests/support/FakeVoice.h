#pragma once

#include "voice/VoiceBackend.h"

#include <QStringList>

/// A voice back-end without network or sound. It succeeds at once unless told otherwise, and records what
/// the game has muted.
class FakeVoice final : public Voice::VoiceBackend
{
public:
    enum class Answer { Succeed, Fail, Never };

    /// Makes this the client's back-end, whichever the server chooses. It must outlive the client.
    Voice::BackendFactory Factory();

    /// Puts the player straight into a channel with these others, as at a table.
    void Seat(const QStringList& tags);
    void Enter(const QString& tag) { emit participantAdded(tag); }
    void Leave(const QString& tag) { emit participantRemoved(tag); }
    void Speak(const QString& tag, bool speaking) { emit speakingChanged(tag, speaking); }
    /// The connection breaks.
    void Drop();

    bool IsMicOpen() const { return !mutes.microphone; }
    bool IsSpeakerOpen() const { return !mutes.speaker; }
    /// Only someone in the channel can be muted: Seat or Enter them first.
    bool CanHear(const QString& tag) const { return mutes.CanHear(tag); }

    void Init() override;
    bool IsInitialized() const override { return m_isInitialized; }
    Task<> Login(CancelToken cancel) override;
    bool IsLoggedIn() const override { return m_isLoggedIn; }
    void EndVoiceService() override;
    Task<bool> JoinGameChannel() override;
    void LeaveAllChannels() override { channel.reset(); }
    int ActiveChannels() const override { return channel ? 1 : 0; }
    void SetMutes(const Voice::Mutes& value) override { mutes = value; }

    bool initSucceeds = true;
    Answer loginAnswer = Answer::Succeed;
    bool joinSucceeds = true;
    /// Whom the player finds in any channel he joins.
    QStringList others;

    Voice::Mutes mutes;
    std::optional<QString> channel;
    int logins = 0;
    int joins = 0;
    int ends = 0;

private:
    void SetLoggedIn(bool isLoggedIn);
    void EnterChannel();

    const PlayerInfo* m_player = nullptr;
    bool m_isInitialized = false;
    bool m_isLoggedIn = false;
};
