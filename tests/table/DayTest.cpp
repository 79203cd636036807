/*
 * Plays the day's server events against a table and checks what one seated player sees, hears and
 * may press, from talks and challenges through defence and votes to the half-day sleep and the
 * mayor. A test seats the player, feeds events, moves the clock and then compares the board,
 * lights, buttons, voice and actions sent. Reading the spoken lines also empties them, while the
 * actions pile up from one read to the next, so an earlier press still counts in a later check.
 */
#include "PhaseFixture.h"
#include "wire/records/DayEvents.h"

using namespace testing;
using namespace ButtonName;

namespace {

class Day : public PhaseFixture
{
protected:
    // Builds the talking order in the order of the seats given. The default of 0 for the silenced
    // seat matches none of the seats used here, so nobody is silenced.
    QList<Classes::ClassicDayTalker> Order(std::initializer_list<int> seats, int silenced = 0) const
    {
        QList<Classes::ClassicDayTalker> order;
        for (const int seat : seats) {
            Classes::ClassicDayTalker& talker = order.emplace_back();
            talker.Position = seat;
            talker.UserTag = Tag(seat);
            talker.IsSilence = seat == silenced;
        }
        return order;
    }

    // Starts a 30 s talk. The order stays 3, 4, 5 whoever talks, and the viewer's own account gets
    // two challenges, so a disabled challenge button cannot come from having run out of them.
    void Talk(int seat, bool isLast = false, int silenced = 0)
    {
        Classes::ClassicAllowedChallenges own;
        own.UserTag = account.Tag;
        own.AvailableChallenges = 2;
        Event("TalkingTurn", Tag(seat), Order({3, 4, 5}, silenced), QList{own}, Turn(30s), isLast);
    }
};

} // namespace

TEST_F(Day, TheFirstAndLastTalkerAreAnnounced)
{
    SitAt(5);
    // First and last go by place in the list, not by number: 3 opens and 2 closes. The first half
    // is on the board at 3.5 s and the second at 6.5 s.
    Event("IntroductionGoingDay", Order({3, 4, 2}));
    clock.Advance(3500ms);
    EXPECT_EQ(BoardText(), u"سر صحبت  / شماره 3"_s);
    EXPECT_EQ(Table().board.DetailTyped(), Table().board.Detail().Length());
    clock.Advance(3s);
    EXPECT_EQ(BoardText(), u"انتهای صحبت  / شماره 2"_s);
    EXPECT_EQ(Spoken(), u"Talk/Start Number/3 Talk/End Number/2"_s);

    // The first talk waits for the first half, and cuts the second.
    Event("AnnouncementTalkTurns", Tags({4, 3}));
    // The talk arrives while seat 4 is being announced. The microphone is still closed then and
    // open 3 s later, and the words for seat 3 are not said.
    Talk(5);
    EXPECT_FALSE(voice.IsMicOpen());
    clock.Advance(3s);
    EXPECT_EQ(Spoken(), u"Talk/Start Number/4"_s);
    EXPECT_TRUE(voice.IsMicOpen());

    Event("IntroductionGoingDay", Order({}));
    Event("AnnouncementTalkTurns", QStringList{Tag(1), u"stranger"_s});
    EXPECT_EQ(Spoken(), QString());
}

TEST_F(Day, OnlyTheTalkerIsHeardAndOnlyInHisTurn)
{
    SitAt(5);
    Talk(4);
    EXPECT_EQ(BoardText(), u"نوبت صحبت / بازیکن شماره 4"_s);
    EXPECT_TRUE(voice.CanHear(Tag(4)));
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_EQ(ShownWorkerButtons(), (QStringList{kChallenge, kReactions}));
    EXPECT_TRUE(Button(kChallenge).IsUsable());

    // Comes while seat 4 is still talking, so it cuts that talk: 4 sits down and is no longer
    // heard, and the microphone opens for the viewer at once.
    Talk(5);
    EXPECT_EQ(BoardText(), u"نوبت صحبت شماست"_s);
    EXPECT_EQ(Spoken(), QString()) << "a turn that is cut short gets no thanks";
    EXPECT_EQ(Player(4).CurrentPose(), Pose::Sitting);
    EXPECT_FALSE(voice.CanHear(Tag(4)));
    EXPECT_TRUE(voice.IsMicOpen());

    clock.Advance(30s);
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_EQ(Spoken(), u"ThankYou/Next"_s);

    Talk(3, false, 5);
    EXPECT_FALSE(Button(kChallenge).IsUsable()) << "the silenced cannot challenge";
}

TEST_F(Day, AnAcceptedChallengeFollowsEvenTheLastTalk)
{
    SitAt(5);
    // A last talk normally ends in a plain thank-you. The challenge accepted meanwhile means that
    // someone still follows, so the words become the ones for a next turn.
    Talk(4, true);
    Event("AcceptedChallenge", Tag(5));
    clock.Advance(30s);
    EXPECT_EQ(Spoken(), u"ThankYou/Next"_s);

    Event("ChallengeTurn", Tag(5), Turn(10s), true);
    EXPECT_EQ(BoardText(), u"نوبت چالش شماست"_s);
    EXPECT_TRUE(voice.IsMicOpen());
    Press(kSkip);
    EXPECT_EQ(Actions(), QStringList{u"SkipMyTalkTurn"_s});
    clock.Advance(10s);
    EXPECT_EQ(Spoken(), u"ThankYou"_s);

    // One accepted in a turn that was cut short does not carry over.
    Talk(3);
    Event("AcceptedChallenge", Tag(2));
    // Cuts the talk of seat 3 while a challenge is pending. If that survived the cut, this last
    // talk would end in ThankYou/Next.
    Talk(4, true);
    clock.Advance(30s);
    EXPECT_EQ(Spoken(), u"ThankYou"_s);
}

TEST_F(Day, TheEndOfATurnTakesItsButtonsAwayAtOnceWhereASkipFadesThem)
{
    SitAt(5);
    Talk(4);
    clock.Advance(30s);
    EXPECT_THAT(ShownWorkerButtons(), IsEmpty());
    EXPECT_TRUE(Button(kChallenge).GoesAtOnce() && Button(kReactions).GoesAtOnce());

    Talk(5);
    EXPECT_FALSE(Button(kSkip).GoesAtOnce()) << "a showing fades in again";
    // The tap fades both buttons. When the turn runs out 30 s later, its own removal of the
    // buttons must not turn that fade into an instant one.
    Press(kSkip);
    clock.Advance(30s);
    EXPECT_THAT(ShownWorkerButtons(), IsEmpty());
    EXPECT_FALSE(Button(kTalk).GoesAtOnce() || Button(kSkip).GoesAtOnce()) << "the turn's end leaves a fade alone";
}

TEST_F(Day, ADefenceOpensAfterItsCallAndEndsEarlyUnlessItIsTheLast)
{
    SitAt(5);
    Event("DefenseTurn", Tag(5), Turn(20s), false, false);
    EXPECT_TRUE(Table().icons.IsLit(PhaseIcon::Defence));
    EXPECT_FALSE(voice.IsMicOpen());
    // With both flags false the 20 s turn closes after 18 s: the microphone is open at 17.9 s and
    // shut 100 ms later.
    clock.Advance(17900ms);
    EXPECT_TRUE(voice.IsMicOpen());
    clock.Advance(100ms);
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_EQ(Spoken(), u"Number/5 Please/Defend ThankYou"_s);

    Event("DefenseTurn", Tag(2), Turn(20s), true, true);
    EXPECT_EQ(Player(2).CurrentPose(), Pose::Standing);
    EXPECT_EQ(Spoken(), QString());
    EXPECT_THAT(ShownWorkerButtons(), IsEmpty());
    // Both flags are set for this turn, and the defender is still heard at 19.9 s, past the 18 s
    // at which the turn before had closed.
    clock.Advance(19900ms);
    EXPECT_TRUE(voice.CanHear(Tag(2)));

    // Cut short during the call, it never opens the microphone.
    Event("DefenseTurn", Tag(5), Turn(20s), true, false);
    Event("AnnouncementNoOneDefend");
    // Looks every half second for 3 s, since one long step would show just the final state and
    // miss a microphone that opened for a moment.
    for (int step = 0; step < 6; ++step) {
        clock.Advance(500ms);
        EXPECT_FALSE(voice.IsMicOpen());
    }
    EXPECT_EQ(Player(5).CurrentPose(), Pose::Sitting);
    EXPECT_EQ(BoardText(), u"کسی به دفاعیه نرفت"_s);
}

TEST_F(Day, AVoteIsSentOnceAndNeverByTheAccusedOrTheDead)
{
    SitAt(5);
    Event("FirstVotingFor", Tag(2), Turn(6s));
    clock.Advance(1s);
    EXPECT_EQ(Player(2).CurrentPose(), Pose::Standing);
    // The second press lands on a button that is already used, and must not add a second entry to
    // the actions.
    Press(kVote);
    Press(kVote);
    EXPECT_EQ(Actions(), QStringList{u"FirstVotingToPlayer(P2)"_s});
    EXPECT_EQ(Player(5).Reaction(), QString());
    Event("AnnouncementPlayerVoted", Tag(5));
    EXPECT_EQ(Player(5).Reaction(), u"Sitting ItsMe"_s);

    // Arrives 1 s into a 6 s vote. The former accused sits down at once, and the button works
    // again although it was pressed in the vote before.
    Event("FirstVotingFor", Tag(3), Turn(6s));
    EXPECT_EQ(Player(2).CurrentPose(), Pose::Sitting);
    clock.Advance(1s);
    EXPECT_TRUE(Button(kVote).IsUsable());
    clock.Advance(5s);
    EXPECT_FALSE(Button(kVote).IsShown());

    // The viewer is now the accused himself, so no button comes, even after twice the time that
    // sufficed above.
    Event("FirstVotingFor", Tag(5), Turn(6s));
    clock.Advance(2s);
    EXPECT_FALSE(Button(kVote).IsShown());

    Player(5).SetDead(true);
    Event("FirstVotingFor", Tag(6), Turn(6s));
    clock.Advance(2s);
    EXPECT_FALSE(Button(kVote).IsShown());
}

TEST_F(Day, AVoteFadesItsButtonAwayAtTheTapAndMarksNothingUntilTheServerTellsOfIt)
{
    SitAt(5);
    Event("FirstVotingFor", Tag(2), Turn(6s));
    clock.Advance(1s);
    Press(kVote);
    Press(kVote);
    EXPECT_FALSE(Button(kVote).IsShown());
    EXPECT_EQ(Button(kVote).FadeTime(), 500ms);
    EXPECT_FALSE(Seat(5).HasVoted()) << "the client marks no vote by itself";
    EXPECT_EQ(Actions(), QStringList{u"FirstVotingToPlayer(P2)"_s});

    // The next vote starts afresh.
    clock.Advance(5s);
    Event("FirstVotingFor", Tag(3), Turn(6s));
    clock.Advance(1s);
    EXPECT_TRUE(Button(kVote).IsUsable());
    EXPECT_EQ(Button(kVote).Caption().Text(), u"رأی میدم"_s);
    clock.Advance(5s);
    EXPECT_FALSE(Button(kVote).IsShown());
    EXPECT_EQ(Button(kVote).FadeTime(), 500ms) << "time run out fades it too";
    // The list still holds just the vote for seat 2: letting the time for seat 3 run out sends
    // nothing.
    EXPECT_EQ(Actions(), QStringList{u"FirstVotingToPlayer(P2)"_s});
}

TEST_F(Day, EachVoteAnnouncedRaisesAHandForAWhileAndMarksTheSeatUntilTheCountIsTold)
{
    SitAt(5);
    Event("FirstVotingFor", Tag(2), Turn(8s));
    clock.Advance(1s);
    Event("AnnouncementPlayerVoted", Tag(3));
    // Seat 3 raises its hand at 1 s and seat 6 at 4 s. Both are up at 4 s and the first is down at
    // 6 s, so a hand stays up for more than three seconds and at most five.
    clock.Advance(3s);
    Event("AnnouncementPlayerVoted", Tag(6));
    EXPECT_EQ(Player(3).Reaction(), u"Sitting ItsMe"_s);
    EXPECT_EQ(Player(6).Reaction(), u"Sitting ItsMe"_s);

    // The first hand is down before the turn ends; both seats still show the vote when the count is read.
    clock.Advance(2s);
    EXPECT_EQ(Player(3).Reaction(), QString());
    // Now at 9 s, past the 8 s turn, so the marks have outlived both the turn and the hand of seat
    // 3. They are gone 3 s after the count.
    clock.Advance(3s);
    Event("CountingFirstVote", 2, "Safe", Tag(2));
    EXPECT_EQ(BoardText(), u"2 رأی"_s);
    EXPECT_TRUE(Seat(3).HasVoted());
    EXPECT_TRUE(Seat(6).HasVoted());
    EXPECT_FALSE(Seat(4).HasVoted());
    clock.Advance(3s);
    EXPECT_FALSE(Seat(3).HasVoted());
    EXPECT_FALSE(Seat(6).HasVoted());

    // A mark that no count took away is gone when the next vote starts.
    Event("AnnouncementPlayerVoted", Tag(4));
    Event("FirstVotingFor", Tag(3), Turn(8s));
    clock.Advance(3s);
    EXPECT_FALSE(Seat(4).HasVoted());
}

TEST_F(Day, TheCountOrARedCarpetSendsAPlayerToTheDefence)
{
    SitAt(5);
    Event("CountingFirstVote", 1, "Safe", Tag(1));
    // Sent at the same moment as the first count, yet both are spoken, one after the other.
    Event("CountingFirstVote", 6, "NeedDefend", Tag(2));
    clock.Advance(2s);
    EXPECT_EQ(Spoken(), u"Vote/1 ThankYou Vote/6 Vote/Going/Defend"_s);
    EXPECT_EQ(BoardText(), u"6 رأی / شماره 2 میره به دفاع"_s);

    // Shown by hand, so that there is a button for the day card to take away.
    Button(kLastCard).Show();
    Event("AnnouncementDayCard", "GreenPath", Tag(3));
    EXPECT_EQ(ToastText(), u"مسیر سبز : بازیکن شماره 3 تحت هیچ شرایطی به دفاعیه نمیره"_s);
    EXPECT_FALSE(Button(kLastCard).IsShown());
    Event("AnnouncementDayCard", "RedCarpet", Tag(4));
    // Seat 2 comes from the count and seat 4 from the red carpet. Seat 3, named by the green path,
    // has to be absent.
    EXPECT_EQ(SeatsThat(&ClassicSeatCtr::HasDefence), (QList{2, 4}));
}

TEST_F(Day, TheExitVoteKeepsOrRemovesTheDefender)
{
    SitAt(5);
    Seat(2).SetDefence(true);
    Event("SecondVotingInDay", Tag(2), Turn(8s));
    clock.Advance(500ms);
    EXPECT_EQ(Table().board.Title().Text(), u"میریم برای رأی خروج"_s);
    EXPECT_LT(Table().board.TitleTyped(), Table().board.Title().Length()) << "typed in over two seconds";
    clock.Advance(1500ms);
    Press(kVote);
    // 0.5 + 1.5 + 6 = 8 s, the whole turn. The defender still stands then, and sits down when the
    // count has kept him in the game.
    clock.Advance(6s);
    EXPECT_EQ(Actions(), QStringList{u"SecondVotingToPlayerInDay(P2)"_s});
    EXPECT_EQ(Spoken(), u"Vote/Going Vote/For Number/2"_s);
    EXPECT_EQ(Player(2).CurrentPose(), Pose::Standing);

    Event("CountingSecondVoteInDay", 3, "ReadyToGoingNight", Tag(2), 0);
    clock.Advance(1s);
    EXPECT_EQ(BoardText(), u"بازیکن شماره 2 / از بازی خارج نمیشه"_s);
    EXPECT_EQ(Player(2).CurrentPose(), Pose::Sitting);
    EXPECT_FALSE(Seat(2).HasDefence());

    // A last card is to be chosen first, so the timer runs while seat 3 is still alive.
    Event("CountingSecondVoteInDay", 6, "SelectLastCard", Tag(3), 4, Turn(10s));
    clock.Advance(2s);
    EXPECT_TRUE(Table().timer.IsRunning());
    EXPECT_TRUE(Player(3).IsAlive());

    // The night that follows does not cut the death short.
    Event("CountingSecondVoteInDay", 6, "Dc", Tag(4), 0);
    Event("GoingNight");
    clock.Advance(12s);
    EXPECT_TRUE(Player(4).IsShownDead());
}

TEST_F(Day, TheHalfDaySleepHoldsASilentVoteAmongTheListed)
{
    game.dayNumber = 2;
    SitAt(5);
    // Opens the viewer's microphone, so that finding it closed later shows the sleep at work.
    Talk(5);
    Event("GoingHalfDaySleep");
    clock.Advance(1s);
    EXPECT_TRUE(Table().lights.IsNight());
    EXPECT_EQ(Table().lights.Status(), u"خواب نیم روزی"_s);

    // The list holds 1 and 4 but not the viewer in 5, so he sees seat 2 lit and gets no button.
    // The next vote lists him.
    Event("SecondVotingInNight", Tag(2), Tags({1, 4}), Turn(6s));
    clock.Advance(1s);
    EXPECT_EQ(LitSeats(), QList{2});
    EXPECT_FALSE(Button(kVote).IsShown());

    Event("SecondVotingInNight", Tag(3), Tags({1, 5}), Turn(6s));
    clock.Advance(1s);
    EXPECT_EQ(LitSeats(), QList{3});
    Press(kVote);
    EXPECT_EQ(Actions(), QStringList{u"SecondVotingToPlayerInNight(P3)"_s});
    // No server event was needed for this hand: unlike in the day vote, the tap itself raises it.
    EXPECT_EQ(Player(5).Reaction(), u"Sitting ItsMe"_s);
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_FALSE(voice.IsSpeakerOpen());

    Event("EndHalfDaySleep");
    clock.Advance(1s);
    EXPECT_THAT(LitSeats(), IsEmpty());
    EXPECT_EQ(Table().lights.Status(), u"روز دوم"_s);

    // Drops what was spoken so far, so that the check at the end sees the counts alone.
    Forget();
    // Each entry is a seat and its votes. The one that is no pair is passed over, and 4,0 is left
    // unsaid because it has no votes, which leaves seats 2 and 3.
    Event("CountingSecondVoteInNight", QStringList{u"2,4"_s, u"nonsense"_s, u"3,1"_s, u"4,0"_s});
    clock.Advance(2500ms);
    EXPECT_EQ(BoardText(), u"بازیکن شماره 3 / 1 رأی"_s);
    Event("SkipNight", 3);
    clock.Advance(5s);
    EXPECT_EQ(Spoken(), u"Number/2 Vote/4 Number/3 Vote/1"_s);
    EXPECT_EQ(Table().lights.Status(), u"روز سوم"_s);
}

TEST_F(Day, TheMayorHasThreeAnswers)
{
    SitAt(7);
    SeatPicker& picker = Picker("mayor");
    for (const QString& button : {u"confirm"_s, u"cancelVoting"_s, u"decline"_s}) {
        // Each round opens the panel again without moving the clock. The stranger has no seat and
        // drops out of the choice, leaving 2 and 9.
        Event("WakingUpMayor", Tag(7), false, Tags({2, 9}) << u"stranger"_s, Turn(15s), true);
        EXPECT_EQ(picker.Seats(), (QList{2, 9}));
        EXPECT_EQ(LitSeats(), QList{7});
        // Seat 9 is picked in every round, but only the confirm button sends it along.
        picker.PickSeat(9);
        picker.Press(button);
    }
    EXPECT_EQ(Actions().join(u' '), u"EventMayorWantKickPlayer(P9) EventMayorWantCancelVoting EventMayorDoNothing"_s);
    EXPECT_TRUE(Table().lights.IsNight());

    Seat(2).SetDefence(true);
    Event("MayorWork", "MayorSelectedExitVote", Tag(9));
    clock.Advance(1s);
    EXPECT_EQ(BoardText(), u"رأی خروج مستقیم / به شماره 9"_s);
    EXPECT_FALSE(Seat(2).HasDefence());
    Event("MayorWork", "MayorCanceled");
    Event("MayorWorkDone");
    EXPECT_EQ(Spoken(), u"Mayor/Voting/Exit Number/9 Mayor/Voting/Canceled ThankYou"_s);
}

TEST_F(Day, AMayorWhoIsAccusedOrDeadGetsNoPanel)
{
    SitAt(7);
    Event("WakingUpMayor", Tag(7), true, Tags({7, 9}), Turn(15s), false);
    clock.Advance(1s);
    EXPECT_EQ(Spoken(), u"Mayor/WakeUp"_s);
    EXPECT_EQ(Table().serverReAct.Sign(), Answers::TableSign::HandCuff);
    EXPECT_FALSE(Picker("mayor").IsOpen());

    // Death alone is enough: the flags and the seats are those that opened the panel in the test
    // above, yet a toast comes instead.
    Player(7).SetDead(true);
    Event("WakingUpMayor", Tag(7), false, Tags({2, 9}), Turn(15s), true);
    EXPECT_EQ(ToastText(), u"طبیعی جلوه بدیم، مثلا زنده ای :)"_s);
    EXPECT_FALSE(Picker("mayor").IsOpen());
}

TEST_F(Day, TheMayorsSeatIsLitForOthersOnlyOnceHisTimeIsUpAndUntilHeIsThanked)
{
    SitAt(5);
    Event("WakingUpMayor", Tag(7), false, Tags({2, 9}), Turn(15s), true);
    EXPECT_EQ(BoardText(), u"نوبت شهردار / در انتظار تصمیم شهردار"_s);
    EXPECT_FALSE(Picker("mayor").IsOpen());
    EXPECT_THAT(LitSeats(), IsEmpty());
    // One second past the 15 s turn. Until then the board tells of the mayor's turn without
    // showing the others which seat is his.
    clock.Advance(16s);
    EXPECT_EQ(LitSeats(), QList{7});
    Event("MayorWorkDone");
    EXPECT_THAT(LitSeats(), IsEmpty());

    // A turn that names nobody at the table lights nothing.
    Event("WakingUpMayor", u""_s, false, Tags({2, 9}), Turn(15s), true);
    Event("MayorWork", "MayorCanceled");
    EXPECT_THAT(LitSeats(), IsEmpty());
}
