/*
 * Checks the microphone, the speakers, the buttons, challenges and reactions around one speaking
 * turn. GiveFloor registers a handler that runs the speaking step and then sends its event; a
 * second floor interrupts the first, and how a turn ended is collected in `ends`. The local player
 * sits at seat 4 in these tests, so a floor for 4 shows the talker's side and a floor for another
 * seat the listener's. Notices from the server arrive as events, and what the player sends is read
 * back through Actions().
 */
#include "support/TableFixture.h"
#include "table/scenarios/ClassicMapCtr.h"
#include "table/scenarios/ClassicProfile.h"
#include "table/steps/SpeakingTurn.h"
#include "ui/feedback/ToastController.h"

using namespace ButtonName;
using testing::ElementsAre;
using testing::IsEmpty;
using Pose = ClassicPlayerCtr::Pose;

namespace {

/// Runs the speaking step as a turn of its own, so that these tests stand on no phase.
class TalkControlsTest : public TableFixture
{
protected:
    TalkControlsTest()
    {
        // Charges per reaction. Just one of the three gets a champion entry with a title below,
        // which lets a test tell reactions with a title from those without.
        account.Champions.first().CollectedReAction = {
            {u"Sitting Like"_s, 0}, {u"Sitting Clap"_s, 3}, {u"Sitting Angry"_s, 0}};
        champions.first().ReActions.emplace_back().NameEn = u"Sitting Clap"_s;
        champions.first().ReActions.last().NameFa = u"تشویق"_s;
    }

    // The default offer leaves the challenge button usable; a zero first value or a true second
    // one makes it unusable.
    SpeakingTurn Floor(int seat, ChallengeOffer offer = {2, false})
    {
        return {.talker = Tag(seat),
                .time = Turn(30s),
                .skipAction = u"SkipMyTalkTurn"_s,
                .ownTitle = u"نوبت صحبت شماست"_s,
                .othersTitle = u"نوبت صحبت"_s,
                .challenge = offer};
    }

    void GiveFloor(int seat, ChallengeOffer offer = {2, false})
    {
        const SpeakingTurn turn = Floor(seat, offer);
        // Drops the handler of the previous floor, so that one event does not start two turns.
        Table().events.Omit(u"Floor"_s);
        Table().events.On(u"Floor"_s, Dispatch::Turn, [this, turn](TableEvent, CancelToken token) -> Task<> {
            // The result is added when the turn is over, so the list is in the order of ending and
            // stays empty while the first turn runs.
            ends << co_await RunSpeakingTurn(Table(), turn, token);
        });
        Event("Floor");
    }

    QList<TurnEnd> ends;
};

TEST_F(TalkControlsTest, TheTalkerHasTheMicrophoneForExactlyHisTurn)
{
    SitAt(4);
    GiveFloor(4);
    EXPECT_TRUE(voice.IsMicOpen());
    EXPECT_FALSE(voice.IsSpeakerOpen());
    EXPECT_EQ(BoardText(), u"نوبت صحبت شماست"_s);
    EXPECT_EQ(Player(4).CurrentPose(), Pose::Standing);
    EXPECT_THAT(ShownWorkerButtons(), ElementsAre(kTalk, kSkip));

    // The button toggles the mute and leaves the turn running.
    Press(kTalk);
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_TRUE(Table().game.IsMicMuted());
    Press(kTalk);
    EXPECT_FALSE(Table().game.IsMicMuted());

    clock.Advance(30s);
    EXPECT_THAT(ends, ElementsAre(TurnEnd::RanOut));
    EXPECT_EQ(Player(4).CurrentPose(), Pose::Sitting);
    EXPECT_THAT(ShownWorkerButtons(), IsEmpty());
    // After the turn the button has no hold on the microphone any more.
    Press(kTalk);
    EXPECT_FALSE(voice.IsMicOpen());
}

// Takes the turn and the token by value so that they live in the coroutine's own frame after the
// calling lambda has returned. The table is a reference and must outlive the task.
Task<> Speak(TableContext& table, SpeakingTurn turn, CancelToken token)
{
    co_await RunSpeakingTurn(table, turn, token);
}

TEST_F(TalkControlsTest, UnderTheControllersVoicePolicyTheTurnLeavesVoiceAlone)
{
    SitAt(4);
    // The same players at a Classic table whose controller switches voice itself.
    TableProfile profile = ClassicProfile();
    profile.voice = VoicePolicy::ByController;
    TableContext table(services, profile);
    // Declared after the table and so destroyed before it.
    const ClassicMapCtr controller(table);
    table.seating.SeatPlayers(int(game.players.size()), game.players, account.Tag);
    const auto giveFloor = [&](int seat) {
        const SpeakingTurn turn = Floor(seat);
        table.events.Omit(u"Floor"_s);
        table.events.On(u"Floor"_s, Dispatch::Turn,
                        [&table, turn](CancelToken token) { return Speak(table, turn, std::move(token)); });
        // Handed to this table directly, because the fixture's Event() speaks to the fixture's own
        // table.
        table.events.Handle(TableEvent(Message(u"GameMapsCtr"_s, {GameRoom(u"Floor"_s)}, keys)));
    };

    giveFloor(4);
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_EQ(table.seating.AtPosition(4)->CurrentPose(), Pose::Standing);
    giveFloor(6);
    EXPECT_FALSE(voice.CanHear(Tag(6)) || voice.IsSpeakerOpen());
    // The policy holds back the voice alone: the speaker sign, like the pose above, still comes
    // from the speaking step.
    EXPECT_TRUE(table.seating.AtPosition(6)->Seat().HasSpeaker());
}

TEST_F(TalkControlsTest, AListenerHearsOnlyTheTalker)
{
    SitAt(4);
    GiveFloor(6);
    voice.Speak(Tag(6), true);
    EXPECT_EQ(BoardText(), u"نوبت صحبت / بازیکن شماره 6"_s);
    EXPECT_TRUE(voice.CanHear(Tag(6)) && Seat(6).HasSpeaker() && Seat(6).IsSpeaking());
    EXPECT_FALSE(voice.IsMicOpen() || voice.CanHear(Tag(7)));

    // Starts while player 6 still has the floor, so his turn has to clean up its voice and sign
    // before the next one counts.
    GiveFloor(7);
    EXPECT_THAT(ends, ElementsAre(TurnEnd::Interrupted));
    EXPECT_FALSE(voice.CanHear(Tag(6)) || Seat(6).HasSpeaker());
    EXPECT_TRUE(voice.CanHear(Tag(7)));
    EXPECT_THAT(ShownWorkerButtons(), ElementsAre(kChallenge, kReactions));

    // The local player is out now. He goes on hearing the talker but gets no buttons.
    Event("LeaverKicked", Tag(4));
    GiveFloor(8);
    EXPECT_TRUE(voice.CanHear(Tag(8)));
    EXPECT_THAT(ShownWorkerButtons(), IsEmpty());
}

TEST_F(TalkControlsTest, SkippingClosesTheMicrophoneAndSendsOnce)
{
    SitAt(4);
    GiveFloor(4);
    Press(kSkip);
    // The first press has used up the turn's skip, so this one must send nothing.
    Press(kSkip);

    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_THAT(Actions(), ElementsAre("SkipMyTalkTurn"));
}

TEST_F(TalkControlsTest, EachHidingFadesItsButtonsOverItsOwnTime)
{
    using std::chrono::milliseconds;
    struct Case
    {
        const char* what;
        int talker;
        std::function<void()> hide;
        QString button;
        milliseconds fade;
    };
    // The fade depends on the reason for hiding: a challenge request takes 1000 ms, an accepted
    // challenge or a skip 500 ms, and the end of a talk none at all. A talker of 4 gives the local
    // player the talker's buttons, 6 the listener's.
    const QList<Case> cases{
        {"a challenge request", 6, [this] { Press(kChallenge); }, kChallenge, 1000ms},
        {"an accepted challenge", 6, [this] { Event("AcceptedChallenge", Tag(9)); }, kChallenge, 500ms},
        {"a skip", 4, [this] { Press(kSkip); }, kSkip, 500ms},
        {"the end of a talk", 4, [this] { clock.Advance(31s); }, kTalk, 0ms},
        {"the end of a listener's talk", 6, [this] { clock.Advance(31s); }, kReactions, 0ms},
    };
    SitAt(4);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        GiveFloor(test.talker);
        // A button that has just appeared takes no tap at first, so it needs this time to become
        // usable.
        clock.Advance(1s);
        ASSERT_TRUE(Button(test.button).IsUsable());
        test.hide();
        EXPECT_FALSE(Button(test.button).IsShown()) << "it takes no tap from the moment it starts to go";
        EXPECT_EQ(Button(test.button).FadeTime(), test.fade);
        // Hiding the challenge button must leave the reactions button beside it alone.
        if (test.button == kChallenge) {
            EXPECT_TRUE(Button(kReactions).IsShown());
        }

        // A showing after any of them comes with its spring again, and goes over the usual time.
        GiveFloor(test.talker);
        EXPECT_TRUE(Button(test.button).IsShown());
        EXPECT_FALSE(Button(test.button).ComesAtOnce());
        EXPECT_EQ(Button(test.button).FadeTime(), 500ms);
        // Runs past the 30 s of the turn, so the next case starts with no turn open.
        clock.Advance(31s);
    }

    // The reactions' tray goes with them, over the same time.
    GiveFloor(6);
    clock.Advance(1s);
    Press(kReactions);
    ASSERT_TRUE(Table().reactions.IsOpen());
    clock.Advance(31s);
    EXPECT_FALSE(Table().reactions.IsOpen());
    EXPECT_EQ(Table().reactions.property("closeTime").toInt(), 0);
}

TEST_F(TalkControlsTest, ATurnsButtonTakesNoTapMeantForWhatStoodThereBefore)
{
    SitAt(4);
    GiveFloor(4);
    TableButton& skip = Button(kSkip);
    // A tap aimed at a seat of the picker that has just closed, landing on the new button.
    skip.Press();
    clock.Advance(399ms);
    // At 399 ms the button still refuses, one millisecond before the tap that counts.
    skip.Press();
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_TRUE(voice.IsMicOpen());

    // Shown again while it stands, it takes a tap at once.
    clock.Advance(1ms);
    // Showing a button that already stands must not start the 400 ms again, or the next tap would
    // be lost.
    skip.Show();
    skip.Press();
    EXPECT_THAT(Actions(), ElementsAre("SkipMyTalkTurn"));
}

TEST_F(TalkControlsTest, SkipNoticesEndTheTurnAndSayWhy)
{
    struct Case
    {
        const char* event;
        int seat;
        // Named by position because the two events give the flags in opposite order.
        bool second;
        bool third;
        const char* clip;
        QString toast;
    };
    // For a talking turn the second flag means that the player was disconnected and the third that
    // he was the last, which drops "Next" from the clip. For a defence turn the two are swapped.
    // The fourth row is therefore the local player's own skip as the last defender, and the last
    // row a disconnected one.
    const Case cases[] = {
        {"SkippedTalkingTurn", 4, false, true, "Announcer/ThankYou", u"نوبت صحبتت رو رد کردی"_s},
        {"SkippedTalkingTurn", 6, false, false, "Announcer/ThankYou/Next", u"بازیکن شماره 6 نوبت صحبتش رو رد کرد!"_s},
        {"SkippedTalkingTurn", 4, true, false, "Announcer/ThankYou/Next",
         u"ارتباط بازیکن شماره 4 قطع شده و نوبت صحبتش خودکار رد شد!"_s},
        {"SkippedDefenseTurn", 4, true, false, "Announcer/ThankYou", u"نوبت دفاعت رو رد کردی"_s},
        {"SkippedDefenseTurn", 6, false, false, "Announcer/ThankYou/Next", u"بازیکن شماره 6 نوبت دفاعش رو رد کرد!"_s},
        {"SkippedDefenseTurn", 6, false, true, "Announcer/ThankYou/Next",
         u"ارتباط بازیکن شماره 6 قطع شده و نوبت دفاعش خودکار رد شد!"_s},
    };
    SitAt(4);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.toast.toStdString());
        GiveFloor(test.seat);
        Event(test.event, Tag(test.seat), test.second, test.third);

        EXPECT_FALSE(Table().events.IsTurnRunning());
        // Empties the list while checking it, so the next case sees its own clip alone.
        EXPECT_THAT(std::exchange(clips, {}), ElementsAre(test.clip));
        EXPECT_EQ(ToastText(), test.toast);
        EXPECT_TRUE(Seat(test.seat).HasSkip());
        clock.Advance(3s);
        EXPECT_FALSE(Seat(test.seat).HasSkip());
    }
}

TEST_F(TalkControlsTest, AListenerAsksForAChallengeAndIsAccepted)
{
    SitAt(4);
    GiveFloor(6);
    Press(kChallenge);
    // The first request blocks the button, so this press adds no second action.
    Press(kChallenge);
    EXPECT_THAT(Actions(), ElementsAre("ChallengeRequest"));
    // Asking for a challenge also holds back the reactions for up to 5 s.
    EXPECT_FALSE(Button(kReactions).IsUsable());
    clock.Advance(5s);
    EXPECT_TRUE(Button(kReactions).IsUsable());

    Event("RequestChallenge", Tag(4));
    Event("RequestChallenge", Tag(9));
    // The local player listens here, so accepting on another's seat must send nothing.
    Seat(9).AcceptChallenge();
    EXPECT_EQ(Actions().size(), 1) << "only the talker may accept";

    Event("AcceptedChallenge", Tag(4));
    EXPECT_EQ(ToastText(), u"چالش شما پذیرفته شد"_s);
    EXPECT_EQ(Button(kChallenge).Count(), "1");
    EXPECT_TRUE(Seat(4).HasConfirmedChallenge());
    EXPECT_FALSE(Seat(9).HasRequestedChallenge());

    // The third flag says that he was the last talker, which alone would play the clip without
    // "Next".
    Event("SkippedTalkingTurn", Tag(6), false, true);
    EXPECT_EQ(clips.last(), "Announcer/ThankYou/Next") << "the last talker is followed by the challenge";
    EXPECT_FALSE(Seat(4).HasRequestedChallenge() || Seat(4).HasConfirmedChallenge());
}

TEST_F(TalkControlsTest, TheTalkerAcceptsOneChallenge)
{
    SitAt(4);
    GiveFloor(4);
    Event("RequestChallenge", Tag(8));
    Event("RequestChallenge", Tag(9));
    Seat(9).AcceptChallenge();
    // The choice is spent on player 9 at once, before the notice that confirms it has arrived.
    Seat(8).AcceptChallenge();
    Event("AcceptedChallenge", Tag(9));

    EXPECT_THAT(Actions(), ElementsAre("AcceptChallenge(P9)"));
    EXPECT_EQ(ToastText(), u"چالش بازیکن شماره 9 پذیرفته شد"_s);
    // Accepting somebody else's challenge costs the talker none of his own.
    EXPECT_EQ(Player(4).PlayerData().Champion.UsageChallenge, 2);
}

TEST_F(TalkControlsTest, NoChallengeIsSentWithoutTheRight)
{
    // Set before the seat is taken, so the player joins with no challenges left.
    game.Seat(4).Champion.UsageChallenge = 0;
    SitAt(4);
    // Either half of the offer is enough to block the button, which stays visible all the same.
    for (const ChallengeOffer offer : {ChallengeOffer{2, true}, ChallengeOffer{0, false}}) {
        GiveFloor(6, offer);
        EXPECT_TRUE(Button(kChallenge).IsShown());
        EXPECT_FALSE(Button(kChallenge).IsUsable());
    }

    // The offer itself allows a challenge, so the button can be pressed. The player's own empty
    // count then stops it with a toast and no action.
    GiveFloor(6);
    Press(kChallenge);
    EXPECT_EQ(ToastText(), u"به سقف درخواست چالش رسیدی!"_s);
    EXPECT_FALSE(Button(kChallenge).IsUsable());
    EXPECT_THAT(Actions(), IsEmpty());
}

TEST_F(TalkControlsTest, ReactionsNeedAChargeUnlessTheyAreFree)
{
    SitAt(4);
    GiveFloor(6);
    ReActionsPanel& panel = Table().reactions;
    Press(kReactions);

    QStringList entries;
    for (const ReActionEntry& entry : panel.Entries())
        entries << u"%1|%2|%3"_s.arg(entry.title, entry.count).arg(entry.usable);
    // Each entry reads title, count, usable. The first reaction has no charge and is still usable
    // without limit, the third has none and is not, and both lack a title because no champion
    // entry was made for them.
    EXPECT_THAT(entries, ElementsAre("|∞|1", "تشویق|3|1", "|0|0"));

    panel.SendReAction(u"Sitting Angry"_s);
    EXPECT_EQ(ToastText(), u"شارژ ری اکشن کافی نیست!"_s);
    panel.SendReAction(u"Sitting Like"_s);
    // Has charges left but comes straight after a sent reaction, so it is held back.
    panel.SendReAction(u"Sitting Clap"_s);
    EXPECT_THAT(Actions(), ElementsAre("SendReAction(Sitting Like)"));

    Press(kReactions);
    EXPECT_FALSE(panel.IsOpen() || Button(kChallenge).IsUsable());
    // The pause after a reaction covers the reactions and the challenge button and is over by 5 s.
    clock.Advance(5s);
    Press(kReactions);
    EXPECT_TRUE(panel.IsOpen());
    // Together with the 5 s above this completes the 30 s turn.
    clock.Advance(25s);
    EXPECT_FALSE(panel.IsOpen()) << "the turn's end closes it";
}

TEST_F(TalkControlsTest, AnOldReactionDoesNotHideANewerOne)
{
    SitAt(4);
    Event("SendReActionResult", "ReceiveReaction", QStringList{Tag(7), u"Sitting Like"_s});
    clock.Advance(3s);
    Event("SendReActionResult", "ReceiveReaction", QStringList{Tag(7), u"Sitting Clap"_s});
    // Six seconds after the first reaction and three after the second. The first one's end fell
    // between them and must not have blanked the newer; one second later that is gone too.
    clock.Advance(3s);
    EXPECT_EQ(Player(7).Reaction(), "Sitting Clap");
    clock.Advance(1s);
    EXPECT_EQ(Player(7).Reaction(), "");
}

TEST_F(TalkControlsTest, ResultsReachTheAccountOrAToast)
{
    using enum ToastController::Type;
    SitAt(4);
    // Changed after joining, so the new value can reach the player through the event alone.
    account.Coin = 7;
    Event("SendReActionResult", "Successful", account);
    EXPECT_EQ(player.u().Coin, 7);

    const std::tuple<const char*, const char*, ToastController::Type> cases[] = {
        {"SendReActionResult", "Error", LowLevelError},          {"SendReActionResult", "ChargeLow", Warning},
        {"ReportPlayerResult", "Submitted", Successful},         {"ReportPlayerResult", "Duplicate", Warning},
        {"ReportPlayerResult", "CantFindTarget", LowLevelError},
    };
    for (const auto& [event, word, type] : cases) {
        Event(event, word);
        EXPECT_TRUE(services.toasts.IsShowing()) << word;
        EXPECT_EQ(services.toasts.LastType(), type) << word;
        // Lets the toast go, so that the next check cannot pass on an old one.
        clock.Advance(10s);
    }
    // An unknown word is ignored without a toast.
    Event("ReportPlayerResult", "Other");
    EXPECT_EQ(ToastText(), "");
}

} // namespace

TEST_F(TalkControlsTest, AMissingMicrophoneOrSpeakerShowsOnTheButtonAndIsToldOncePerGame)
{
    QStringList toasts;
    QObject::connect(&services.toasts, &ToastController::added, &services.toasts,
                     [&] { toasts << services.toasts.LastMessage().Text(); });
    // The missing device is set before joining, so the game begins without it.
    platform.sound.microphone = false;
    // The test joins by hand instead of through SitAt, so it has to make seat 4 the local player's
    // itself.
    game.Seat(4).Tag = account.Tag;
    Join(JoinKind::Player);
    Event("InitSelfPlayer", game.Seat(4));
    // Not over the role card of the deal, but once it is put away.
    clock.Advance(3s);
    EXPECT_TRUE(Table().roleCard.IsShown());
    EXPECT_THAT(toasts, IsEmpty());
    // Time enough for the role card to go, after which the notice may appear.
    clock.Advance(10s);
    EXPECT_TRUE(Table().game.IsMicMissing());
    EXPECT_FALSE(Table().game.IsSpeakerMissing());
    EXPECT_EQ(Button(kTalk).Caption().Text(), u"بدون میکروفون"_s);
    EXPECT_TRUE(Button(kTalk).Icon().toString().contains(u"mic-off"_s));
    EXPECT_EQ(toasts.filter(u"میکروفون پیدا نشد"_s).size(), 1);

    // A microphone plugged in shows at the next change of state.
    platform.sound.microphone = true;
    // The start of a turn is such a change of state, and it makes the table look at the devices
    // again.
    GiveFloor(4);
    EXPECT_FALSE(Table().game.IsMicMissing());
    EXPECT_EQ(Button(kTalk).Caption().Text(), u"میکروفون"_s);

    platform.sound = {.microphone = false, .speaker = false};
    // Rejoining is still the same game, so the devices are looked at anew but no second notice is
    // given.
    Event(JoinEvent(JoinKind::Rejoin));
    clock.Advance(20s);
    EXPECT_TRUE(Table().game.IsSpeakerMissing());
    // The shorter text matches a notice about either device, so one about the speaker would be
    // counted too.
    EXPECT_EQ(toasts.filter(u"پیدا نشد"_s).size(), 1) << "once a game";
}
