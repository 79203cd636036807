/*
 * Checks a five-seat scenario at two depths: single events fed to one table under a clock the test
 * moves, and whole games that guests play against the Standin server. The phase tests sit down or
 * watch, send an event and read back the board, the speech, the lights and the recorded answers.
 * The played games write the scenario into the order before Start, run until a state or an event
 * comes up, and hold what a guest saw against the server's own players.
 */
#include "PhaseFixture.h"
#include "session/PlayerInfo.h"
#include "support/GameFixture.h"

using namespace testing;

namespace {

constexpr auto kScenario = Enums::GameScenarioEnum::MaskOfTruth;

class MaskOfTruth : public PhaseFixture
{
protected:
    // The defaults stand for a turn with everything left. Designated initializers must follow the
    // order of declaration, so moving a field can break the calls below.
    struct Briefing
    {
        bool takesPart = true;
        int shots = 2;
        int butcheries = 1;
        bool isResent = false;
    };

    MaskOfTruth()
    {
        scenario = kScenario;
        game = SampleGame(5);
    }

    /// Seat 1 shoots, and may guess the doctor or the detective.
    void MafiaTurn(const Briefing& night)
    {
        // The order is fixed: takes part, shooter, seats to aim at, shots left, butcheries left,
        // roles to guess. Each entry goes through GameRoom on its own. The roles' order matters
        // too, for PickOption(0) means the doctor and PickOption(1) the detective.
        const QStringList items{
            GameRoom(night.takesPart ? "True" : "False"),
            GameRoom(Tag(1)),
            GameRoom(QList{4, 5}),
            GameRoom(QString::number(night.shots)),
            GameRoom(QString::number(night.butcheries)),
            GameRoom(QList{*Table().game.FindRole(u"CitizenDoctor"_s), *Table().game.FindRole(u"Detective"_s)})};
        Event("MafiaTurn", items, Turn(25s), night.isResent);
    }

    SeatPicker& Shot() const { return Picker("godFather"); }
};

class MaskOfTruthGame : public GameFixture
{
protected:
    MaskOfTruthGame() { order.scenario = kScenario; }

    /// Nobody is accused on the first day, so that all five see the night.
    void PlayToNight(Standin::Game& game)
    {
        // The suspicions are overwritten while the game stands at FirstVoting; once Night is
        // reached it would be too late to keep anyone from being accused.
        PlayUntil(u"the vote"_s, [&] { return game.state == Standin::GameState::FirstVoting; });
        for (Standin::Player* player : game.players)
            player->suspicion = -1;
        PlayUntil(u"the night"_s, [&] { return game.state == Standin::GameState::Night; });
    }
};

} // namespace

TEST_F(MaskOfTruth, AnswersItsOwnEventsAndNoneOfClassicsRoles)
{
    Watch();
    QStringList own = Table().events.Names();
    scenario = Enums::GameScenarioEnum::Classic;
    Watch();
    const QStringList classic = Table().events.Names();

    QStringList ignored = classic;
    // This has to run before own is filtered: the next line leaves own with a single name, and
    // measured against that, the shared events would count as ignored too.
    ignored.removeIf([&](const QString& name) { return own.contains(name); });
    own.removeIf([&](const QString& name) { return classic.contains(name); });
    EXPECT_THAT(own, ElementsAre("MafiaUsedButchery"));
    EXPECT_THAT(ignored, UnorderedElementsAreArray(
                             u"IntroductionNight IntroductionNight/GodFatherHandUp IntroductionNight/DrLecterHandUp "
                             "IntroductionNightEnd WakingUpMayor MayorWorkDone MayorWork GodFatherAimed "
                             "MafiaDrSelectedTarget ProfessionalTurn ProfessionalWorkDone PsychiatristTurn "
                             "PsychiatristWorkDone AnnouncePsychiatristWork DieHardTurn DieHardWorkDone "
                             "AnnounceDieHardWork BeautifulMindGuessed LastCardWorkInNight SelectedFinalShotTarget "
                             "FinalShotDone"_s.split(u' ')));
}

TEST_F(MaskOfTruth, HasNoDeathReportAndKeepsTheRefereeOfAFriendlyGame)
{
    SitAt(4);
    EXPECT_TRUE(Button(ButtonName::kRoles).IsShown());
    EXPECT_FALSE(Button(ButtonName::kDeathReport).IsShown());

    game = SampleGame(5);
    game.lobbyType = int(Enums::LobbyType::Friendly);
    Officiate();
    EXPECT_FALSE(Button(ButtonName::kExit).IsUsable());
    EXPECT_TRUE(Button(ButtonName::kMenu).IsShown()) << "the settings' support is his way out";
}

TEST_F(MaskOfTruth, TheDayOpensTheGameAndADefenceCallsTheNext)
{
    SitAt(4);
    Event("IntroductionGoingDay", "[]");
    EXPECT_EQ(Table().lights.Status(), u"روز اول"_s);

    // The first of the two flags is false while another defender follows and true for the last.
    // Speech gathers until it is read, so the one check at the end covers both turns.
    Event("DefenseTurn", Tag(2), Turn(10s), false, true);
    clock.Advance(8s);
    Event("DefenseTurn", Tag(3), Turn(10s), true, true);
    clock.Advance(10s);
    EXPECT_EQ(Spoken(), u"ThankYou/Next ThankYou"_s);
}

TEST_F(MaskOfTruth, TheShooterShootsOrButchersInSilence)
{
    SitAt(1);
    MafiaTurn({});
    EXPECT_EQ(BoardText(), u"نوبت مافیا / کی رو شات یا ناتویی می کنی؟"_s);
    EXPECT_EQ(Spoken(), u"Mot/Mafia/WakeUp/Shoot"_s);
    EXPECT_TRUE(Shot().Title().Text().startsWith(u"شلیک باقی مانده : 2        ناتویی باقی مانده : 1"));
    EXPECT_TRUE(Shot().Title().Html().contains(u"&nbsp;&nbsp;")) << "the two counts must stay apart";
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_FALSE(voice.IsSpeakerOpen());

    Shot().PickSeat(5);
    clock.Advance(2s);
    // A seat alone is enough for a shot but not for a butchery, which also needs a guessed role.
    EXPECT_THAT(Shot().UsableButtons(), ElementsAre("confirm"));
    Shot().PickOption(1);
    Shot().Press(u"butchery"_s);
    EXPECT_THAT(Actions(), IsEmpty()) << "nobody watches the aim, and the answer waits for the picker to close";
    clock.Advance(1s);
    Event("MafiaUsedButchery");
    // Reading the speech empties it: the wake-up call checked above does not turn up again here,
    // and after the resent turn below an empty string proves that nothing new was said.
    EXPECT_EQ(Spoken(), u"Mafia/AnnounceButchery"_s);
    EXPECT_TRUE(Table().timer.IsRunning());

    MafiaTurn({.isResent = true});
    EXPECT_EQ(Spoken(), QString());
    Shot().PickSeat(4);
    Shot().PickOption(0);
    clock.Advance(2s);
    // No clock step follows this press before the night phase ends the turn, and the shot must go
    // out all the same. Option 0 was picked, yet confirm sends the seat alone.
    Shot().Press(u"confirm"_s);
    Event("NightPhase", Turn(5s));
    EXPECT_THAT(Actions(), ElementsAre("GodFatherSelectButcheryTarget(5,Detective)", "GodFatherSelectShotTarget(4)"));
    EXPECT_THAT(LitSeats(), IsEmpty());
}

TEST_F(MaskOfTruth, WhatIsSpentIsNotOffered)
{
    SitAt(1);
    const std::pair<Briefing, QStringList> cases[] = {
        {{.shots = 0}, {u"butchery"_s}}, {{.butcheries = 0}, {u"confirm"_s}}, {{.shots = 0, .butcheries = 0}, {}}};
    // Each turn follows the last without a close, so the picker has to take over the new counts.
    // With no butchery left, PickOption(0) has no effect and -1 remains.
    for (const auto& [night, buttons] : cases) {
        MafiaTurn(night);
        Shot().PickSeat(4);
        Shot().PickOption(0);
        clock.Advance(2s);
        EXPECT_EQ(Shot().UsableButtons(), buttons);
        EXPECT_EQ(Shot().PickedOption(), night.butcheries > 0 ? 0 : -1);
    }
    clock.Advance(25s);
    EXPECT_FALSE(Shot().IsOpen());
}

TEST_F(MaskOfTruth, OnlyThoseWhoTakePartSeeTheShooterAndOnlyHeChooses)
{
    struct Case
    {
        int seat;
        bool isAlive;
        bool takesPart;
    };
    // An outsider, the shooter told that he takes no part, a living partner, and the dead shooter.
    // Only the first entry names Case, which is enough for the list's type to be deduced.
    for (const Case test : {Case{4, true, false}, {1, true, false}, {2, true, true}, {1, false, true}}) {
        SCOPED_TRACE(test.seat);
        game = SampleGame(5);
        game.Seat(test.seat).IsAlive = test.isAlive;
        SitAt(test.seat);
        MafiaTurn({.takesPart = test.takesPart});

        EXPECT_EQ(LitSeats(), test.takesPart ? QList{1} : QList<int>());
        EXPECT_EQ(BoardText().startsWith(u"نوبت مافیا"), test.takesPart);
        EXPECT_EQ(Spoken().isEmpty(), !test.takesPart);
        EXPECT_FALSE(Shot().IsOpen());
        EXPECT_TRUE(Table().timer.IsRunning());
    }
}

TEST_F(MaskOfTruth, TheDetectiveIsToldHisInquiries)
{
    SitAt(5);
    Event("DetectiveTurn", Tag(5), QList{1, 2}, "3", Turn(20s));
    EXPECT_TRUE(Picker("detective").IsOpen());
    EXPECT_TRUE(Picker("detective").Title().Text().contains(u"استعلام باقی مانده : 3"));
    EXPECT_EQ(Table().timer.Seconds(), 20);
}

TEST_F(MaskOfTruthGame, EachRoleIsPlayedToTheRewardsAndLearnsOnlyItsOwnSecrets)
{
    const std::pair<const char*, const char*> secrets[] = {{"Nato", "GodFatherSelectedTarget"},
                                                           {"CitizenDoctor", "CitizenDrSelectedTarget"},
                                                           {"Detective", "DetectiveWorkDone"},
                                                           {"SimpleCitizen", nullptr}};
    quint32 seed = 0;
    for (const auto& [role, secret] : secrets) {
        SCOPED_TRACE(role);
        Guest& guest = Enter();
        Standin::Game& game = Start({&guest}, QString::fromLatin1(role), ++seed);
        PlayToNight(game);
        PlayUntil(u"the verdict"_s, [&] { return game.state == Standin::GameState::EndGame; });

        EXPECT_EQ(guest.Table().seating.Self()->PlayerData().Role, role);
        for (const Standin::Player* player : game.players)
            EXPECT_EQ(guest.Table().seating.Find(player->Tag)->IsAlive(), player->IsAlive) << player->Position;
        // A null event is skipped before it becomes a string. event == secret compares pointers,
        // not text, which holds because both come from the same table; for SimpleCitizen's null
        // secret it is false for the three real events.
        for (const auto& [holder, event] : secrets)
            EXPECT_TRUE(!event || guest.Saw(QString::fromLatin1(event)) == (event == secret)) << holder;
        PlayUntil(guest, u"GameFinishRewards"_s);
        Play(10s);
        // The seed doubles as the number of games played: the third pass runs on seed 3 and
        // expects a TotalPlay of 3, so the statistics must carry over from one Enter to the next.
        EXPECT_EQ(guest.services.player.u().GameStatistics.TotalPlay, int(seed));

        const QStringList known = guest.Table().events.Names();
        for (const QStringList& event : std::as_const(guest.events))
            EXPECT_THAT(known, Contains(event.first()));
    }
}

TEST_F(MaskOfTruthGame, AButcheryKillsPastTheDoctorButOnlyWithTheRightRole)
{
    for (const bool isRight : {true, false}) {
        Guest& nato = Enter(u"nato%1"_s.arg(isRight));
        Guest& doctor = Enter(u"doctor%1"_s.arg(isRight));
        nato.pilot.isActive = doctor.pilot.isActive = false;
        Standin::Game& game = Start({&nato, &doctor}, u"Nato"_s);
        // Start is given only the first guest's role, so the doctor's is swapped onto the second
        // player, who is the target below. If he already holds it, the swap changes nothing.
        std::swap(game.players[1]->Role, WithRole(game.players, u"CitizenDoctor"_s)->Role);
        PlayToNight(game);

        PlayUntil(nato, u"MafiaTurn"_s);
        nato.Table().Send(u"GodFatherSelectButcheryTarget"_s, {u"2"_s, isRight ? u"CitizenDoctor"_s : u"Detective"_s});
        PlayUntil(doctor, u"CitizenDoctorTurn"_s);
        // In the first pass the guess is right and the doctor treats seat 2, himself, yet one
        // death is announced. In the second the guess is wrong and he treats seat 3, so seat 2
        // lives without any help.
        doctor.Table().Send(u"EventCitizenDrTreat"_s, {isRight ? u"2"_s : u"3"_s});

        EXPECT_EQ(PlayUntil(doctor, u"AnnounceDeads"_s)[1], isRight ? "1" : "0");
        EXPECT_TRUE(doctor.Saw(u"MafiaUsedButchery"_s));
        EXPECT_FALSE(doctor.Saw(u"MafiaTurn"_s));
    }
}

TEST_F(MaskOfTruthGame, AShooterWhoRestartsIsBackInHisNight)
{
    Guest& shooter = Enter();
    Guest& other = Enter(u"other"_s);
    Standin::Game& game = Start({&shooter, &other}, u"Nato"_s);
    // Their votes alone could end the game before its night.
    shooter.pilot.isActive = other.pilot.isActive = false;
    PlayToNight(game);

    // Entering again under the same default name is the restart. This new guest's pilot was not
    // turned off, so he strikes on his own, and either strike will do.
    Guest& guest = Enter();
    EXPECT_TRUE(guest.Table().icons.IsLit(PhaseIcon::Night));
    EXPECT_EQ(guest.Table().lights.Status(), u"شب اول"_s);
    // Back in his turn, he shoots or butchers.
    PlayUntil(u"the strike"_s,
              [&] { return guest.Saw(u"GodFatherSelectedTarget"_s) || guest.Saw(u"MafiaUsedButchery"_s); });
    EXPECT_TRUE(guest.Saw(u"MafiaTurn"_s));
    if (guest.Saw(u"GodFatherSelectedTarget"_s)) {
        EXPECT_EQ(guest.Events(u"GodFatherSelectedTarget"_s).first()[1], guest.Tag());
    }
}
