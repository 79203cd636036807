/*
 * Checks how a client gets away from the table: by quitting after death, by the server's silent
 * quit, or by a direct switch to the menu. Leaving is spread over time, with a running turn to
 * wait for, a fade and then the change of scene, so the tests place events and clips inside these
 * gaps. The concern throughout is that sounds, open microphones, timers and late events end
 * together with the table.
 */
#include "audio/Audio.h"
#include "session/SceneLoader.h"
#include "support/TableFixture.h"
#include "table/steps/Countdown.h"
#include "table/steps/SeatSteps.h"

#include <QPointer>

using namespace ButtonName;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LeavingTest = TableFixture;

TEST_F(LeavingTest, ADeadPlayerQuitsOnceAfterTheTurnHasEnded)
{
    SitAt(4);
    Press(kExit);
    // There are two ways out, the exit button and the death view, and a living player is refused
    // by both.
    Table().deathView.ExitGameLikeLoser();
    EXPECT_THAT(Actions(), IsEmpty()) << "the living cannot leave";

    Event("RefereeUserCtr", "KillPlayer", Tag(4), "");
    clock.Advance(1s);
    Press(kOwnRole);
    // The added handler keeps the turn busy for 3 s. The quit has to wait for it, and asking twice
    // in that time, once by the popup and once by the button, must still send one QuitGame.
    Table().events.On(u"Announcing"_s, Dispatch::Turn, [this]() -> Task<> { co_await clock.Wait(3s); });
    Event("Announcing");
    Table().board.WritingOnBoard(u"بازیکن شماره 4"_s);
    Table().deathView.ExitGameLikeLoser();
    EXPECT_TRUE(Button(kExit).IsUsable()) << "it does not look refused while the turn winds down";
    Press(kExit);
    EXPECT_THAT(Actions(), IsEmpty());

    clock.Advance(3s);
    EXPECT_THAT(Actions(), ElementsAre("QuitGame"));
    EXPECT_EQ(voice.ends, 1);
    EXPECT_FALSE(Table().roleCard.IsShown() || Table().deathView.IsPopupShown());
    EXPECT_TRUE(Table().deathView.IsGrey()) << "one who leaves does not see the colour come back";
    EXPECT_EQ(BoardText(), "بازیکن شماره 4") << "the board fades away with its words";
    EXPECT_FALSE(Table().board.IsShown());
    // Long enough for the card's reveal, started above and cut by the quit, to have brought its
    // button back if it were still running.
    clock.Advance(10s);
    EXPECT_FALSE(Button(kOwnRole).IsShown());
}

TEST_F(LeavingTest, WhoeverKeepsWatchingCanStillLeave)
{
    SitAt(4);
    Event("RefereeUserCtr", "KillPlayer", Tag(4), "");
    clock.Advance(1s);
    Table().deathView.AcceptWatchingContinueGame();
    EXPECT_FALSE(Table().deathView.IsPopupShown() || Table().deathView.IsGrey());
    EXPECT_THAT(Actions(), IsEmpty());

    Press(kExit);
    EXPECT_THAT(Actions(), ElementsAre("QuitGame"));
    Event("SilentQuit");
    clock.Advance(2s);
    EXPECT_EQ(services.scenes.ActiveScene(), SceneLoader::Scene::Menu);
}

TEST_F(LeavingTest, TheAnnouncerDoesNotFollowIntoTheMenu)
{
    Watch();
    Event("AnnounceDeads", 3, QStringList{Tag(1), Tag(2), Tag(3)});
    Event("SilentQuit");
    clock.Advance(1500ms);
    ASSERT_EQ(services.scenes.ActiveScene(), SceneLoader::Scene::Menu);
    EXPECT_FALSE(services.audio.announcer.IsPlaying());
}

TEST_F(LeavingTest, AClipThatCutsTheFadeOutLeavesTheTableUntilItsCallHasReturned)
{
    SitAt(4);
    // A clip has to be playing when the quit comes, so that there is a fade for the next event to
    // cut.
    Table().announcer.Play(u"Announcer/ItsDay"_s);
    Event("SilentQuit");
    clock.Advance(100ms);
    // A QPointer turns null when its object is destroyed, which shows whether the screen is still
    // there once the delivered call has returned.
    const QPointer<Screen> table = client.Scene();

    // It thanks the players, which cuts the fading clip, and then puts out the seats' lights.
    hub.Deliver(u"GameMapsCtr"_s, {GameRoom("MayorWorkDone")});
    EXPECT_TRUE(table);
    clock.Advance(1s);
    EXPECT_EQ(services.scenes.ActiveScene(), SceneLoader::Scene::Menu);
}

TEST_F(LeavingTest, NothingOutlivesTheTableWheneverItIsLeft)
{
    const Classes::GameReferee state{{account.Tag}, false, true};
    // The moments fall before, during and after the various effects, so the table is left with
    // different things still pending.
    for (const auto moment : {0ms, 300ms, 1500ms, 3000ms, 8000ms}) {
        SCOPED_TRACE(moment.count());
        SitAt(4);
        TableContext& table = Table();
        Event("InitSelfPlayer", game.Seat(4));
        Event("RefereeTurn", state, QStringList{u"R1"_s}, Turn(60s));
        Event("RefereeOrderPause", state, "R1");
        Event("RefereeUserCtr", "OpenPlayerMic", Tag(4), "");
        Event("SendReActionResult", "ReceiveReaction", QStringList{Tag(7), u"Sitting Like"_s});
        SetupTimer(table, Turn(20s));
        Shoot(table, Player(1), Player(8));
        PlaySeatEffect(table, Tag(3), SeatEffect::kDead, u"DoctorSpell"_s);
        table.serverReAct.ShowServerReAction(Answers::TableSign::HandCuff, 4s);
        table.deathView.ShowDeadPopup();
        Button(kReactions).CoolDown(5s);
        clock.Advance(moment);

        services.scenes.LoadMenuScene({});
        clock.Advance(1s);
        ASSERT_EQ(services.scenes.ActiveScene(), SceneLoader::Scene::Menu);
        EXPECT_FALSE(voice.IsMicOpen() || voice.IsSpeakerOpen());

        Forget();
        Event("SkippedTalkingTurn", Tag(4), false, false);
        // Two minutes outlast everything started above, the longest being the 60 s turn, so a
        // timer left behind would have fired by now.
        clock.Advance(2min);
        EXPECT_FALSE(voice.IsMicOpen());
        EXPECT_THAT(clips, IsEmpty());
        EXPECT_THAT(Sent("ClassicDecWorks"), IsEmpty());
    }
}

} // namespace
