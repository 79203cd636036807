#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "voice/Mutes.h"

#include <QObject>

#include <functional>
#include <memory>

class Authorization;
class Clock;
class KeySets;
class PlayerInfo;
class Router;

namespace Voice {

/// What voice needs of the rest of the client.
struct Context
{
    /// The network's clock: every wait in voice is a wait for a server.
    Clock& clock;
    PlayerInfo& player;
    Authorization& connection;
    Router& router;
    const KeySets& keys;
};

/// One way of carrying voice. VoiceManager holds what all have in common: roster, mutes and recovery.
class VoiceBackend : public QObject
{
    Q_OBJECT

public:
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;

    /// Ends once signed in, refused or cancelled; `IsLoggedIn` tells which.
    virtual Task<> Login(CancelToken cancel) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Signs out without reporting a loss.
    virtual void EndVoiceService() = 0;

    /// Everyone who is already in the channel has been added when this succeeds.
    virtual Task<bool> JoinGameChannel() = 0;
    /// The same during a recovery, when a back-end may try harder.
    virtual Task<bool> RejoinGameChannel() { return JoinGameChannel(); }
    virtual void LeaveAllChannels() = 0;
    virtual int ActiveChannels() const = 0;

    virtual void SetMutes(const Mutes& mutes) = 0;

signals:
    void initializedChanged();
    void loggedInChanged();
    void participantAdded(const QString& playerName);
    void participantRemoved(const QString& playerName);
    void speakingChanged(const QString& playerName, bool speaking);

    void weakNetworkChanged(bool isWeak);
    /// The back-end has mended a broken connection by itself.
    void connectionRecovered();
    /// The channel is gone against the player's will, which matters during a game.
    void channelLost();
    /// The back-end has tried to mend its connection, and given up.
    void serviceLost();
};

struct Backends
{
    std::shared_ptr<VoiceBackend> own;
    std::shared_ptr<VoiceBackend> hosted;
};

using BackendFactory = std::function<Backends(const Context&)>;

} // namespace Voice
