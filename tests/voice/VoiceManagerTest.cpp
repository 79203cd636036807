/*
 * Holds the voice service to one behaviour over both back-ends: logins, joins, mutes, speaking
 * marks and the recovery that the game server orders. The parameterised tests sign in first, then
 * start tasks whose outcome stays empty until a scripted answer, a later call or the test clock
 * ends them. The order of answers, clock steps and expectations within a test is therefore part of
 * what it checks.
 */
#include "session/Authorization.h"
#include "session/SceneLoader.h"
#include "ui/feedback/ErrorPopup.h"
#include "voice/VoiceFixture.h"

using namespace Voice;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString kAnna = u"ANNA"_s;
const QString kBijan = u"BIJAN"_s;
const QString kMe = u"ME"_s;

/// What holds whichever back-end the server chooses.
class VoiceOnBackend : public VoiceFixture, public testing::WithParamInterface<Enums::VoiceService>
{
protected:
    void SetUp() override { SignInWith(GetParam()); }
};

// The names follow the order of the values: index 0 becomes Own and index 1 Hosted.
INSTANTIATE_TEST_SUITE_P(, VoiceOnBackend,
                         testing::Values(Enums::VoiceService::ZunService, Enums::VoiceService::HostedService),
                         [](const auto& info) { return info.index == 0 ? "Own" : "Hosted"; });

} // namespace

TEST_P(VoiceOnBackend, ALoginCountsOnlyOnceAcceptedAndStartsSilent)
{
    EXPECT_TRUE(manager.IsInitialized());
    // Both are switched on before the login, so the two mutes expected below can come only from
    // the login itself.
    manager.ChangeSelfMicState(false);
    manager.ChangeSelfSpeakerState(false);

    const Outcome login = Start(manager.Login(15s));
    EXPECT_FALSE(manager.IsLoggedIn());
    AcceptLogin();
    EXPECT_EQ(*login, true);
    EXPECT_EQ(link.mutes, (Mutes{.microphone = true, .speaker = true}));

    manager.ChangeSelfMicState(false);
    // This login succeeds with no answer from the link, because the first one still stands; hence
    // one opening and a microphone left on.
    EXPECT_EQ(*Start(manager.Login(15s)), true);
    EXPECT_EQ(link.openings.size(), 1);
    EXPECT_FALSE(manager.IsMicMuted()) << "a login that was not needed changes nothing";
}

TEST_P(VoiceOnBackend, ALoginEndsByDeadlineCancelOrSuccessorAndLeavesNothingOpen)
{
    const auto connecting = [this] {
        const Outcome login = Start(manager.Login(3s));
        // GrantToken answers the newest request, so every attempt gets past its own token and
        // waits for the link's verdict.
        if (GetParam() == Enums::VoiceService::ZunService)
            GrantToken();
        EXPECT_TRUE(link.isOpen);
        return login;
    };

    const Outcome late = connecting();
    // One millisecond short of the 3 s limit the login is still pending; the next one ends it.
    clock.Advance(2999ms);
    EXPECT_EQ(*late, std::nullopt);
    clock.Advance(1ms);
    EXPECT_EQ(*late, false);
    EXPECT_FALSE(link.isOpen);

    const Outcome cancelled = connecting();
    manager.CancelLogin();
    EXPECT_EQ(*cancelled, false);
    EXPECT_FALSE(link.isOpen);

    connecting();
    scope.Clear();
    EXPECT_FALSE(link.isOpen) << "its caller has gone";

    const Outcome first = connecting();
    // The second login ends the first, so the single verdict below counts for the second alone.
    const Outcome second = connecting();
    link.Authenticate();
    EXPECT_EQ(*first, false);
    EXPECT_EQ(*second, true);
}

TEST_P(VoiceOnBackend, AJoinFailsWithoutLinkOrAnswerAndLeavesTheOldChannelFirst)
{
    EXPECT_EQ(*Start(manager.JoinGameChannel()), false);
    EXPECT_THAT(link.requests, IsEmpty());

    SitAtTable();
    // The player is still in the channel of game-1, so the next join has to leave it before it
    // asks for game-2.
    player.SetGameId(u"game-2"_s);
    const Outcome unanswered = Start(manager.JoinGameChannel());
    EXPECT_THAT(link.Requests(), ElementsAre("LeaveAll All", "Join game-2"));
    EXPECT_FALSE(link.isInRoom);
    // Nobody admits the player, and after five seconds the join fails by itself.
    clock.Advance(5s);
    EXPECT_EQ(*unanswered, false);
    EXPECT_EQ(manager.ActiveChannels(), 0);

    const Outcome earlier = Start(manager.JoinGameChannel());
    const Outcome later = Start(manager.JoinGameChannel());
    link.Admit(link.requests.last());
    // The answer settles the later join alone. The earlier one stays pending until the service is
    // ended below, which must not leave it hanging.
    EXPECT_EQ(*earlier, std::nullopt);
    EXPECT_EQ(*later, true);
    EXPECT_EQ(manager.ActiveChannels(), 1);

    manager.EndVoiceService();
    EXPECT_EQ(*earlier, false);
    EXPECT_EQ(manager.ActiveChannels(), 0);
    clock.Advance(1min);
    EXPECT_THAT(Sent("EndGameController"), IsEmpty()) << "nothing here was a lost link";
    EXPECT_FALSE(waiting.IsPoorNetwork());
}

TEST_P(VoiceOnBackend, MutesReachThoseInTheChannelAndOneselfMeansTheMicrophone)
{
    manager.ToggleMicrophone();
    EXPECT_TRUE(manager.IsMicMuted());

    SitAtTable();
    QList<bool> micChanges;
    QObject::connect(&manager, &VoiceManager::micMutedChanged, &scope, [&](bool muted) { micChanges << muted; });
    // This one is in another channel, so muting everybody must not put the tag among the muted
    // participants.
    link.Announce(u"ELSEWHERE"_s, u"game-9"_s);
    manager.ToggleMicrophone();
    manager.ChangeSelfMicState(false);
    // Muting everybody covers one's own microphone too, which explains the true in the middle of
    // micChanges.
    manager.ChangeAllLocalMuteState(true);
    // Tags are matched with their case, so this names nobody and Anna stays muted.
    manager.ChangeLocalMuteState(u"anna"_s, false);
    EXPECT_EQ(link.mutes, (Mutes{true, true, {kAnna, kBijan}}));

    manager.ChangeLocalMuteState(kAnna, false);
    manager.ChangeLocalMuteState(kMe, false);
    manager.ChangeSelfSpeakerState(false);
    EXPECT_EQ(link.mutes, (Mutes{false, false, {kBijan}}));
    // Toggling gives false, switching on what is already on gives nothing, muting everybody gives
    // true, and unmuting oneself gives false again.
    EXPECT_THAT(micChanges, ElementsAre(false, true, false));

    manager.DestroyRosterObject(kBijan);
    EXPECT_FALSE(link.mutes.CanHear(kBijan)) << "being forgotten must not unmute him";
    // Leaving and coming back is what clears his mute.
    link.Announce(kBijan, u"game-1"_s, false);
    link.Announce(kBijan, u"game-1"_s);
    EXPECT_TRUE(link.mutes.CanHear(kBijan));
}

TEST_P(VoiceOnBackend, NobodyIsLeftSpeaking)
{
    SitAtTable();
    QSet<QString> icons;
    QObject::connect(&manager, &VoiceManager::speakingChanged, &scope, [&](const QString& tag, bool speaking) {
        speaking ? void(icons.insert(tag)) : void(icons.remove(tag));
    });

    const std::function<void()> endings[] = {
        [&] { emit link.speakingChanged(kAnna, false); },
        [&] { manager.ChangeLocalMuteState(kAnna, true); },
        [&] { manager.DestroyRosterObject(kAnna); },
        [&] { link.Announce(kAnna, u"game-1"_s, false); },
        [&] { emit link.closed(); },
    };
    for (const auto& ending : endings) {
        // Anna leaves and returns before each ending, which clears the mute or the removal left by
        // the ending before it.
        link.Announce(kAnna, u"game-1"_s, false);
        link.Announce(kAnna, u"game-1"_s);
        emit link.speakingChanged(kAnna, true);
        ASSERT_THAT(icons, ElementsAre(kAnna));
        ending();
        EXPECT_THAT(icons, IsEmpty()) << "ending " << &ending - endings;
        EXPECT_FALSE(manager.IsSpeaking(kAnna));
    }
}

TEST_P(VoiceOnBackend, TheServersOrderRejoinsOverALinkThatIsStillUp)
{
    SitAtTable();
    // The order names a new game, and the join follows that name over the link already open.
    OrderRecovery("InGame", "game-2");
    EXPECT_EQ(waiting.Details(), u"خطای اتصال به سرویس... در حال تلاش برای اتصال مجدد"_s);
    ASSERT_THAT(link.Requests(), ElementsAre("LeaveAll All", "Join game-2"));

    link.Admit(link.requests.last(), {kAnna});
    EXPECT_FALSE(waiting.IsBusy());
    EXPECT_EQ(link.openings.size(), 1);
    // Bijan was at the old table and is not announced at the new one, so he must be missing from
    // those muted.
    manager.ChangeAllLocalMuteState(true);
    EXPECT_THAT(link.mutes.participants, ElementsAre(kAnna));
}

TEST_P(VoiceOnBackend, ARecoveryThatFailsEndsTheGameConnection)
{
    // No login came before this and nothing answers, so the recovery has to run out of time on its
    // own.
    OrderRecovery();
    clock.Advance(60s);
    EXPECT_EQ(ErrorPageTitle(), u"خطای اتصال به سرویس"_s);
    EXPECT_FALSE(services.connection.IsConnected());
    EXPECT_FALSE(waiting.IsBusy());
    EXPECT_FALSE(link.isOpen);
}

TEST_P(VoiceOnBackend, ARecoveryGivesUpAfterItsShareOfUnansweredJoins)
{
    SitAtTable();
    OrderRecovery();
    clock.Advance(2min);
    // SitAtTable emptied the requests, so its own join is not counted; the back-ends differ in how
    // often they ask again within the two minutes.
    EXPECT_EQ(link.Requests().count(u"Join game-1"), GetParam() == Enums::VoiceService::ZunService ? 1 : 11);
    EXPECT_EQ(ErrorPageTitle(), u"خطای اتصال به سرویس"_s);
    EXPECT_FALSE(manager.IsLoggedIn());
}

TEST_P(VoiceOnBackend, ARestartIntoARunningGameRetriesAndThenLoadsTheTable)
{
    manager.ReConnectFromFirst(false);
    EXPECT_EQ(waiting.Details(), u"در حال اتصال مجدد به بازی در حال انجام"_s);
    clock.Advance(30s);
    EXPECT_FALSE(waiting.IsBusy());
    ASSERT_EQ(PopupTitle(), u"خطای اتصال به سرویس صوتی!"_s);

    services.errorPopup.Confirm();
    clock.Advance(1s);
    EXPECT_TRUE(waiting.IsBusy());
    // No join is admitted after this: an accepted login and five more seconds are enough for the
    // table to load.
    AcceptLogin();
    clock.Advance(5s);
    EXPECT_FALSE(waiting.IsBusy());
    EXPECT_EQ(services.scenes.ActiveScene(), SceneLoader::Scene::Table);
}

TEST_F(VoiceFixture, AnOrderOutsideAGameSendsThePlayerBackToTheMenu)
{
    SignInWith(Enums::VoiceService::ZunService);
    player.SetPlayerState(Enums::PlayerState::MatchingRoom);
    // The order names a game that is not the player's, so it has no effect.
    Receive("EndGameController", {Personal("False"), Personal("MatchingRoom"), Personal("other")});
    EXPECT_EQ(player.GameId(), u"game-1"_s);
    EXPECT_EQ(PopupTitle(), QString());

    // With an empty game id the order does apply, and since the player is not in a game no voice
    // login is tried.
    OrderRecovery("MatchingRoom", "");
    EXPECT_EQ(player.playerState(), Enums::PlayerState::InLobby);
    EXPECT_EQ(player.GameId(), QString());
    EXPECT_EQ(PopupTitle(), u"خطای ارتباط با سرویس"_s);
    EXPECT_THAT(Sent("AuthVoiceService"), IsEmpty());
}
