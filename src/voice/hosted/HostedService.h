#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "voice/Mutes.h"

#include <QObject>

#include <optional>

namespace Voice {

/// A hosted voice service: one that signs a player in on credentials the client holds, and mends short
/// breaks in the connection by itself.
class HostedService : public QObject
{
    Q_OBJECT

public:
    struct Credentials
    {
        QString server;
        QString domain;
        QString tokenIssuer;
        QString tokenKey;
    };

    virtual Task<bool> InitializeServices(std::optional<Credentials> credentials) = 0;
    virtual Task<bool> InitializeVoice() = 0;

    /// One attempt. Others know the player by `displayName`.
    virtual Task<> Login(QString playerId, QString displayName, CancelToken cancel) = 0;
    virtual void Logout() = 0;
    /// Stays true while the connection is being restored.
    virtual bool IsLoggedIn() const = 0;

    virtual Task<bool> JoinGroupChannel(QString channelName) = 0;
    virtual void LeaveAllChannels() = 0;
    virtual int ActiveChannels() const = 0;
    virtual void SetMutes(const Mutes& mutes) = 0;

signals:
    void loggedInChanged();
    void connectionRecovering();
    void connectionRecovered();
    void connectionFailedToRecover();
    void participantAdded(const QString& displayName);
    void participantRemoved(const QString& displayName);
    void speechDetected(const QString& displayName, bool speaking);
    /// The service has closed the channel; not raised by `LeaveAllChannels` or `Logout`.
    void channelDisconnected();
};

} // namespace Voice
