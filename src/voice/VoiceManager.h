#pragma once

#include "core/Scope.h"
#include "voice/VoiceBackend.h"
#include "voice/VoiceRoster.h"

#include <QObject>
#include <QString>

class Message;

/// The one entry point to voice chat. It forwards to the back-end that the server chose, and knows no
/// screen: rooms and tables follow `IsSpeaking` and `IsMicMuted`, and the application shows the notices.
///
/// Participants are known by their user tag. In every `Change…State`, true means muted.
class VoiceManager : public QObject
{
    Q_OBJECT

public:
    VoiceManager(const Voice::Context& context, const Voice::BackendFactory& makeBackends);
    ~VoiceManager() override;

    /// Starts the back-end; once for each sign-in.
    void Init();
    bool IsInitialized() const;

    /// Signs in to the voice server, giving up after `deadline`; a login still running is cancelled.
    /// Every login starts with the microphone and the speaker muted.
    Task<bool> Login(std::chrono::milliseconds deadline);
    bool IsLoggedIn() const;
    /// Cancels a running login and ends the voice service.
    void CancelLogin();
    /// Leaves the channel and signs out; a running login answers false. Never reported as a lost link.
    void EndVoiceService();

    /// Joins the channel named by the game id, leaving any other. False when the join failed.
    Task<bool> JoinGameChannel();
    int ActiveChannels() const;
    /// The table says that its game is over, so a lost link is no longer worth reporting.
    void MarkGameFinished();

    /// After a restart into a running game: signs in, then raises `rejoinReady` or `rejoinFailed`.
    void ReConnectFromFirst(bool isReferee);
    /// Rebuilds the link of the game in progress; raises `connectionFailed` when it cannot.
    void ReconnectFromEndGameController();

    void ChangeSelfMicState(bool muted);
    void ChangeSelfSpeakerState(bool muted);
    /// Silences one participant for this listener only. The player's own tag means the microphone.
    void ChangeLocalMuteState(const QString& playerName, bool muted);
    /// As `ChangeLocalMuteState` for everyone in the channel, the player (so the microphone) included.
    void ChangeAllLocalMuteState(bool muted);
    /// What a microphone button does. Nothing happens until the player is in the channel.
    void ToggleMicrophone();
    /// Forgets a participant who has left the game, until they enter the channel again.
    void DestroyRosterObject(const QString& participantName);

    bool IsMicMuted() const;
    bool IsSpeakerMuted() const;
    /// Whether the participant (the player too) is talking and not muted for this listener.
    bool IsSpeaking(const QString& playerName) const;

signals:
    void initializedChanged();
    void loggedInChanged();
    void micMutedChanged(bool muted);
    void speakingChanged(const QString& playerName, bool speaking);

    /// The busy overlay should be up, with this text or in its poor-network form, until `waitingEnded`.
    void waitingStarted(const QString& text, bool weakNetwork);
    void waitingEnded();
    /// Voice gave up and closed the game connection: show the connection-error page.
    void connectionFailed(const QString& title, const QString& details);
    /// The server dropped the player from a queue or room over a lost link: close the waiting screen
    /// and show the error popup.
    void matchAbandoned(const QString& title, const QString& details);
    /// Load the running game's table as a reconnect.
    void rejoinReady(bool isReferee);
    /// Offer to call `ReConnectFromFirst` again, or to quit.
    void rejoinFailed(bool isReferee);

private:
    Voice::VoiceBackend& Backend() const;
    void Follow(Voice::VoiceBackend& backend);
    void OnLoggedInChanged();
    void OnParticipantAdded(const QString& playerName);
    void OnChannelLost();
    void OnServiceLost();
    void OnEndGameController(const Message& message);

    Task<> RejoinGame(bool isReferee);
    Task<> RebuildLink();
    void SignOut();
    void GiveUp(const QString& details);

    const Voice::Context m_context;
    const Voice::Backends m_backends;
    Voice::VoiceRoster m_roster;
    CancelSource m_loginCts;
    bool m_isGameFinished = false;
    Scope m_recovery;
    Scope m_lossReport;
};
