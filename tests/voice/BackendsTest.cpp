/*
 * Runs the login, channel and link-loss paths of two voice backends against a link whose answers
 * the tests give and a clock the tests move. The fixture chosen by a test signs in for one
 * service, and from then on the same manager calls lead to that backend. With the own service a
 * login needs a token that is asked for and answered through the hub, and a lost link is soon
 * reported to the server. The hosted service signs its token locally and first tries to mend a
 * lost link. Time passes only through clock.Advance, so limits are checked to the millisecond. The
 * last test builds its own backend around a stub to count start attempts.
 */
#include "session/Authorization.h"
#include "voice/VoiceFixture.h"
#include "voice/hosted/HostedVoiceCtr.h"
#include "voice/hosted/LinkHostedService.h"

using namespace Voice;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class OwnVoice : public VoiceFixture
{
protected:
    void SetUp() override { SignInWith(Enums::VoiceService::ZunService); }
};

class HostedVoice : public VoiceFixture
{
protected:
    void SetUp() override { SignInWith(Enums::VoiceService::HostedService); }
};

} // namespace

TEST_F(OwnVoice, ConnectsWithTheTokenThatAnswersItsOwnRequest)
{
    // Start leaves the login pending, so the test can feed in answers and move the clock before it
    // reads the outcome.
    const Outcome unanswered = Start(manager.Login(30s));
    const Classes::TokenRequest foreign{.RequestId = QUuid::createUuid(), .Token = u"foreign"_s};
    Receive("ResultAuthVoiceService", {Personal(foreign)});
    // The login was allowed 30 s, but the wait for a token is over after 10. The foreign answer
    // has a RequestId that nobody asked for and so did not end the wait.
    clock.Advance(10s);
    EXPECT_EQ(*unanswered, false);
    // A token that comes after its login has given up must not open a link.
    GrantToken();
    EXPECT_THAT(link.openings, IsEmpty());

    const Outcome refused = Start(manager.Login(30s));
    GrantToken();
    ASSERT_EQ(link.openings.size(), 1);
    // At the address that the name stood for when it was vetted, not at the name, which may come to stand for another.
    EXPECT_THAT(link.openings[0], testing::FieldsAre("203.0.113.5", 9000, "granted", kSecret));
    // A refusal by the link ends this login at once and closes the link. The hosted service below
    // tries again instead.
    link.Authenticate(AuthResponseMessage::kRefused);
    EXPECT_EQ(*refused, false);
    EXPECT_FALSE(link.isOpen);
}

TEST_F(OwnVoice, BadSettingsKeepThePortOrFailTheLogin)
{
    // 65536 is one more than a 16-bit port can hold, so the default port stays. A bad port is thus
    // forgiven, while a bad server below fails the login.
    gameSettings.VoiceService.ZunVoiceConfig.Port = Personal("65536");
    player.SetGameSettings(gameSettings);
    Start(manager.Login(30s));
    GrantToken();
    ASSERT_EQ(link.openings.size(), 1);
    EXPECT_EQ(link.openings[0].port, kDefaultPort);

    // An address that a request from the hub could not be sent on to does not do for voice either.
    for (const QString& server :
         {Personal(""), u"not enciphered"_s, Personal("own test"), Personal("own.test/x"), Personal("127.0.0.1"),
          Personal("localhost"), Personal("0.0.0.0"), Personal("2130706433"), Personal("10.0.0.5"),
          Personal("169.254.169.254"), Personal("::ffff:192.168.1.1"), Personal("64:ff9b::7f00:1"),
          Personal("2002:c0a8:101::1"), Personal("224.0.0.251"), Personal("255.255.255.255")}) {
        gameSettings.VoiceService.ZunVoiceConfig.Server = server;
        player.SetGameSettings(gameSettings);
        const Outcome login = Start(manager.Login(30s));
        GrantToken();
        EXPECT_EQ(*login, false);
    }
    // Still the single opening from the port case, so none of the servers above was ever dialled.
    EXPECT_EQ(link.openings.size(), 1);
}

TEST_F(OwnVoice, ATokenWithoutASecretOpensNoLink)
{
    for (const QString& key : {QString(), u"c2hvcnQ="_s, u"not base64 at all"_s}) {
        const Outcome login = Start(manager.Login(30s));
        // The reply is built from the request itself and keeps its RequestId, so the key is the
        // only thing that can make the login fail.
        auto reply = Sent("AuthVoiceService").last().Personal<Classes::TokenRequest>(0);
        reply.Token = u"granted"_s;
        reply.Key = key;
        Receive("ResultAuthVoiceService", {Personal(reply)});
        EXPECT_EQ(*login, false) << key.toStdString();
    }
    EXPECT_THAT(link.openings, IsEmpty());
}

TEST_F(OwnVoice, ALostLinkIsReportedAfterASecondAndOnlyDuringAGame)
{
    // Each of these happens 1 ms before the report is due and must call it off, even though the
    // link stays lost for another minute.
    const std::function<void()> excuses[] = {
        [&] { manager.MarkGameFinished(); },
        [&] { player.SetPlayerState(Enums::PlayerState::MatchingRoom); },
        [&] { manager.EndVoiceService(); },
    };
    for (const auto& excuse : excuses) {
        SitAtTable();
        emit link.closed();
        clock.Advance(999ms);
        excuse();
        clock.Advance(1min);
        // The loop takes each excuse by reference, so the pointer difference is its index in the
        // array.
        EXPECT_THAT(Sent("EndGameController"), IsEmpty()) << "excuse " << &excuse - excuses;
    }

    SitAtTable();
    emit link.closed();
    clock.Advance(1s);
    EXPECT_THAT(SentMethods(), ElementsAre("EndGameController"));
    EXPECT_TRUE(waiting.IsPoorNetwork());

    // The server's answer to the report takes the sign of a poor network away again.
    Receive("EndGameController", {Personal("False")});
    EXPECT_FALSE(waiting.IsPoorNetwork());
}

TEST_F(OwnVoice, ALeaveFindsTheRoomAfterItWasJoinedAgain)
{
    SitAtTable();
    // The second join is a new request for the same room. A leave must end the room whichever of
    // the two requests let the player in.
    Start(manager.JoinGameChannel());
    link.Admit(link.requests.last());

    // Wrong type first, then wrong channel; neither may close the room. The request ids are fresh
    // each time, so a leave is matched by type and channel name.
    emit link.received(ChannelRequest{QUuid::createUuid(), u"LeaveAll"_s, u"game-1"_s});
    emit link.received(ChannelRequest{QUuid::createUuid(), u"Leave"_s, u"game-9"_s});
    EXPECT_TRUE(link.isInRoom);
    emit link.received(ChannelRequest{QUuid::createUuid(), u"Leave"_s, u"game-1"_s});
    EXPECT_FALSE(link.isInRoom);
    EXPECT_EQ(manager.ActiveChannels(), 0);
}

TEST_F(OwnVoice, APoorLinkShowsAtTheTableAndNeverHidesAnothersOverlay)
{
    SitAtTable();
    // The order alternates between weak and good, so each row has to change what the one before
    // left. Either measure is enough: 500 ms without loss is weak, as is 30 ms with a loss of 0.2,
    // while 300 ms with 0.1 still passes.
    const std::tuple<std::chrono::milliseconds, double, bool> links[] = {
        {2000ms, 0, true}, {30ms, 0, false}, {30ms, 0.2, true}, {300ms, 0.1, false}, {500ms, 0, true}};
    for (const auto& [roundTrip, loss, isWeak] : links) {
        emit link.qualityChanged(RateConnection(roundTrip, loss));
        // Estimating is no verdict, so it must leave the last one standing, weak or good.
        emit link.qualityChanged(ConnectionQuality::Estimating);
        EXPECT_EQ(waiting.IsPoorNetwork(), isWeak) << roundTrip.count() << " ms, loss " << loss;
    }

    // The overlay now belongs to someone else. Neither a good link at the table nor a poor one in
    // the lobby may take it over or hide it.
    waiting.Activate(u"busy"_s);
    emit link.qualityChanged(ConnectionQuality::Good);
    player.SetPlayerState(Enums::PlayerState::InLobby);
    emit link.qualityChanged(ConnectionQuality::Poor);
    EXPECT_TRUE(waiting.IsBusy());
}

TEST_F(HostedVoice, SignsItsOwnTokenAndTriesAgainUntilAccepted)
{
    const Outcome login = Start(manager.Login(30s));
    link.Authenticate(AuthResponseMessage::kRefused);
    // The next attempt comes exactly 500 ms after the refusal: one opening at 499 ms, two at 500.
    clock.Advance(499ms);
    ASSERT_EQ(link.openings.size(), 1);
    clock.Advance(1ms);
    ASSERT_EQ(link.openings.size(), 2);
    link.Authenticate();
    EXPECT_EQ(*login, true);

    const auto [host, port, token, secret] = link.openings.last();
    EXPECT_EQ(host, "203.0.113.5") << "where hosted.test stood when it was vetted";
    EXPECT_EQ(port, 9100);
    EXPECT_EQ(secret, "key");
    // The token was signed without the hub, so the test verifies it with an issuer of the same
    // name, domain and key, at the manual clock's time.
    EXPECT_EQ((TokenIssuer{u"issuer"_s, u"domain"_s, "key"}.Verify(token, clock.Now())), u"ME"_s);
    EXPECT_THAT(SentMethods(), IsEmpty());
}

TEST_F(HostedVoice, MendsABreakByItselfAndKeepsTheLocalMutes)
{
    SitAtTable();
    manager.ChangeAllLocalMuteState(true);
    manager.ChangeSelfMicState(false);
    manager.ChangeSelfSpeakerState(false);

    emit link.closed();
    // The break shows at once, yet the login stands while the backend tries to reconnect.
    EXPECT_TRUE(waiting.IsPoorNetwork());
    EXPECT_TRUE(manager.IsLoggedIn());
    clock.Advance(5s);
    link.Authenticate();
    // The join is repeated by the backend; the test never asks for it again.
    ASSERT_THAT(link.Requests(), ElementsAre("Join game-1"));
    link.Admit(link.requests.last(), {u"ANNA"_s});

    EXPECT_FALSE(waiting.IsPoorNetwork());
    // ANNA is named in the admission after the break and still ends up muted, because muting all
    // was chosen before it.
    EXPECT_EQ(link.mutes, (Mutes{true, false, {u"ANNA"_s}}));
    clock.Advance(1min);
    EXPECT_THAT(SentMethods(), IsEmpty());
}

TEST_F(HostedVoice, ABreakItCannotMendGoesToTheServerOrToTheErrorPage)
{
    SitAtTable();
    // Leaving the table excuses the own service from reporting. Here the report goes out all the
    // same once 10 s of mending have failed.
    player.SetPlayerState(Enums::PlayerState::MatchingRoom);
    emit link.closed();
    clock.Advance(10s);
    EXPECT_THAT(SentMethods(), ElementsAre("EndGameController"));
    EXPECT_FALSE(manager.IsLoggedIn());
    EXPECT_FALSE(link.isOpen);

    SitAtTable();
    emit link.closed();
    // With the hub gone as well, the report has nowhere to go, and the player gets the error page.
    services.connection.CloseConnection();
    clock.Advance(10s);
    EXPECT_EQ(ErrorPageTitle(), u"خطای اتصال به سرویس"_s);
}

TEST_F(HostedVoice, AChannelClosedByTheServiceIsReported)
{
    SitAtTable();
    emit link.received(ChannelRequest{QUuid::createUuid(), u"Leave"_s, u"game-1"_s});
    // The link itself is intact, so there is nothing to mend and the report comes after 1 s
    // instead of 10.
    clock.Advance(1s);
    EXPECT_THAT(SentMethods(), ElementsAre("EndGameController"));
    EXPECT_EQ(manager.ActiveChannels(), 0);
}

namespace {

// Takes the place of the address check and returns the host as it was given.
Task<std::optional<QString>> AllowAll(QString host, quint16)
{
    co_return host;
}

/// A service that needs a number of attempts to start.
class StubbornService final : public LinkHostedService
{
public:
    using LinkHostedService::LinkHostedService;

    Task<bool> InitializeServices(std::optional<Credentials> credentials) override
    {
        hadCredentials = credentials.has_value();
        // Counts before it compares, so a need of 11 is met by the eleventh call itself.
        co_return ++serviceAttempts >= servicesNeed;
    }
    Task<bool> InitializeVoice() override { co_return ++voiceAttempts >= 3; }

    int servicesNeed = 0;
    int serviceAttempts = 0;
    int voiceAttempts = 0;
    // Starts as true so that only a real call without credentials can make it false.
    bool hadCredentials = true;
};

} // namespace

TEST_F(HostedVoice, EachStepOfTheStartGetsElevenAttempts)
{
    const QString empty = Personal("");
    gameSettings.VoiceService.VvVoiceConfig = {empty, empty, empty, Personal("key")};
    player.SetGameSettings(gameSettings);

    for (const int need : {11, 12}) {
        auto owned = std::make_unique<StubbornService>(clock, std::make_shared<ScriptedLink>(), AllowAll);
        // Ownership moves to the backend below, so this reference is good only as long as that
        // backend lives.
        StubbornService& service = *owned;
        service.servicesNeed = need;
        HostedVoiceCtr backend({clock, player, services.connection, services.router, keys}, std::move(owned));

        backend.Init();
        // Ten attempts by now fit one at the start and then one each half second, at 0, 500 and so
        // on up to 4500 ms. The eleventh falls on 5000 ms.
        clock.Advance(4999ms);
        EXPECT_EQ(service.serviceAttempts, 10);
        clock.Advance(1min);
        EXPECT_EQ(service.serviceAttempts, 11);
        // This holds for a need of 12 too: voice is still started after the services have used up
        // their attempts, but the backend then does not count as initialized.
        EXPECT_EQ(service.voiceAttempts, 3);
        EXPECT_EQ(backend.IsInitialized(), need == 11);
        EXPECT_FALSE(service.hadCredentials);
    }
}
