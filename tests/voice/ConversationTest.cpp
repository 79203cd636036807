/*
 * Lets two whole clients talk through an in-process server and a relay over real UDP, and judges
 * the result by what the listener's device plays. Each test runs once per voice service. Audio
 * advances only by Step, one 20 ms frame at a time, while sockets and other threads run in real
 * time, so conditions are polled and never expected after a fixed number of frames. Timed waits of
 * server and clients hang on manual clocks that the test must move.
 */
#include "app/Client.h"
#include "audio/AudioOutput.h"
#include "core/Clock.h"
#include "core/Settings.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "standin/Features.h"
#include "standin/signin/Accounts.h"
#include "standin/voice/VoiceServer.h"
#include "support/Eventually.h"
#include "support/FakePlatform.h"
#include "support/MemoryTransport.h"
#include "support/RequestLog.h"
#include "support/Sound.h"
#include "support/Testing.h"
#include "ui/feedback/WaitingController.h"
#include "voice/NetworkBackends.h"
#include "voice/VoiceManager.h"

#include <QTemporaryDir>

namespace {

// Peak level above which a frame counts as heard. Silence has to be exactly 0, so a level in
// between proves neither.
constexpr double kAudible = 500;

/// A whole client, whose voice travels over real UDP between devices that the test steps.
struct Talker
{
    Talker(Standin::Server& server, ManualClock& clock, const QString& deviceId)
        : http(server)
        , hub(server)
        , client({settings, server.clock, clock, server.random, platform, http, hub, output,
                  Voice::NetworkBackends(device)})
    {
        platform.device.id = deviceId;
        // The account has to carry the device id before the client starts, or the sign-in would
        // not find it.
        server.Get<Standin::Accounts>().Create(u"Male"_s).Did = deviceId;
        client.Start();
    }

    QString Tag() const { return services.player.u().Tag; }

    QTemporaryDir dataDir;
    Settings settings = Settings::ForDataDir(dataDir.path());
    FakePlatform platform;
    MemoryHttp http;
    MemoryHub hub;
    SilentOutput output;
    SteppedAudioDevice device;
    // The members above must come first because the client is built from them, and the two
    // references below are taken from the client. Being destroyed in reverse order, the client
    // goes before its platform, transports and device.
    Client client;
    Services& services = client.GetServices();
    VoiceManager& voice = services.voice;
};

class Conversation : public testing::TestWithParam<Enums::VoiceService>
{
protected:
    void SetUp() override
    {
        Standin::InstallFeatures(server);
        // The service is settled before either client signs in.
        if (GetParam() == Enums::VoiceService::HostedService)
            server.Get<Standin::VoiceServer>().UseHostedService();
        Seat(anna.emplace(server, networkClock, u"anna"_s));
        Seat(bijan.emplace(server, networkClock, u"bijan"_s));
    }

    void Seat(Talker& talker)
    {
        PlayerInfo& player = talker.services.player;
        // Each poll moves the server's clock by half a second, so that steps of the sign-in which
        // wait on it can go on.
        ASSERT_TRUE(Eventually([&] {
            clock.Advance(500ms);
            return player.playerState() == Enums::PlayerState::InLobby;
        }));
        // Both talkers get the same id and so meet in one channel. It has to be set before the
        // join.
        player.SetGameId(u"game-1"_s);
        ASSERT_TRUE(Pending(talker.voice.Login(15s)).Result());
        ASSERT_TRUE(Pending(talker.voice.JoinGameChannel()).Result());
        player.SetPlayerState(Enums::PlayerState::InGame);
    }

    /// Anna says 20 ms and Bijan listens for as long. Returns how loud it was for him.
    double Step(bool isTalking = true)
    {
        // The tone's index moves on only when Anna speaks; a silent step hands over an empty
        // frame.
        anna->device.Say(isTalking ? Sound::Tone(frames++) : Voice::AudioFrame{});
        bijan->device.Listen();
        // Both devices must be done before the played sound is taken. A frame may still need
        // several steps to reach Bijan, which is why the tests use StepUntil.
        anna->device.WaitUntilIdle();
        bijan->device.WaitUntilIdle();
        QCoreApplication::processEvents();
        return Sound::Peak(bijan->device.TakePlayed());
    }

    template <class Predicate>
    bool StepUntil(Predicate holds, bool isTalking = true)
    {
        // The deadline is real time, since the frames cross real sockets; the manual clocks have
        // no part in it.
        const QDeadlineTimer deadline(1min);
        while (!deadline.hasExpired()) {
            if (holds(Step(isTalking)))
                return true;
        }
        return false;
    }

    bool IsShownSpeaking() const { return bijan->voice.IsSpeaking(anna->Tag()); }

    bool BecomesHeard()
    {
        // Sound alone is not enough: both Bijan's client and Anna's own must also show her as
        // speaking.
        return StepUntil([this](double level) {
            return level > kAudible && IsShownSpeaking() && anna->voice.IsSpeaking(anna->Tag());
        });
    }

    /// Lets what was under way run out, then listens for a second and a half.
    bool FallsSilent(bool isTalking = true)
    {
        int quietFrames = 0;
        const auto hasStayedQuiet = [&](double level) {
            // One audible frame, or Anna still shown as speaking, starts the count anew. Noise
            // after 74 quiet frames means another 75 of 20 ms each.
            quietFrames = level == 0 && !IsShownSpeaking() ? quietFrames + 1 : 0;
            return quietFrames == 75;
        };
        return StepUntil(hasStayedQuiet, isTalking);
    }

    void OpenBoth()
    {
        // The argument says whether it is muted, so false opens the microphone and the speaker.
        anna->voice.ChangeSelfMicState(false);
        bijan->voice.ChangeSelfSpeakerState(false);
    }

    ManualClock clock;
    // Handed to the clients beside the server's clock. Moving it lets the waits after a lost link
    // run out while the server's clock stands still.
    ManualClock networkClock{QDateTime::currentDateTime()};
    Standin::Server server{clock, 1};
    RequestLog requests{server};
    // Declared after the server, so both clients are gone before it is destroyed.
    std::optional<Talker> anna;
    std::optional<Talker> bijan;
    qint64 frames = 0;
};

INSTANTIATE_TEST_SUITE_P(, Conversation,
                         testing::Values(Enums::VoiceService::ZunService, Enums::VoiceService::HostedService),
                         [](const auto& info) { return info.index == 0 ? "Own" : "Hosted"; });

} // namespace

TEST_P(Conversation, AToneIsHeardOnlyWhileEveryMuteAllowsIt)
{
    // No sound may be captured before the microphone is opened.
    EXPECT_FALSE(anna->device.IsCapturing());
    OpenBoth();
    ASSERT_TRUE(BecomesHeard());

    const std::pair<const char*, std::function<void(bool)>> mutes[] = {
        {"microphone", [&](bool muted) { anna->voice.ChangeSelfMicState(muted); }},
        {"speaker", [&](bool muted) { bijan->voice.ChangeSelfSpeakerState(muted); }},
        {"local mute", [&](bool muted) { bijan->voice.ChangeLocalMuteState(anna->Tag(), muted); }},
    };
    // Each mute is tried while the other two are open, and lifted before the next, so a silence
    // can be put down to the one named.
    for (const auto& [name, mute] : mutes) {
        mute(true);
        ASSERT_TRUE(FallsSilent()) << name;
        mute(false);
        ASSERT_TRUE(BecomesHeard()) << name;
    }

    // Here nothing is muted; Anna just stops talking, and the sign that she speaks must go out
    // too.
    EXPECT_TRUE(FallsSilent(false));
    EXPECT_FALSE(anna->voice.IsSpeaking(anna->Tag()));
    anna->voice.EndVoiceService();
    EXPECT_TRUE(Eventually([&] { return !anna->device.IsCapturing(); }));
}

TEST_P(Conversation, ACutRelayIsReportedAndTheAnswerRestoresSpeech)
{
    OpenBoth();
    ASSERT_TRUE(BecomesHeard());

    Standin::VoiceRelay& relay = server.Get<Standin::VoiceServer>().Relay();
    relay.Stop();
    // The services show the loss in different ways, so either being logged out or showing a poor
    // network will do.
    ASSERT_TRUE(Eventually([&] {
        return std::ranges::all_of(std::array{&*anna, &*bijan}, [](const Talker* talker) {
            return !talker->voice.IsLoggedIn() || talker->services.waiting.IsPoorNetwork();
        });
    }));
    EXPECT_FALSE(IsShownSpeaking());
    // The relay comes back once both have reported.
    QObject::connect(&server, &Standin::Server::requested, &relay, [&](Standin::Peer&, const Message& request) {
        if (request.Target() == u"EndGameController" && requests.Of("EndGameController").size() == 2)
            relay.Start();
    });
    // The own service reports after 1 s, the hosted one only after 10 s of trying to mend the
    // link. The relay's restart must be connected before this, as it hangs on these reports.
    networkClock.Advance(GetParam() == Enums::VoiceService::ZunService ? 1s : 10s);

    ASSERT_TRUE(Eventually([&] { return anna->voice.ActiveChannels() + bijan->voice.ActiveChannels() == 2; }));
    EXPECT_EQ(requests.Of("EndGameController").size(), 2);
    EXPECT_FALSE(anna->services.waiting.IsBusy() || anna->services.waiting.IsPoorNetwork());
    // Opened again so that the test does not rest on whether the mutes outlive the new login.
    OpenBoth();
    EXPECT_TRUE(BecomesHeard());
}
