/*
 * Checks the night from the first meeting of the mafia to the results of the roles' turns. A test
 * seats the viewer, sends the server's event and reads what that seat is shown: lit seats,
 * pickers, microphone, toasts and cross. The same event must look different to its holder, a
 * teammate, an outsider and a dead player, so the seat and who is alive matter as much as the
 * event. Answers go out through the pickers and are read back as recorded actions, often only
 * after the clock has moved.
 */
#include "PhaseFixture.h"
#include "table/steps/SeatSteps.h"
#include "ui/feedback/ToastController.h"

using namespace testing;

namespace {

class Night : public PhaseFixture
{
protected:
    /// Seat 1 shoots, and seat 2 is the doctor.
    void MafiaTurn(bool hasShot = true, bool isResent = false, const QList<int>& patients = {1, 2, 3})
    {
        // The order is fixed: whether there is a shot, the shooter, the team, the seats to shoot
        // at, the doctor, and the seats he may save.
        const QStringList briefing{GameRoom(hasShot ? "True" : "False"),
                                   GameRoom(Tag(1)),
                                   GameRoom(Tags({1, 2, 3})),
                                   GameRoom(QList{4, 5, 6}),
                                   GameRoom(Tag(2)),
                                   GameRoom(patients)};
        Event("MafiaTurn", briefing, Turn(25s), isResent);
    }

    void IntroduceTheMafia()
    {
        Event("IntroductionNight", Turn(30s));
        Event("IntroductionNight/GodFatherHandUp");
        Event("IntroductionNight/DrLecterHandUp");
        // Five seconds are enough for the godfather's sign but not for the doctor's, and the first
        // test relies on both.
        clock.Advance(5s);
    }

    SeatPicker& Shot() const { return Picker("godFather"); }
    SeatPicker& Save() const { return Picker("mafiaDoctor"); }
};

} // namespace

TEST_F(Night, TheMafiaMeetInTheFirstNight)
{
    SitAt(3);
    IntroduceTheMafia();
    EXPECT_EQ(Table().lights.Status(), u"شب معارفه"_s);
    EXPECT_EQ(BoardText(), u"شب معارفه / معرفی پدرخوانده"_s);
    EXPECT_EQ(LitSeats(), (QList{1, 2, 3}));
    EXPECT_EQ(Player(1).Reaction(), u"Sitting ItsMe"_s);
    EXPECT_EQ(Player(2).Reaction(), QString());
    EXPECT_TRUE(Table().timer.IsRunning());
    EXPECT_FALSE(voice.IsMicOpen());

    Event("IntroductionNightEnd");
    // The doctor has made his sign by the 4 s mark, and 3 s more bring the closing words and the
    // first day.
    clock.Advance(4s);
    EXPECT_EQ(Player(2).Reaction(), u"Sitting ItsMe"_s);
    clock.Advance(3s);
    EXPECT_EQ(Spoken(),
              u"EyeClose/Introduction Mafia/WakeUp GodFather/HandUp ThankYou MafiaDoctor/HandUp ThankYou ItsDay"_s);
    EXPECT_EQ(Table().lights.Status(), u"روز اول"_s);
    EXPECT_THAT(LitSeats(), IsEmpty());
    EXPECT_TRUE(Player(1).IsTeammate());
}

TEST_F(Night, ACitizenSeesNothingOfThemWhateverTheSeatsSay)
{
    SitAt(5);
    // The role is written into the seat on purpose: the viewer's own side, not what a seat says,
    // must decide what he sees.
    Player(1).SetRole(u"Mafia"_s, u"GodFather"_s);
    IntroduceTheMafia();
    EXPECT_THAT(LitSeats(), IsEmpty());
    EXPECT_EQ(Player(1).Reaction(), QString());
    EXPECT_FALSE(Player(1).IsTeammate());
}

TEST_F(Night, NightfallSilencesTheTableAndOnlyTheFirstWaitPulses)
{
    game.dayNumber = 3;
    SitAt(5);
    Seat(2).SetSilence(true);
    Event("ChallengeTurn", Tag(5), Turn(30s), true);
    Event("GoingNight");
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_FALSE(Seat(2).HasSilence());

    Event("NightPhase", Turn(10s));
    clock.Advance(9s);
    EXPECT_EQ(Table().lights.Status(), u"شب سوم"_s);
    EXPECT_EQ(BoardText(), u"فاز شب / لطفا منتظر بمانید"_s);
    EXPECT_TRUE(Table().timer.IsPulsing());

    Table().cross.Show();
    Event("FinishingNightPhase", Turn(10s));
    clock.Advance(9s);
    EXPECT_TRUE(Table().timer.IsRunning());
    EXPECT_FALSE(Table().timer.IsPulsing());
    EXPECT_FALSE(Table().cross.IsShown());
}

TEST_F(Night, EachRoleAnswersThroughItsOwnPicker)
{
    SitAt(5);
    const QList seats{2, 5, 9};
    const QString self = Tag(5);
    // Long enough that no turn runs out in the 7 s each row takes.
    const auto time = Turn(10min);
    const PlainEvent professional("ProfessionalTurn", self, seats, time);
    const PlainEvent psychiatrist("PsychiatristTurn", self, seats, 2, time);
    const PlainEvent dieHard("DieHardTurn", self, 1, time);
    const struct
    {
        PlainEvent turn;
        const char* picker;
        QString button;
        QString action;
    } cases[] = {
        {PlainEvent("CitizenDoctorTurn", self, seats, time), "citizenDoctor", u"confirm"_s,
         u"EventCitizenDrTreat(9)"_s},
        {PlainEvent("DetectiveTurn", self, seats, time), "detective", u"confirm"_s, u"EventDetectiveQuery(9)"_s},
        {professional, "professional", u"confirm"_s, u"ProfessionalSelectShotTarget(9)"_s},
        {professional, "professional", u"decline"_s, u"ProfessionalCancelShot"_s},
        {psychiatrist, "psychiatrist", u"confirm"_s, u"EventPsychiatristTreat(9)"_s},
        {psychiatrist, "psychiatrist", u"decline"_s, u"EventPsychiatristDoNothing"_s},
        {dieHard, "dieHard", u"confirm"_s, u"EventDieHardAcceptReport"_s},
        {dieHard, "dieHard", u"decline"_s, u"EventDieHardRejectReport"_s},
    };

    for (const auto& [turn, name, button, action] : cases) {
        Forget();
        Event(turn);
        EXPECT_EQ(LitSeats(), QList{5});
        // The die-hard's turn lists no seats; the pick is made all the same and must not show up
        // in his answer.
        Picker(name).PickSeat(9);
        clock.Advance(6s);
        Picker(name).Press(button);
        clock.Advance(1s);
        EXPECT_EQ(Actions(), QStringList{action});
        EXPECT_FALSE(voice.IsMicOpen());
    }
}

TEST_F(Night, ARolesTurnIsForItsLivingHolderAndEndsWithoutAnAnswer)
{
    SitAt(4);
    SeatPicker& picker = Picker("citizenDoctor");
    Event("CitizenDoctorTurn", Tag(4), QList{3, 4}, Turn(10s));
    EXPECT_EQ(ToastText(), u"خودت رو یکبار و دیگران رو هر چندبار می تونی نجات بدی"_s);
    // The list of patients decides the advice: with seat 4, his own, he may save himself once;
    // without it, only others.
    Event("CitizenDoctorTurn", Tag(4), QList{3, 5}, Turn(10s));
    EXPECT_EQ(ToastText(), u"هر کسی به غیر از خودت رو میتونی نجات بدی"_s);
    picker.PickSeat(3);
    // A seat picked but not confirmed is not sent when the time is up.
    clock.Advance(10s);
    EXPECT_FALSE(picker.IsOpen());
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_THAT(LitSeats(), IsEmpty());

    Player(4).SetDead(true);
    // Someone else's turn, then his own while he is dead: both bring the board text but no picker,
    // light or toast.
    for (const int holder : {6, 4}) {
        Event("CitizenDoctorTurn", Tag(holder), QList{3, 5}, Turn(10s));
        EXPECT_EQ(BoardText(), u"نوبت دکتر شهروند / کی رو نجات میدی؟"_s);
        EXPECT_FALSE(picker.IsOpen());
        EXPECT_THAT(LitSeats(), IsEmpty());
        EXPECT_EQ(ToastText(), QString());
    }
}

TEST_F(Night, ResultsShowBesideTheRunningTurn)
{
    using enum ToastController::Type;
    SitAt(5);
    Event("DetectiveTurn", Tag(5), QList{2, 3}, Turn(60s));
    Event("DetectiveWorkDone", Tag(2), "Positive");
    EXPECT_EQ(ToastText(), u"استعلام بازیکن شماره 2 مثبته"_s);
    EXPECT_EQ(services.toasts.LastType(), Successful);
    EXPECT_EQ(BoardText(), u"متشکرم! / در انتظار پایان شب"_s);
    EXPECT_FALSE(Picker("detective").IsOpen());
    EXPECT_THAT(LitSeats(), IsEmpty());
    EXPECT_TRUE(Table().timer.IsRunning());
    Event("DetectiveWorkDone", Tag(3), "Negative");
    EXPECT_EQ(ToastText(), u"استعلام بازیکن شماره 3 منفیه"_s);
    EXPECT_EQ(services.toasts.LastType(), LowLevelError);
    EXPECT_EQ(Table().serverReAct.Sign(), Answers::TableSign::Negative);

    Event("CitizenDrSelectedTarget", Tag(6));
    Event("PsychiatristWorkDone", false);
    Event("PsychiatristWorkDone", true, Tag(7));
    // Of the five results sent here, only the three that report something done make a sound; this
    // refusal leaves the gun holstered.
    Event("ProfessionalWorkDone", false);
    EXPECT_EQ(Player(5).GunState(), ClassicPlayerCtr::Gun::Holstered);
    Event("ProfessionalWorkDone", true, Tag(1));
    clock.Advance(14s);
    EXPECT_EQ(sounds.join(u','), u"DoctorSpell,Lecter Spell,Pistol Shot"_s);
    EXPECT_EQ(Seat(6).Effects(), QStringList{SeatEffect::kCitizenDoctor});
    EXPECT_EQ(Seat(7).Effects(), QStringList{SeatEffect::kPsychiatrist});
}

TEST_F(Night, TheLivingMafiaTalkAndAllLightsGoOutAfterwards)
{
    SitAt(3);
    Event("GoingNight");
    Player(2).SetDead(true);
    MafiaTurn();
    EXPECT_TRUE(voice.IsMicOpen());
    EXPECT_TRUE(voice.CanHear(Tag(1)));
    EXPECT_FALSE(voice.CanHear(Tag(2)));
    EXPECT_FALSE(voice.CanHear(Tag(4)));
    EXPECT_EQ(LitSeats(), (QList{1, 3}));

    Shot().PickSeat(5);
    Shot().Press(u"confirm"_s);
    // Seat 3 is not the shooter, so his confirm sends only a suggestion.
    EXPECT_EQ(Actions(), QStringList{u"MafiaTeamSelectSuggest(5)"_s});
    Event("GodFatherAimed", Tag(1), Tag(6));
    EXPECT_EQ(Table().cross.Target(), &Seat(6));

    // The shooter dies between the turn and its end, so the clearing cannot go by who is alive
    // now; his light and speaker must go out as well.
    Player(1).SetDead(true);
    Event("NightPhase", Turn(10s));
    EXPECT_THAT(LitSeats(), IsEmpty());
    EXPECT_THAT(SeatsThat(&ClassicSeatCtr::HasSpeaker), IsEmpty());
    EXPECT_THAT(ShownWorkerButtons(), IsEmpty());
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_FALSE(voice.IsSpeakerOpen());
    clock.Advance(2s);
    EXPECT_FALSE(Table().cross.IsShown()) << "no shot was fired";

    Player(3).SetDead(true);
    MafiaTurn();
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_FALSE(Shot().IsOpen());
}

TEST_F(Night, TheShooterAimsLiveAndHisShotSurvivesTheEndOfTheTurn)
{
    SitAt(1);
    MafiaTurn();
    EXPECT_EQ(Spoken(), u"Mafia/WakeUp/Shoot"_s);
    Shot().PickSeat(4);
    Shot().PickSeat(6);
    // A late echo of his first aim, seat 4; the cross must stay on seat 6, where he has moved
    // since.
    Event("GodFatherAimed", Tag(1), Tag(4));
    EXPECT_EQ(Table().cross.Target(), &Seat(6));

    clock.Advance(24800ms);
    // Pressed 0.2 s before the 25 s are over, so the turn ends almost at once and must not swallow
    // the answer.
    Shot().Press(u"confirm"_s);
    clock.Advance(200ms);
    EXPECT_EQ(Actions().join(u' '), u"GodFatherAiming(4) GodFatherAiming(6) GodFatherSelectShotTarget(6)"_s);

    Event("GodFatherSelectedTarget", Tag(1), Tag(6));
    EXPECT_EQ(BoardText(), u"نوبت تیم مافیا / شلیک تایید شد"_s);
    EXPECT_EQ(ToastText(), QString());
    // The toast appears only when the shooter is not the viewer, and names the role of the one who
    // shot.
    Event("GodFatherSelectedTarget", Tag(3), Tag(6));
    EXPECT_EQ(ToastText(), u"شلیک به دست مافیا ساده"_s);
    clock.Advance(2s);
    EXPECT_TRUE(Table().cross.IsHit());
}

TEST_F(Night, TheMafiaDoctorGetsHisPickerAtHalfTime)
{
    SitAt(2);
    MafiaTurn();
    EXPECT_EQ(ToastText(), u"پس از 12.5 ثانیه، پنل انتخاب شات شما بسته و پنل نجات باز خواهد شد"_s);
    // Half of 25 s is 12.5 s: at 12.4 s the shot picker is still open, at 12.6 s it has closed and
    // the doctor is called.
    clock.Advance(12400ms);
    EXPECT_TRUE(Shot().IsOpen());
    EXPECT_FALSE(Save().IsOpen());

    clock.Advance(200ms);
    EXPECT_FALSE(Shot().IsOpen());
    EXPECT_EQ(Spoken(), u"Mafia/WakeUp/Shoot MafiaDoctor/WakeUp"_s);
    Event("GodFatherSelectedTarget", Tag(1), Tag(6));
    Save().PickSeat(3);
    Save().Press(u"confirm"_s);
    EXPECT_EQ(Actions(), QStringList{u"EventMafiaDrTreat(3)"_s});
    Event("MafiaDrSelectedTarget", Tag(3));
    EXPECT_EQ(Seat(3).Effects(), QStringList{SeatEffect::kMafiaDoctor});
}

TEST_F(Night, OrAtOnceAndOnlyOnceWhenThereIsNoShotOrTheTurnIsResent)
{
    SitAt(2);
    // isResent also serves as hasShot. The first pass has no shot and is new, the second has a
    // shot but is resent; in both the save picker opens at once, without the half-time wait.
    for (const bool isResent : {false, true}) {
        MafiaTurn(isResent, isResent, {1, 3});
        EXPECT_EQ(ToastText(), u"فقط یک نفر از اعضای سایدت رو می تونی نجات بدی"_s);
        EXPECT_FALSE(Shot().IsOpen());
        Save().PickSeat(1);
        // Runs past the 12.5 s of the half-time change; opening the picker a second time could
        // lose the pick of seat 1.
        clock.Advance(20s);
        EXPECT_EQ(Save().PickedSeats(), QList{1});
        EXPECT_EQ(Spoken(), isResent ? QString() : u"Mafia/WakeUp/Consultation"_s);
    }

    // An empty list of patients leaves nothing to choose, so only the toast comes.
    MafiaTurn(false, false, {});
    EXPECT_EQ(ToastText(), u"دیگه کسی نمونده که نجاتش بدی"_s);
    EXPECT_FALSE(Save().IsOpen());
}
