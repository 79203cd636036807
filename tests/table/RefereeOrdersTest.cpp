/*
 * Plays referee orders into a table on a hand-driven clock and checks what the person at the local
 * seat then sees, hears and may press. A test first picks its viewpoint, with SitAt for a player
 * or Officiate for the referee, and then sends events by name. An order and the pause itself are
 * separate events: the order announces, and the timed turn sent by Pause() opens voices and
 * buttons. Changes to the referee list come before the viewpoint is taken, because later ones have
 * to arrive as events.
 */
#include "support/TableFixture.h"

using namespace ButtonName;
using testing::ElementsAre;
using testing::IsEmpty;
using Order = RefereeSeatCtr::RefereeReActions;

namespace {

class RefereeOrdersTest : public TableFixture
{
protected:
    RefereeOrdersTest()
    {
        game.lobbyType = 2;
        game.referees = {SampleGame::Referee(2)};
    }

    void Pause(const QStringList& referees = {u"R2"_s}, const QStringList& talkers = {})
    {
        // The two flags are the reverse of those in `state`, which goes with the orders. The turn
        // lasts 60 s, so a test that advances less is still inside the pause.
        Event("RefereeTurn", Classes::GameReferee{talkers, false, true}, referees, Turn(60s));
    }
    void OrderOn(int seat, const char* order) { Event("RefereeUserCtr", order, Tag(seat), ""); }
    // Referee 2 is expected at index 1 even when no other referee is in the game, so places follow
    // the referee's number and not the list order.
    const RefereeSeatCtr& Place() const { return *Table().seating.RefereePlaces()[1]; }
    bool IsSupervisorLit() const { return Table().icons.IsLit(PhaseIcon::Supervisor); }

    const Classes::GameReferee state{{}, true, false};
};

TEST_F(RefereeOrdersTest, APauseFromItsOrderToItsEnd)
{
    SitAt(4);
    Event("RefereeOrderPause", state, "R2");
    EXPECT_TRUE(Place().IsOrderShown() && Place().Order() == Order::Pause);
    EXPECT_TRUE(IsSupervisorLit());
    clock.Advance(500ms);
    EXPECT_FALSE(IsSupervisorLit());

    Pause({u"R2"_s}, {Tag(6), Tag(7)});
    // This is 55.5 s into a 60 s turn. With 4.5 s left the timer must still not pulse.
    clock.Advance(55500ms);
    EXPECT_TRUE(IsSupervisorLit());
    EXPECT_FALSE(Table().timer.IsPulsing());
    EXPECT_EQ(BoardText(), u"توقف بازی / توسط تیم نظارت"_s);
    EXPECT_TRUE(voice.CanHear(u"R2"_s) && Place().HasSpeaker() && voice.CanHear(Tag(6)) && Seat(6).HasSpeaker());
    // Seat 5 and the local seat 4 are not among the talkers, so the pause gives neither of them a
    // voice.
    EXPECT_FALSE(voice.CanHear(Tag(5)) || voice.IsMicOpen());
    EXPECT_THAT(ShownWorkerButtons(), ElementsAre(kReactions));

    // Seat 7 is still on the list of talkers, so the kill itself has to silence him.
    OrderOn(7, "KillPlayer");
    EXPECT_EQ(ToastText(), u"بازیکن شماره 7 توسط ناظر کشته شد!"_s);
    EXPECT_FALSE(voice.CanHear(Tag(7)));

    Event("RefereeOrderPlay", state, "R2");
    EXPECT_EQ(Place().Order(), Order::Play);
    EXPECT_THAT(clips, ElementsAre("Announcer/ThankYou"));
    EXPECT_FALSE(IsSupervisorLit() || voice.IsSpeakerOpen() || Place().HasSpeaker() || Seat(6).HasSpeaker());
    EXPECT_TRUE(Player(7).IsShownDead()) << "the end of the pause keeps the dead mark";
    EXPECT_THAT(ShownWorkerButtons(), IsEmpty());
}

TEST_F(RefereeOrdersTest, TheOrdersOfAGhostAreToasts)
{
    SitAt(4);
    // "Ghost" is the tag of no seated referee, so there is no place to show the order on and a
    // toast takes over.
    Event("RefereeOrderPause", state, "Ghost");
    EXPECT_EQ(ToastText(), u"دستور توقف بازی توسط ناظر"_s);
    Event("RefereeOrderPlay", state, "Ghost");
    EXPECT_EQ(ToastText(), u"دستور ادامه روند بازی توسط ناظر"_s);
    clock.Advance(1s);
    EXPECT_FALSE(IsSupervisorLit());

    Pause();
    Event("RefereeSkipTalkTurn", Tag(6), "Ghost");
    EXPECT_EQ(ToastText(), u"نوبت صحبت بازیکن 6 توسط ناظر رد شد"_s);
    EXPECT_FALSE(Table().events.IsTurnRunning());
}

TEST_F(RefereeOrdersTest, TheLatestOrderOnTheMicrophoneWins)
{
    SitAt(4);
    Pause();
    OrderOn(4, "OpenPlayerMic");
    EXPECT_FALSE(voice.IsMicOpen());
    // The microphone opens after a delay: closed right after the order, open by 600 ms.
    clock.Advance(600ms);
    EXPECT_TRUE(voice.IsMicOpen());
    EXPECT_THAT(ShownWorkerButtons(), ElementsAre(kTalk));

    OrderOn(4, "ClosePlayerMic");
    EXPECT_FALSE(voice.IsMicOpen() || Button(kTalk).GoesAtOnce());
    clock.Advance(600ms);
    EXPECT_THAT(ShownWorkerButtons(), ElementsAre(kReactions));

    const QList<PlainEvent> overtaking{PlainEvent("RefereeUserCtr", "ClosePlayerMic", Tag(4), ""),
                                       PlainEvent("RefereeOrderPlay", state, "R2"),
                                       PlainEvent("RefereeUserCtr", "KillPlayer", Tag(4), "")};
    for (const PlainEvent& event : overtaking) {
        Pause();
        OrderOn(4, "OpenPlayerMic");
        // 300 ms is half the wait that opened the microphone above, so each event arrives while
        // the opening is pending. The full second after it would expose an opening that was not
        // cancelled.
        clock.Advance(300ms);
        Event(event);
        clock.Advance(1s);
        EXPECT_FALSE(voice.IsMicOpen() || Button(kTalk).IsShown()) << event.items[1].toStdString();
    }
}

TEST_F(RefereeOrdersTest, ARevivedPlayerLosesTheDeathView)
{
    SitAt(4);
    Pause();
    OrderOn(4, "OpenPlayerMic");
    clock.Advance(600ms);
    OrderOn(4, "KillPlayer");
    EXPECT_TRUE(!Button(kTalk).IsShown() && Button(kTalk).GoesAtOnce()) << "a kill takes the floor away at once";
    OrderOn(4, "RevivePlayer");

    const DeathView& view = Table().deathView;
    // Both times are in milliseconds because the elements of a braced list must share one type.
    // The popup is expected after 2000 ms and not after 500 ms, while the grey view and the exit
    // button are there in both cases.
    for (const auto deadFor : {500ms, 2000ms}) {
        OrderOn(4, "KillPlayer");
        clock.Advance(deadFor);
        EXPECT_TRUE(view.IsGrey() && Button(kExit).IsUsable());
        EXPECT_EQ(view.IsPopupShown(), deadFor > 1s);

        OrderOn(4, "RevivePlayer");
        // After the short death this wait reaches 2.5 s from the kill, so a popup left pending
        // would have appeared by now.
        clock.Advance(2s);
        EXPECT_FALSE(view.IsGrey() || view.IsPopupShown() || Button(kExit).IsUsable() || Player(4).IsShownDead());
    }
}

TEST_F(RefereeOrdersTest, TheRefereeGivesOrdersAndTalksOnlyInThePause)
{
    Officiate();
    Press(kRefereePause);
    Press(kRefereePause);
    Press(kRefereeSkip);
    // Outside a pause the talk button sends no action and opens nothing, while pause and skip
    // still go out as orders.
    Press(kRefereeTalk);
    EXPECT_THAT(Actions(), ElementsAre("RefereePausePlayOrder", "RefereePausePlayOrder", "RefereeSkipTurn"));
    EXPECT_FALSE(voice.IsMicOpen());

    Event("RefereeOrderPause", state, account.Tag);
    EXPECT_TRUE(Table().game.GameRefereeData.PauseRequest);
    // Being named as a referee of the pause does not open the microphone; the press below does.
    Pause({account.Tag});
    EXPECT_FALSE(voice.IsMicOpen());
    Press(kRefereeTalk);
    EXPECT_TRUE(voice.IsMicOpen());

    clock.Advance(60s);
    EXPECT_FALSE(voice.IsMicOpen() || Button(kRefereeTalk).IsShown());
}

TEST_F(RefereeOrdersTest, RefereesComeDropOutAndGo)
{
    game.referees.clear();
    SitAt(4);
    // Referee 9 comes first, yet referee 2 must still be found at index 1.
    Event("RefereeJoinedGame", SampleGame::Referee(9));
    Event("RefereeJoinedGame", SampleGame::Referee(2));
    EXPECT_EQ(Place().Name(), u"ناظر 2"_s);

    Event("RefereeDisconnected", "R2");
    EXPECT_TRUE(Place().IsShownDisconnected());
    Event("RefereeReconnected", "R2");
    EXPECT_FALSE(Place().IsShownDisconnected());
    Event("RefereeLeaved", "R2");
    EXPECT_FALSE(Place().IsOccupied());
}

} // namespace
