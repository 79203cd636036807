#pragma once

#include "core/Clock.h"
#include "core/Scope.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class VoiceManager;
struct Services;

/// Waits until the voice service has started, for `patience` at most.
Task<bool> AwaitVoiceService(const VoiceManager& voice, Clock& clock, Clock::Duration patience);
/// Waits until the voice login has succeeded, for `patience` at most.
Task<bool> AwaitVoiceLogin(const VoiceManager& voice, Clock& clock, Clock::Duration patience);

/// The voice of a room: the login as the player comes in, a friendly lobby's channel, and the microphone. A ranked
/// room joins its channel only when the game starts, since strangers do not talk before it.
class RoomVoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(bool micAvailable READ IsMicAvailable NOTIFY changed)
    Q_PROPERTY(bool micMuted READ IsMicMuted NOTIFY changed)

public:
    RoomVoice(Services& services, QObject* parent);

    /// Signs in, and in a friendly lobby joins its channel behind the busy overlay. Restarts one that runs.
    void Connect(bool friendly);
    /// Drops a login that runs, without taking it for a failure.
    void Drop();
    bool IsConnecting() const { return m_login.IsBusy(); }
    /// A friendly lobby's channel is joined, or a ranked room's login done.
    bool HasVoice(bool friendly) const;

    /// Microphone and speaker together.
    void SetSelfMuted(bool muted);
    void ToggleMicrophone();
    bool IsMicAvailable() const { return m_micAvailable; }
    bool IsMicMuted() const;

signals:
    void changed();
    /// A friendly lobby's channel is joined.
    void joined();
    /// The login or the channel failed, so the room cannot be played from.
    void failed();

private:
    Task<> Login(bool friendly);

    Services& m_services;
    bool m_micAvailable = false;
    std::shared_ptr<void> m_overlay;
    Scope m_login;
};
