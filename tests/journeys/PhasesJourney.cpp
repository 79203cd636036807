/*
 * Plays table phases to the client as scripted server events and checks both what it shows and
 * which action it sends back. Each test sits the player down first, since events address him by
 * seat and tag, then alternates between sending an event, tapping the panel it opens and waiting
 * for the answer. The three tests cover a day with its votes, the mafia's nights, and the
 * citizens' night with the morning after.
 */
#include "support/TableJourney.h"
#include "table/panels/SeatPicker.h"
#include "wire/records/DayEvents.h"

namespace {

/// The script hands the one player every role's turn, which no real game would.
class PhasesJourney : public TableJourney
{
protected:
    void Shot(const QString& name)
    {
        // Until the board has typed its lines.
        gamer.Pass(3s);
        gamer.Shot(u"phase-"_s + name);
    }

    /// Taps the seat, takes the picture, confirms, and expects the server to get `action` with `answer`.
    void Pick(const QString& picker, int seat, const QString& action, const QString& answer = {})
    {
        gamer.Tap(u"%1.seat%2"_s.arg(picker).arg(seat));
        Shot(picker);
        gamer.Tap(picker + u".confirm"_s);
        // Without an explicit answer the seat number is expected: picking seat 3 as the detective
        // must send "3". The mayor's picker answers with a player's tag, so that call passes one.
        EXPECT_EQ(WaitForAction(action), QStringList{answer.isEmpty() ? QString::number(seat) : answer});
        gamer.WaitUntilGone(picker);
    }

    // Both ends are included: Seats(4, 10) gives the seven numbers from 4 to 10. The last must not
    // lie more than one below the first, or the size would be negative.
    QList<int> Seats(int first, int last) const
    {
        QList<int> seats(last - first + 1);
        std::iota(seats.begin(), seats.end(), first);
        return seats;
    }
};

} // namespace

TEST_F(PhasesJourney, ADayOfTalkAndVotes)
{
    // Nothing is sent without one, and both the microphone button and the own seat say so.
    gamer.platform.sound.microphone = false;
    SitAt(7);
    const QList<Classes::ClassicDayTalker> noOrder;
    Event("TalkingTurn", Tag(7), noOrder, noOrder, Turn(30s), true);
    Shot(u"talk"_s);
    gamer.Tap(u"skipButton"_s);
    WaitForAction(u"SkipMyTalkTurn"_s);

    Event("FirstVotingFor", Tag(2), Turn(60s));
    gamer.WaitFor(u"voteButton"_s);
    gamer.Pass(2s);
    // Other players' votes come in before the player casts his own, so the first picture shows a
    // vote under way.
    for (const int voter : {1, 4, 9})
        Event("AnnouncementPlayerVoted", Tag(voter));
    gamer.Shot(u"phase-vote"_s);
    gamer.Tap(u"voteButton"_s);
    EXPECT_EQ(WaitForAction(u"FirstVotingToPlayer"_s), QStringList{Tag(2)});
    gamer.Pass(1s);
    gamer.Shot(u"phase-vote-given"_s);

    Event("CountingFirstVote", 6, "NeedDefend", Tag(2));
    // Half way through the second line, which is uncovered whole from the right.
    gamer.Pass(1500ms);
    gamer.Shot(u"phase-board-reveal"_s);
    Event("DefenseTurn", Tag(2), Turn(30s), true, false);
    gamer.Pass(3s);
    Shot(u"defence"_s);

    Event("GoingHalfDaySleep");
    Event("SecondVotingInNight", Tag(2), QStringList{Tag(7)}, Turn(60s));
    gamer.WaitFor(u"voteButton"_s);
    Shot(u"half-day-vote"_s);

    Event("WakingUpMayor", Tag(7), false, QStringList{Tag(2), Tag(9)}, Turn(60s), true);
    Pick(u"mayor"_s, 2, u"EventMayorWantKickPlayer"_s, Tag(2));
    Event("EndHalfDaySleep");
    Event("CountingSecondVoteInDay", 6, "Dc", Tag(2), 0);
    gamer.WaitForText(u"اعدام شد"_s);
    gamer.Pass(2s);
    Shot(u"execution"_s);
}

TEST_F(PhasesJourney, TheMafiasNights)
{
    SitAt(2);
    gamer.voice.Seat({Tag(1), Tag(3)});
    Event("IntroductionNight", Turn(30s));
    Event("IntroductionNight/GodFatherHandUp");
    gamer.WaitForText(u"معرفی پدرخوانده"_s);
    Shot(u"introduction"_s);

    // The player sits at 2, so the shooter decides his part. With 1 he can only suggest, and his
    // choice goes out as MafiaTeamSelectSuggest; with 2 he fires, and it goes out as
    // GodFatherSelectShotTarget. Seats 1 to 3 are the team and 4 to 10 the targets.
    const auto mafiaTurn = [this](int shooter) {
        Standin::Peer& peer = PeerOf(gamer);
        const QStringList briefing{peer.GameRoom(u"True"_s),
                                   peer.GameRoom(Tag(shooter)),
                                   peer.GameRoom(QStringList{Tag(1), Tag(2), Tag(3)}),
                                   peer.GameRoom(Seats(4, 10)),
                                   peer.GameRoom(Tag(2)),
                                   peer.GameRoom(Seats(1, 3))};
        Event("MafiaTurn", briefing, Turn(90s), false);
    };
    mafiaTurn(1);
    gamer.Tap(u"godFather.seat5"_s);
    // The shooter aims at 8 while the player has 5 chosen. The answer expected below is still 5,
    // so another's aim must not replace his own choice.
    Event("GodFatherAimed", Tag(1), Tag(8));
    Shot(u"suggestion"_s);
    EXPECT_TRUE(gamer.voice.IsMicOpen());
    gamer.Tap(u"godFather.microphone"_s);
    EXPECT_FALSE(gamer.voice.IsMicOpen());
    gamer.Tap(u"godFather.confirm"_s);
    EXPECT_EQ(WaitForAction(u"MafiaTeamSelectSuggest"_s), QStringList{u"5"_s});

    mafiaTurn(2);
    // A press while the crosshair travels is kept, and the shot goes when it arrives.
    gamer.Tap(u"godFather.seat6"_s);
    gamer.Pass(900ms);
    gamer.Shot(u"phase-aiming"_s);
    gamer.Tap(u"godFather.confirm"_s);
    gamer.Shot(u"phase-aim-kept"_s);
    EXPECT_EQ(WaitForAction(u"GodFatherSelectShotTarget"_s), QStringList{u"6"_s});
    gamer.WaitUntilGone(u"godFather"_s);
    Event("GodFatherSelectedTarget", Tag(2), Tag(6));
    gamer.Pass(1500ms);
    gamer.Shot(u"phase-shot"_s);
    gamer.Pass(40s);
    Pick(u"mafiaDoctor"_s, 3, u"EventMafiaDrTreat"_s);
}

TEST_F(PhasesJourney, TheCitizensNightAndTheMorningAfter)
{
    // The twelve-player game has to replace the default before he sits down, and its roles are
    // used again for the death report and the guess.
    game = SampleGame(12);
    SitAt(5);
    const QString self = Tag(5);
    Event("GoingNight");

    Event("CitizenDoctorTurn", self, Seats(1, 12), Turn(60s));
    Pick(u"citizenDoctor"_s, 12, u"EventCitizenDrTreat"_s);
    Event("CitizenDrSelectedTarget", Tag(12));

    // Joining the two ranges leaves out seat 5, the player's own, so nine seats are offered.
    Event("DetectiveTurn", self, Seats(1, 4) + Seats(6, 10), Turn(60s));
    Pick(u"detective"_s, 3, u"EventDetectiveQuery"_s);
    Event("DetectiveWorkDone", Tag(3), "Positive");
    Shot(u"inquiry-answer"_s);
    gamer.ExpectClear(u"toast"_s, {u"serverReAct"_s});
    gamer.Pass(3s);

    Event("ProfessionalTurn", self, Seats(6, 12), Turn(60s));
    gamer.WaitForText(u"شلیک نمی کنم ("_s);
    Pick(u"professional"_s, 9, u"ProfessionalSelectShotTarget"_s);
    Table().cross.Clear();

    Event("PsychiatristTurn", self, Seats(1, 4), 2, Turn(60s));
    Pick(u"psychiatrist"_s, 1, u"EventPsychiatristTreat"_s);

    Event("DieHardTurn", self, 2, Turn(60s));
    Shot(u"dieHard"_s);
    gamer.Tap(u"dieHard.decline"_s);
    WaitForAction(u"EventDieHardRejectReport"_s);

    Event("GoingNextDay", 2);
    gamer.WaitForText(u"اعلام وقایع شب"_s);
    Event("AnnounceDeads", 2, QStringList{Tag(3), Tag(9)});
    gamer.Pass(12s);
    Shot(u"morning"_s);

    Event("AnnounceDieHardWork", true, 4, QList{game.roles[0], game.roles[4], game.roles[6], game.roles[7]});
    // The report opens and goes away by itself. Opened again by its button, it is closed by a tap.
    gamer.WaitFor(u"deathReport"_s);
    gamer.WaitUntilGone(u"deathReport"_s);
    gamer.Tap(u"deathReportButton"_s);
    Shot(u"death-report"_s);
    gamer.Tap(u"deathReport.close"_s);
    gamer.WaitUntilGone(u"deathReport"_s);

    // No event opens this picker: the test describes it and shows it directly. The description
    // lets seats 1 to 8 be chosen, takes its options from the game's roles, and has a button that
    // sends seat and option together.
    PickerDescription guess = RolePicker(u"Nato"_s, u"شماره و نقش یک بازیکن رو انتخاب کن"_s, Seats(1, 8), {});
    guess.options = PickerOption::FromRoles(game.roles);
    guess.buttons = {{.action = u"Guess"_s, .sends = PickerButton::Sends::SeatAndOption}};
    SeatPicker::Named(Table(), u"godFather"_s).Show(guess);
    gamer.Tap(u"godFather.option4"_s);
    gamer.Tap(u"godFather.seat2"_s);
    Shot(u"role-guess"_s);
    gamer.Tap(u"godFather.confirm"_s);
    // The seat comes first in the answer although the option was tapped first, and option4 stands
    // for the role at index 4. The extra parentheses keep the macro from splitting its argument at
    // the comma inside the braces.
    EXPECT_EQ(WaitForAction(u"Guess"_s), (QStringList{u"2"_s, game.roles[4].NameEn}));
}
