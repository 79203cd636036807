#pragma once

#include "app/Client.h"
#include "audio/AudioOutput.h"
#include "core/Clock.h"
#include "support/FakePlatform.h"
#include "support/FakeVoice.h"
#include "support/Pilot.h"
#include "support/ScriptedTransport.h"
#include "wire/Enums.h"
#include "wire/KeySets.h"

/// One moment of a recorded run: a message from the server, or something that the player did.
struct Cue
{
    QDateTime time;
    QString target;
    QJsonArray arguments;
    /// The keys of that moment.
    KeySets keys;
    std::function<void(Client&)> deed;
};

/// A real client to which a recorded run is played, and whatever else a test makes up. Nobody hears its requests.
class Victim
{
public:
    Victim(const Settings& settings, Http& http, const QDateTime& start);

    /// Lives on up to that time of the recording.
    void WaitFor(const QDateTime& time);
    /// Waits for the cue's time, and plays it.
    void Play(const Cue& cue);
    /// Delivers a message as if it were `time` on the server.
    void Hear(const QString& target, const QJsonArray& arguments, const QDateTime& time);
    /// Lets time pass, while the player answers what the table asks.
    void Live(Clock::Duration duration);
    /// Reads every property that a view could be bound to.
    void Look();

    /// Connected or not, the scene, and the player's state.
    using Whereabouts = std::tuple<bool, const Screen*, Enums::PlayerState>;
    Whereabouts Place() const;
    /// Null unless the scene is a table.
    TableContext* Table() const;

    ManualClock clock;
    Random random{1};
    FakePlatform platform;
    ScriptedHub hub;
    SilentOutput audioOutput;
    FakeVoice voice;
    Client client;
    Services& services = client.GetServices();

private:
    Pilot m_pilot;
    QDateTime m_playedUpTo;
};
