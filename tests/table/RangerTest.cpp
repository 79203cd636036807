#include "PhaseFixture.h"
#include "session/Authorization.h"
#include "support/GameFixture.h"
#include "table/hud/PhaseBoard.h"
#include "table/scenarios/ranger/DeathReportPanel.h"
#include "table/scenarios/ranger/Payloads.h"
#include "table/scenarios/ranger/RangerDay.h"
#include "ui/feedback/ToastController.h"
#include "wire/Json.h"

using namespace testing;

namespace {

/// Everything that a Ranger table can be told.
const QStringList kEveryEvent =
    u"IntroductionNight IntroductionNight/GodFatherHandUp IntroductionNight/NatoHandUp "
    "IntroductionNight/HostageTakerHandUp IntroductionNightEnd IntroductionGoingDay AnnouncementTalkTurns "
    "TalkingTurn ChallengeTurn TestamentTurn DayShooterTurn QueryVotingTurn FirstVotingFor SecondVotingFor "
    "CountingFirstVote CountingSecondVote DefenseTurn NightPhase MafiaEndWork FinishingNightPhase "
    "MafiaSelectOperation MafiaTurn GuardTurn HostageTakerTurn CitizenDoctorTurn DetectiveTurn RangerManTurn "
    "RifleManTurn ChaosTalking RetryChaosTalking ChaosSelectTurn FinalSelectChaos RefereeTurn GoingVoting "
    "SecondVoteDone AnnouncementNoOneDefend CriminalRecord CriminalDead CountingQueryVote SkippedTalkingTurn "
    "SkippedDefenseTurn SkippedTestamentTurn TestatorDead DayShooterWorkDone GuardNoDead GoingNight "
    "GoingNextDay SelectedFinalChaosTarget EndGameAndShowRoles RefereeOrderPlay InitAllPlayers "
    "InitReconnectedPlayer InitSpectator InitReferee MafiaButcheryDone GuardSelectedTarget "
    "HostageTakerSelectedTarget CitizenDrSelectedTarget RifleManWorkDone AnnounceDeads AnnounceStatusQuery "
    "GameFinishRewards SelectedChaosTarget RequestedEndChaos RefereeJoinedGame RefereeUserCtr RefereeOrderPause "
    "InitSelfPlayer ReconnectedCompletion InitMafiaPlayers RefreshData UpdateSpectators PlayerDisconnected "
    "PlayerReconnected SendReActionResult ReportPlayerResult RefereeWorks MainMafiaAiming "
    "MafiaSelectShootTarget AnnounceButchery DetectiveWorkDone RangerManWorkDone AnnounceRangerManWork "
    "PlayerRqShootData DayShooterAimed RequestChallenge AcceptedChallenge LeaverKicked AnnouncementPlayerVoted "
    "RefereeLeaved RefereeDisconnected RefereeReconnected RefereeSkipTalkTurn SyncServerTime ShowOtherUserInfo "
    "SilentQuit SoloRewardAndFinish"_s.split(u' ');
/// What a table hears of others who join, leave, drop out and officiate, rather than of the game itself.
const QStringList kAroundTheGame =
    u"InitReconnectedPlayer ReconnectedCompletion InitSpectator InitReferee UpdateSpectators RefereeJoinedGame "
    "PlayerDisconnected PlayerReconnected LeaverKicked SendReActionResult ReportPlayerResult ShowOtherUserInfo "
    "RefereeOrderPause RefereeTurn RefereeUserCtr RefereeWorks RefereeOrderPlay RefereeSkipTalkTurn "
    "RefereeDisconnected RefereeReconnected RefereeLeaved SilentQuit SoloRewardAndFinish"_s.split(u' ');

// Seats are set up in each test with SitAt or Officiate, so a test may still change the sample
// game first, as those for the lobby type and the day number do. The helpers build the events with
// the longest item lists.
class Ranger : public PhaseFixture
{
protected:
    Ranger()
    {
        scenario = Enums::GameScenarioEnum::Ranger;
        game = SampleGame::Ranger();
    }

    /// Seat 1 decides for the team of seats 1 to 3.
    void MafiaTurn(const QString& operation, bool isAwake = false)
    {
        // The briefing is a list of packed items. A Butchery adds a third one with two roles to
        // guess from, which a Shoot goes without; the team is seats 1 to 3, so a test seated at 4
        // or above gets this turn as an outsider.
        QStringList briefing{GameRoom(Tag(1)), GameRoom(QList{4, 5, 6})};
        if (operation == u"Butchery")
            briefing.append(GameRoom(QList{game.roles[3], game.roles[4]}));
        Event("MafiaTurn", operation, Tags({1, 2, 3}), briefing, Turn(30s), isAwake);
    }

    // Gives a list of one shooter, the form in which a talking turn carries the guns. A used gun
    // is still listed, but its holder gets no gun button for it.
    QList<Classes::RangerDayShooter> Gun(int seat, bool isUsed = false) const
    {
        Classes::RangerDayShooter shooter;
        shooter.Position = seat;
        shooter.UserTag = Tag(seat);
        shooter.IsUsed = isUsed;
        return {shooter};
    }

    // The two empty lists and the false keep the shooters at their place as the last item. Without
    // shooters the turn is one in which nobody holds a gun.
    void TalkingTurn(int talker, const QList<Classes::RangerDayShooter>& shooters = {})
    {
        Event("TalkingTurn", Tag(talker), QList<Classes::RangerDayTalker>{}, QList<Classes::RangerAllowedChallenges>{},
              Turn(30s), false, shooters);
    }
};

} // namespace

// Compares the table's handlers with kEveryEvent in both directions. An event added to or dropped
// from the scenario has to be changed in that list and in the count of 97 together.
TEST_F(Ranger, AnswersItsNinetySevenEvents)
{
    // A referee's table answers his orders' results too.
    Officiate();
    const QStringList& ranger = kEveryEvent;
    ASSERT_EQ(ranger.size(), 97);
    const QStringList names = Table().events.Names();
    // Each difference is taken on its own copy and checked for emptiness, so a failure prints the
    // names concerned: in missing those that the table does not answer, in foreign those that it
    // answers without being listed.
    QStringList missing = ranger;
    missing.removeIf([&](const QString& name) { return names.contains(name); });
    QStringList foreign = names;
    foreign.removeIf([&](const QString& name) { return ranger.contains(name); });
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_THAT(foreign, IsEmpty());
}

// Packs events as they are sent, runs them through the same reading as received ones and checks
// each field, so a reader that takes an item from the wrong place shows up here and not as a wrong
// picture at the table.
TEST_F(Ranger, DecodesEachPayloadOnce)
{
    Watch();
    const auto decode = [this](const PlainEvent& plain) { return Received(plain, keys); };
    const auto time = Turn(20s);

    // The leading colons are needed: inside a test of this fixture the bare name Ranger is the
    // fixture class, not the namespace of the payloads.
    const auto talk =
        ::Ranger::TalkTurn::Read(decode(PlainEvent("TalkingTurn", Tag(3), QList<Classes::RangerDayTalker>{},
                                                   QList<Classes::RangerAllowedChallenges>{}, time, true, Gun(3))));
    EXPECT_EQ(talk.talker, Tag(3));
    EXPECT_TRUE(talk.isLast);
    ASSERT_EQ(talk.shooters.size(), 1);

    // This event has two shapes. A shot not fired carries just false and the shooter; a fired one
    // puts the kind of bullet before the shooter and the target after him, so the shooter's place
    // depends on the first item.
    const auto missed = ::Ranger::DayShot::Read(decode(PlainEvent("DayShooterWorkDone", false, Tag(2))));
    EXPECT_FALSE(missed.isFired);
    EXPECT_EQ(missed.shooter, Tag(2));
    const auto fired = ::Ranger::DayShot::Read(decode(PlainEvent("DayShooterWorkDone", true, "Real", Tag(2), Tag(7))));
    EXPECT_TRUE(fired.isFired && fired.isReal);
    EXPECT_EQ(fired.target, Tag(7));

    // The cause travels as a number, and 2 reads as FromShooting. The side travels as a word, from
    // which wasMafia is derived.
    const auto dead = ::Ranger::TestatorDead::Read(decode(PlainEvent("TestatorDead", 2, Tag(4), "Mafia")));
    EXPECT_EQ(dead.cause, ::Ranger::Testament::FromShooting);
    EXPECT_TRUE(dead.wasMafia);

    // The role turns keep their items in six different orders.
    struct Case
    {
        PlainEvent event;
        ::Ranger::RoleTurn (*read)(const TableEvent&);
        // One for the events that carry no number of picks, here those of the detective and the
        // ranger.
        int maxPicks;
        // False for the guard, whose event has no such item.
        bool isHostage;
        // True where the event does not say. The order of the two flags differs by role: the same
        // pair false, true means a hostage who may not act for the ranger, but a free player who
        // may act for the rifleman.
        bool mayAct;
        bool isAwake;
    };
    const QList<int> seats{2, 4};
    const Case cases[] = {
        {PlainEvent("GuardTurn", Tag(4), seats, 2, time, true), ::Ranger::RoleTurn::ReadGuard, 2, false, true, true},
        {PlainEvent("CitizenDoctorTurn", Tag(5), true, seats, 3, "1", time, false),
         ::Ranger::RoleTurn::ReadCitizenDoctor, 3, true, true, false},
        {PlainEvent("DetectiveTurn", Tag(6), false, seats, time, true), ::Ranger::RoleTurn::ReadDetective, 1, false,
         true, true},
        {PlainEvent("RangerManTurn", Tag(7), false, true, seats, time, false), ::Ranger::RoleTurn::ReadRangerMan, 1,
         true, false, false},
        {PlainEvent("RifleManTurn", Tag(8), false, true, seats, 2, time, true), ::Ranger::RoleTurn::ReadRifleMan, 2,
         false, true, true},
    };
    for (const Case& row : cases) {
        // The first item is the event's name, so a failure in the loop tells which row it came
        // from.
        SCOPED_TRACE(row.event.items.first().toStdString());
        const auto turn = row.read(decode(row.event));
        EXPECT_EQ(turn.seats, seats);
        EXPECT_EQ(turn.maxPicks, row.maxPicks);
        EXPECT_EQ(turn.isHostage, row.isHostage);
        EXPECT_EQ(turn.mayAct, row.mayAct);
        EXPECT_EQ(turn.isAwake, row.isAwake);
        EXPECT_EQ(turn.time.EndTime, time.EndTime);
    }
}

TEST_F(Ranger, TheRefereeOfAFriendlyGameKeepsOnlyTheMenusWayOut)
{
    game.lobbyType = int(Enums::LobbyType::Friendly);
    Officiate();
    EXPECT_FALSE(Button(ButtonName::kExit).IsUsable());
    EXPECT_TRUE(Button(ButtonName::kMenu).IsShown());
    EXPECT_TRUE(Button(ButtonName::kRoles).IsShown());
}

// Follows one gun from the request to the outcome. The player holds seat 4 while seat 2 talks; the
// button sends the request, the server's answer raises the gun, and the shooter's own turn lowers
// it and opens the picker.
TEST_F(Ranger, AGunHolderAsksToShootThenAimsForAllAndFires)
{
    SitAt(4);
    TalkingTurn(2, Gun(4, true));
    EXPECT_THAT(ShownWorkerButtons(), Not(Contains(ButtonName::kGun)));

    TalkingTurn(2, Gun(4));
    // The second tap falls on a button that is already fading. The actions checked below hold a
    // single PlayerRqShoot, so it must not send another.
    Press(ButtonName::kGun);
    Press(ButtonName::kGun);
    EXPECT_FALSE(Button(ButtonName::kGun).IsShown());
    EXPECT_EQ(Button(ButtonName::kGun).FadeTime(), 500ms);
    Event("PlayerRqShootData", Tag(4));
    EXPECT_TRUE(Seat(4).HasGunUp());

    Event("DayShooterTurn", Tag(4), QList{2, 7}, Turn(20s));
    EXPECT_FALSE(Seat(4).HasGunUp());
    SeatPicker& picker = Picker("dayShooter");
    ASSERT_TRUE(picker.IsOpen());
    // Aiming and firing are two messages: the pick gives DayShooterAiming(7), which lets the
    // others follow the crosshair, and Confirm gives DayShooterSelectTarget(7).
    picker.PickSeat(7);
    clock.Advance(1s);
    picker.Press(u"confirm"_s);
    EXPECT_THAT(Actions(), ElementsAre("PlayerRqShoot", "DayShooterAiming(7)", "DayShooterSelectTarget(7)"));

    Event("DayShooterWorkDone", true, "Real", Tag(4), Tag(7));
    // The outcome is announced step by step, so the board is read once that is over. It then says
    // that number 7 was shot at and that the bullet was a live one.
    clock.Advance(7s);
    EXPECT_EQ(BoardText(), "شلیک به شماره 7 / گلوله جنگی بود");
}

// Runs the four ways of shooting through one sequence of aim, shot and retreat. The rows share a
// table, so each round relies on the one before having left the crosshair hidden and without a
// target.
TEST_F(Ranger, EveryShotButAPracticeBulletDrawsBloodAndTheCrosshairThenGoesBack)
{
    struct Shot
    {
        const char* name;
        std::function<void()> fire;
        bool bleeds;
    };
    const Shot shots[] = {
        {"real day shot", [this] { Event("DayShooterWorkDone", true, "Real", Tag(3), Tag(7)); }, true},
        {"practice day shot", [this] { Event("DayShooterWorkDone", true, "Practice", Tag(3), Tag(7)); }, false},
        {"mafia's night shot",
         [this] {
             Event("MafiaSelectShootTarget", Tags({1, 3}), Tag(3), Tag(7));
         },
         true},
        {"ranger's night shot", [this] { Event("RangerManWorkDone", Tag(7)); }, true},
    };
    // Seat 3 belongs to the pair 1 and 3 named by the mafia's night shot, so that row reaches him
    // as one of the team.
    SitAt(3);
    const Crosshair& cross = Table().cross;
    for (const Shot& shot : shots) {
        // Puts the crosshair on seat 7 before the shot, also in the night rows, so that there is
        // something to send back to the middle.
        Event("DayShooterAimed", Tag(5), Tag(7));
        shot.fire();
        // At a second and a half the crosshair still stands on its target, and the hit mark alone
        // tells a real bullet from a practice one. After that the practice shot has 2 seconds to
        // clear and the others 5, that is 3.5 and 6.5 seconds from the shot.
        clock.Advance(1500ms);
        EXPECT_EQ(cross.IsHit(), shot.bleeds) << shot.name;
        EXPECT_TRUE(cross.IsShown()) << shot.name;
        // Back in the middle and hidden within seconds, not at the end of the day.
        clock.Advance(shot.bleeds ? 5s : 2s);
        EXPECT_FALSE(cross.IsShown()) << shot.name;
        EXPECT_FALSE(cross.Target()) << shot.name;
    }
}

// The server has the last word here. The tap on Skip sends the request, the event that answers it
// closes the microphone, and the testator stays on his feet until his death is told.
TEST_F(Ranger, TheTestatorSpeaksStandingAndDiesOfTheShot)
{
    SitAt(7);
    Event("TestamentTurn", Tag(7), Turn(20s), false);
    // The floor is his after the announcer has called him up, and these seconds let the call
    // finish.
    clock.Advance(3s);
    EXPECT_TRUE(voice.IsMicOpen());
    EXPECT_THAT(ShownWorkerButtons(), ElementsAre(ButtonName::kTalk, ButtonName::kSkip));
    Press(ButtonName::kSkip);
    Event("SkippedTestamentTurn", Tag(7));
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_EQ(Player(7).CurrentPose(), Pose::Standing);

    // Cause 2 is the shot. The death is shown after its announcement, for which the 20 seconds
    // leave ample room.
    Event("TestatorDead", 2, Tag(7), "Citizen");
    clock.Advance(20s);
    EXPECT_TRUE(Player(7).IsShownDead());
    EXPECT_THAT(Actions(), ElementsAre("SkipTestamentTurn"));
}

// Guards against a call that goes on by itself after its turn has been overtaken: the announcement
// still waiting must be dropped when the death comes.
TEST_F(Ranger, ATestamentCutShortWhileItsTestatorIsCalledUpNeverGivesHimTheFloor)
{
    SitAt(3);
    Event("TestamentTurn", Tag(7), Turn(20s), false);
    // A clip lasts one second, so at half a second the number is still being spoken and the
    // testament's own clip has not begun.
    clock.Advance(500ms);
    EXPECT_EQ(Spoken(), "Number/7");
    // His death by the vote comes at once, not after the testament's call.
    Event("TestatorDead", 3, Tag(7), "Citizen");
    // Spoken() emptied the list at its first call, so this one sees just what came after the
    // death. Five seconds would be enough for a clip left in the queue to be heard.
    clock.Advance(5s);
    EXPECT_THAT(Spoken().toStdString(), Not(HasSubstr("Testament")));
}

// Covers both halves of the query, the vote and the report of the dead by side. The report is open
// while its clips are read out and closes by itself.
TEST_F(Ranger, TheStatusQueryIsVotedOnAndReadOut)
{
    SitAt(9);
    Event("QueryVotingTurn", Tags({9, 10}), Turn(15s));
    Press(ButtonName::kVote);
    EXPECT_THAT(Actions(), ElementsAre("VotingToQuery"));
    EXPECT_EQ(Spoken(), "Ranger/Vote/Query");
    // The fade is the sign that it was taken: no caption of its own, and no mark until the server tells of it.
    EXPECT_FALSE(Button(ButtonName::kVote).IsShown());
    EXPECT_FALSE(Seat(9).HasVoted());
    Event("AnnouncementPlayerVoted", Tag(9));
    EXPECT_TRUE(Seat(9).HasVoted());

    Classes::SideDeathReport sides;
    // The citizens' number is left at its default. A side without dead gets an empty line on the
    // panel and no clip.
    sides.MafiaDeads = 2;
    Event("AnnounceStatusQuery", sides);
    clock.Advance(1500ms);
    auto* report = Table().panels.Find<DeathReportPanel>(PanelName::kDeathReport);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->IsOpen());
    EXPECT_TRUE(report->Citizens().IsEmpty());
    EXPECT_EQ(report->Mafia().Text(), "2 نفر");
    // Three clips of a second each follow the report, and 6.5 seconds after the event they are
    // over. The vote's own clip is not among them, because Spoken() took it away above.
    clock.Advance(5s);
    EXPECT_FALSE(report->IsOpen());
    EXPECT_EQ(Spoken(), "Ranger/Query/FromGame Person/2 Ranger/Query/ExitMafia");
}

// Seat 1 decides for the team, so his Confirm sends a choice and not a suggestion. The microphone
// stays open from the choice of the operation through the butchery, and MafiaEndWork cuts the team
// off from both talking and listening.
TEST_F(Ranger, TheMafiaChooseAButcheryTogetherAndOthersNeverHearOfIt)
{
    SitAt(1);
    Event("MafiaSelectOperation", Tag(1), Tags({1, 2, 3}), Turn(30s), false);
    EXPECT_TRUE(voice.IsMicOpen());
    SeatPicker& operation = Picker("mafiaOperation");
    // Option 1 is Butchery. It is sent as a word, and the server's MafiaTurn with that word opens
    // the next picker: "nato" for a butchery, "godFather" for a shot.
    operation.PickOption(1);
    operation.Press(u"confirm"_s);

    MafiaTurn(u"Butchery"_s);
    EXPECT_TRUE(voice.IsMicOpen());
    SeatPicker& butchery = Picker("nato");
    // A butchery needs a seat and a guessed role, and both go out in one message, the seat first.
    butchery.PickSeat(5);
    butchery.PickOption(1);
    butchery.Press(u"confirm"_s);
    EXPECT_THAT(Actions(),
                ElementsAre("EventMafiaSelectOperationType(Butchery)", "MafiaSelectButcheryTarget(5,CitizenDoctor)"));

    Event("MafiaEndWork", Turn(10s), Tags({1, 2, 3}));
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_FALSE(voice.IsSpeakerOpen());
}

// Seat 6 is outside the team of seats 1 to 3. The mafia's turn may run beside his own, so it must
// neither close his picker nor open theirs.
TEST_F(Ranger, AMafiaEventForOthersLeavesTheRunningTurnAlone)
{
    SitAt(6);
    Event("DetectiveTurn", Tag(6), false, QList{1, 2}, Turn(20s), false);
    MafiaTurn(u"Shoot"_s);
    EXPECT_TRUE(Picker("detective").IsOpen());
    EXPECT_FALSE(Picker("godFather").IsOpen());
}

// With the flags false and true the turn falls into two parts: hostages first, from seats 4 and 5,
// then the shot, from seats 6 and 7. The second picker is the godfather's, and the server sends no
// further event for it.
TEST_F(Ranger, TheHostageTakerHandsOverToTheShotAtHalfTime)
{
    SitAt(3);
    Event("HostageTakerTurn", Tag(3), QList{4, 5}, 1, Turn(30s), false, true, QList{6, 7});
    EXPECT_TRUE(Picker("hostageTaker").IsOpen());
    // Half of 30 seconds is 15, and the extra tenth puts the clock just past the change.
    clock.Advance(15100ms);
    EXPECT_FALSE(Picker("hostageTaker").IsOpen());
    EXPECT_TRUE(Picker("godFather").IsOpen());
    EXPECT_EQ(BoardText(), "نوبت گروگانگیر / کی رو شات می کنی؟");
    clock.Advance(1100ms);
    EXPECT_LT(Table().board.DetailTyped(), Table().board.Detail().Length()) << "typed in over a second and a half";
    EXPECT_EQ(Picker("godFather").Seats(), (QList{6, 7}));
    // This brings the clock to 31.2 seconds, past the end of the 30-second turn, so the second
    // picker has to close without a choice.
    clock.Advance(15s);
    EXPECT_FALSE(Picker("godFather").IsOpen());
}

// Checks two timings that are derived and not sent: the announced wait before the shot panel, and
// the typing of the question on the board.
TEST_F(Ranger, TheMafiaAreToldWhenTheShotPanelOpensAndAskedForTheirTargetAtTheBoardsPace)
{
    SitAt(1);
    const PhaseBoard& board = Table().board;
    const auto isTyping = [&] { return board.DetailTyped() < board.Detail().Length(); };
    Event("MafiaSelectOperation", Tag(1), Tags({1, 2, 3}), Turn(20s), false);
    // The wait is a third of the turn: 20 / 3 seconds, written with six decimals as 6.666667.
    EXPECT_THAT(services.toasts.LastMessage().Text().toStdString(), HasSubstr("پس از 6.666667 ثانیه"));

    for (const char* operation : {"Shoot", "Butchery"}) {
        MafiaTurn(QString::fromLatin1(operation));
        // The question is typed over a second and a half. At 1.2 seconds letters are still to
        // come, and at 1.6 the whole text stands.
        clock.Advance(1200ms);
        EXPECT_TRUE(isTyping()) << operation;
        clock.Advance(400ms);
        EXPECT_FALSE(isTyping()) << operation;
    }
}

// The same flags and lists are sent twice, and just the holder of the turn differs. Seat 3 first
// sees the turn of seat 4 and reads the general question about hostages, although that turn starts
// with the shot too.
TEST_F(Ranger, OnlyTheHostageTakerWhoShootsAtOnceIsAskedForTheShot)
{
    SitAt(3);
    Event("HostageTakerTurn", Tag(4), QList{1, 5}, 1, Turn(30s), true, true, QList{6, 7});
    EXPECT_EQ(BoardText(), "نوبت گروگانگیر / امشب کی رو گروگان میگیری ؟");

    // With both flags true there is no first half: the shot's picker opens at once and the one for
    // hostages stays closed.
    Event("HostageTakerTurn", Tag(3), QList{1, 5}, 1, Turn(30s), true, true, QList{6, 7});
    EXPECT_EQ(BoardText(), "نوبت گروگانگیر / کی رو شات می کنی؟");
    EXPECT_TRUE(Picker("godFather").IsOpen());
    EXPECT_FALSE(Picker("hostageTaker").IsOpen());
    clock.Advance(1200ms);
    EXPECT_LT(Table().board.DetailTyped(), Table().board.Detail().Length());
}

// The second item marks the doctor as a hostage. The turn is still his and the board tells him so,
// but he has nothing to choose.
TEST_F(Ranger, AHostageGetsANoticeAndNoPicker)
{
    SitAt(5);
    Event("CitizenDoctorTurn", Tag(5), true, QList{1, 5}, 2, "1", Turn(20s), false);
    EXPECT_FALSE(Picker("citizenDoctor").IsOpen());
    EXPECT_EQ(BoardText(), "نوبت دکتر شهروند / شما گروگان هستید!");
}

// Seat 2 is given one role's turn after another, each event replacing the picker before it. An
// incomplete Confirm must leave the picker open, put up a warning and send nothing.
TEST_F(Ranger, AConfirmWithNothingPickedSaysWhatIsMissingAndSendsNothing)
{
    const QString noSeat = u"شماره هیچ بازیکنی رو انتخاب نکردی!"_s;
    const auto confirm = [this](const char* name) {
        services.toasts.AddToast(ToastController::Type::Warning, u"-"_s);
        Picker(name).Press(u"confirm"_s);
        EXPECT_TRUE(Picker(name).IsOpen()) << name;
        return services.toasts.LastMessage().Text();
    };
    SitAt(2);

    Event("GuardTurn", Tag(2), QList{3, 4}, 2, Turn(20s), false);
    EXPECT_EQ(confirm("guard"), noSeat);
    Event("HostageTakerTurn", Tag(2), QList{4, 5}, 1, Turn(30s), false, false, QList{6, 7});
    EXPECT_EQ(confirm("hostageTaker"), noSeat);
    Event("CitizenDoctorTurn", Tag(2), false, QList{1, 5}, 2, "1", Turn(20s), false);
    EXPECT_EQ(confirm("citizenDoctor"), noSeat);
    Event("DetectiveTurn", Tag(2), false, QList{1, 5}, Turn(20s), false);
    EXPECT_EQ(confirm("detective"), noSeat);
    Event("DayShooterTurn", Tag(2), QList{5, 7}, Turn(20s));
    EXPECT_EQ(confirm("dayShooter"), noSeat);
    MafiaTurn(u"Shoot"_s);
    EXPECT_EQ(confirm("godFather"), noSeat);

    // A butchery has two things to miss. Here the role is picked and the seat is not, so the
    // warning is the one about the seat.
    MafiaTurn(u"Butchery"_s);
    Picker("nato").PickOption(1);
    EXPECT_EQ(confirm("nato"), noSeat);
    // The new turn starts with an empty picker: the role picked above no longer counts, and with a
    // seat alone the warning asks for a role.
    MafiaTurn(u"Butchery"_s);
    Picker("nato").PickSeat(5);
    EXPECT_EQ(confirm("nato"), "یکی از نقش هارو از لیست انتخاب کن!");
    EXPECT_THAT(Actions(), IsEmpty());
    // The seat picked before the refused Confirm is still there, so adding the role completes the
    // choice. Seat 2 does not decide for the team, and therefore his choice goes out as a
    // suggestion.
    Picker("nato").PickOption(1);
    Picker("nato").Press(u"confirm"_s);
    EXPECT_THAT(Actions(), ElementsAre("MafiaSuggestButcheryTarget(5,CitizenDoctor)"));

    // The ranger's Confirm waits for his crosshair to reach a seat.
    Event("RangerManTurn", Tag(2), true, false, QList{4, 5}, Turn(20s), false);
    EXPECT_THAT(Picker("rangerMan").UsableButtons(), IsEmpty());
}

// The limit differs from turn to turn, so it is looked for in the title's markup, where the colour
// can be seen as well as the number.
TEST_F(Ranger, APickersLimitIsWrittenInGold)
{
    SitAt(2);
    const auto limit = [this](const char* name) {
        const QString html = Picker(name).Title().Html();
        // The colour code itself has no 3 in it, so the digit has to come from the title's words.
        return html.contains(u"#f4d487"_s, Qt::CaseInsensitive) && html.contains(u'3');
    };
    Event("GuardTurn", Tag(2), QList{3, 4}, 3, Turn(20s), false);
    EXPECT_TRUE(limit("guard"));
    Event("CitizenDoctorTurn", Tag(2), false, QList{1, 5}, 3, "1", Turn(20s), false);
    EXPECT_TRUE(limit("citizenDoctor"));
    Event("RifleManTurn", Tag(2), false, true, QList{1, 5}, 3, Turn(20s), false);
    EXPECT_TRUE(limit("rifleMan"));
}

namespace {

// The guns' values are the indexes of the dialog's options, which a test below uses to look the
// options up.
constexpr int kPractice = 0;
constexpr int kReal = 1;
// What the dialog reports when neither toggle is on.
constexpr int kNoGun = -1;

/// Taps the seat, sets the gun's toggles in the dialog that it opens, and confirms.
void Give(SeatPicker& picker, int seat, int gun)
{
    picker.PickSeat(seat);
    // Toggling the gun that is already on would turn it off, so an unchanged wish skips the
    // toggle. To take a gun away, the one that is on is toggled: a seat with a practice gun asked
    // for kNoGun toggles 0 and ends at -1.
    if (picker.AskedValue() != gun)
        picker.ToggleSeatValue(gun == kNoGun ? picker.AskedValue() : gun);
    picker.ConfirmSeatValue();
}

} // namespace

// The picks form a queue of at most two guns, oldest first, with one real gun among them. The
// steps walk through what happens when a new gift meets either limit, and the final Confirm sends
// seats and guns as pairs in the queue's order.
TEST_F(Ranger, TheRiflemanChoosesEachGunInADialogAndHandsOutOneRealGunAtMost)
{
    SitAt(8);
    Event("RifleManTurn", Tag(8), false, true, QList{1, 2, 3, 5, 6}, 2, Turn(20s), false);
    SeatPicker& picker = Picker("rifleMan");
    picker.Press(u"confirm"_s);
    EXPECT_TRUE(picker.IsOpen());
    EXPECT_THAT(Actions(), IsEmpty());

    // The dialog names the seat and starts with the gun it holds.
    picker.PickSeat(2);
    EXPECT_EQ(picker.AskedSeat(), 2);
    EXPECT_EQ(picker.SeatValueTitle().Text(), u"اهدای اسلحه به بازیکن شماره 2"_s);
    EXPECT_EQ(picker.AskedValue(), kNoGun);
    picker.ToggleSeatValue(kReal);
    picker.ConfirmSeatValue();
    // Seat 0 means that no dialog is open. The real gun is now with seat 2, which is where the
    // steps below start from.
    EXPECT_EQ(picker.AskedSeat(), 0);
    EXPECT_EQ(picker.PickedSeats(), QList{2});

    // Each step goes on from the state that the one before it left, so the rows cannot be
    // reordered or run alone.
    struct Step
    {
        int seat;
        int gun;
        QList<int> picked;
        // Keyed by the seat's number as text, with the gun's caption as the value. A map does not
        // keep the order of giving, which is why the picked seats are compared separately.
        QVariantMap guns;
    };
    const auto guns = [](std::initializer_list<std::pair<int, const char*>> held) {
        QVariantMap map;
        for (const auto& [seat, gun] : held)
            map[QString::number(seat)] = QString::fromUtf8(gun);
        return map;
    };
    // Seat 6's practice gun shows the limit of two: seats 3 and 1 hold guns, in that order, so
    // seat 3 loses his, which is the real one, and seats 1 and 6 remain.
    const Step steps[] = {
        // The real gun moves, and its last holder has none.
        {5, kReal, {5}, guns({{5, "جنگی"}})},
        // Given again, it stays where it was.
        {5, kReal, {5}, guns({{5, "جنگی"}})},
        // No gun for a seat without one changes nothing.
        {6, kNoGun, {5}, guns({{5, "جنگی"}})},
        {3, kPractice, {5, 3}, guns({{5, "جنگی"}, {3, "مشقی"}})},
        // A seat that changes its gun keeps its place, and the real one leaves its holder.
        {3, kReal, {3}, guns({{3, "جنگی"}})},
        {1, kPractice, {3, 1}, guns({{3, "جنگی"}, {1, "مشقی"}})},
        // Beyond the most, the oldest gun is taken back.
        {6, kPractice, {1, 6}, guns({{1, "مشقی"}, {6, "مشقی"}})},
        {1, kNoGun, {6}, guns({{6, "مشقی"}})},
        {2, kPractice, {6, 2}, guns({{6, "مشقی"}, {2, "مشقی"}})},
    };
    for (const Step& step : steps) {
        Give(picker, step.seat, step.gun);
        EXPECT_EQ(picker.PickedSeats(), step.picked) << step.seat;
        EXPECT_EQ(picker.SeatValueTexts(), step.guns) << step.seat;
    }
    // Opening the dialog again shows the gun held, and confirming it unchanged keeps seat 6 ahead
    // of seat 2 in the message.
    picker.PickSeat(6);
    EXPECT_EQ(picker.AskedValue(), kPractice);
    picker.ConfirmSeatValue();
    picker.Press(u"confirm"_s);
    EXPECT_THAT(Actions(), ElementsAre("EventRifleManGunDonation(6,Practice,2,Practice)"));
}

// The second flag of the turn is false here. The real gun stays in the dialog as an option that is
// not offered, so the indexes of the two guns remain the same.
TEST_F(Ranger, WithoutTheRealGunTheRiflemanSeesItGreyedAndGivesPracticeGunsOnly)
{
    SitAt(8);
    Event("RifleManTurn", Tag(8), false, false, QList{2, 3}, 2, Turn(20s), false);
    SeatPicker& picker = Picker("rifleMan");
    const QVariantList options = picker.property("seatValueOptions").toList();
    ASSERT_EQ(options.size(), 2);
    EXPECT_FALSE(options[kReal].value<PickerOption>().isOffered);
    EXPECT_TRUE(options[kPractice].value<PickerOption>().isOffered);

    picker.PickSeat(2);
    // The toggle has no effect on an option that is not offered. The dialog still stands at no
    // gun, and confirming that picks no seat.
    picker.ToggleSeatValue(kReal);
    EXPECT_EQ(picker.AskedValue(), kNoGun);
    picker.ConfirmSeatValue();
    EXPECT_THAT(picker.PickedSeats(), IsEmpty());
    Give(picker, 3, kPractice);
    picker.Press(u"confirm"_s);
    EXPECT_THAT(Actions(), ElementsAre("EventRifleManGunDonation(3,Practice)"));
}

// Each outcome is put into words from the event's tags and counts. The events follow the order of
// a game: the count, the verdict, the records, and a death for too many of them.
TEST_F(Ranger, TheVotesEndWithTheirOutcomeAndTheRecords)
{
    SitAt(9);
    const auto toast = [this] { return services.toasts.LastMessage().Text(); };
    // Set by hand, so that the verdict has a defence to clear.
    Seat(3).SetDefence(true);
    Event("CountingSecondVote", "6");
    clock.Advance(3s);
    Event("SecondVoteDone", "HighVoterDead", Tag(3), "6");
    EXPECT_EQ(toast(), "بازیکن شماره 3 ، با 6 رأی موافق، اعدام خواهد شد");
    EXPECT_FALSE(Seat(3).HasDefence());
    EXPECT_EQ(BoardText(), "6 رأی");

    // A tag that belongs to no seat is left out of the sentence: of three tags the toast names 3
    // and 9.
    Event("CriminalRecord", QStringList{Tag(3), u"nobody"_s, Tag(9)});
    EXPECT_EQ(toast(), "+1 سابقه برای بازیکن های شماره 3,9 ثبت شد");
    Event("CriminalDead", Tag(9), "3");
    EXPECT_EQ(toast(), "بازیکن شماره 9 ، با 3 سابقه، اعدام خواهد شد");

    Event("HostageTakerSelectedTarget", Tags({4, 6}));
    clock.Advance(1s);
    EXPECT_THAT(sounds, Contains(u"HostageTakerSpell"_s));
    EXPECT_THAT(Seat(4).Effects(), Contains(u"hostageTakerSpell"_s));
}

namespace {

// The order is what a game is started from, so naming the scenario here makes each Start in these
// tests a Ranger game.
class RangerGame : public GameFixture
{
protected:
    RangerGame() { order.scenario = Enums::GameScenarioEnum::Ranger; }
};

} // namespace

// Plays a whole game for each of nine roles and gathers the names of the events that the guest was
// told. No single role hears them all, so the list is checked after the last game.
TEST_F(RangerGame, EachRoleIsPlayedToTheRewardsWithTheMicrophoneOpenOnlyOnTheFloor)
{
    // Seeds whose games take a hostage, retry a chaos without agreement and execute a player for his records.
    const std::pair<const char*, quint32> games[] = {
        {"GodFather", 1},  {"Nato", 1},       {"HostageTaker", 16}, {"Guard", 10},         {"CitizenDoctor", 13},
        {"Detective", 35}, {"RangerMan", 19}, {"RifleMan", 6},      {"SimpleCitizen", 25},
    };
    QStringList reached;
    int index = 0;
    for (const auto& [name, seed] : games) {
        const QString role = QString::fromLatin1(name);
        SCOPED_TRACE(role.toStdString());
        Guest& guest = Enter(u"phone%1"_s.arg(++index));
        Standin::Game& game = Start({&guest}, role, seed);
        // The table's view of who is alive is compared with the server's between the verdict and
        // the rewards, while the game's own players can still be read.
        PlayUntil(u"the verdict"_s, [&] { return game.state == Standin::GameState::EndGame; });
        EXPECT_EQ(guest.Table().seating.Self()->PlayerData().Role, role);
        for (const Standin::Player* player : game.players)
            EXPECT_EQ(guest.Table().seating.Find(player->Tag)->IsAlive(), player->IsAlive) << player->Position;
        // The game is gone once its rewards are out.
        PlayUntil(guest, u"GameFinishRewards"_s);
        Play(10s);
        for (const QStringList& event : std::as_const(guest.events))
            reached.append(event.first());
        // The index was raised on entering, so this is the same phone. The next role starts on a
        // new one.
        SwitchOff(u"phone%1"_s.arg(index));
    }

    // Together these games tell the player all but what others do around the table, which the next test plays.
    QStringList missing = kEveryEvent;
    // What is left is neither heard in these games nor excused as belonging to the people around
    // the table, and a failure prints it.
    missing.removeIf([&](const QString& event) { return reached.contains(event) || kAroundTheGame.contains(event); });
    EXPECT_THAT(missing, IsEmpty());
}

// Brings about each event in kAroundTheGame by having somebody do what causes it. The steps build
// on each other: the talk must be running before a player leaves, the referee seated before he
// gives orders, and the verdict reached before the spectator is sent away.
TEST_F(RangerGame, ATableThatOthersJoinLeaveAndOfficiateToldItsPlayerAllOfIt)
{
    Guest& player = Enter();
    Guest& leaver = Enter(u"leaver"_s);
    Standin::Game& game = Start({&player, &leaver}, u"Detective"_s, 2);
    const QString id = game.id;
    PlayUntil(player, u"TalkingTurn"_s);

    leaver.Table().Send(u"QuitGame"_s);
    PlayUntil(player, u"LeaverKicked"_s);
    player.Table().Send(u"SendReAction"_s, {u"Sitting Like"_s});
    player.Table().Send(u"ReportPlayer"_s, {leaver.Tag(), u"LeaveGame"_s});
    player.services.connection.Send("GetOtherPlayerInfo", {player.services.connection.Personal(leaver.Tag())});

    Guest& spectator = Enter(u"spectator"_s);
    ASSERT_TRUE(games.AddSpectator(id, *spectator.hub.ServerSide()));
    Guest& referee = Enter(u"referee"_s);
    ASSERT_TRUE(games.AddReferee(id, *referee.hub.ServerSide()));
    PlayUntil(u"the referee's table"_s, [&] { return referee.IsAtTable() && spectator.IsAtTable(); });
    Play(5s);
    // One button both stops the game and lets it go on. The first press leads to the referee's
    // turn, in which his orders to the player are sent, and the second press further down ends it.
    referee.Table().refereeButtons[ButtonName::kRefereePause].Press();
    PlayUntil(referee, u"RefereeTurn"_s);
    referee.Table().Send(u"RefereeOpenCtr"_s, {player.Tag()});
    referee.Table().Send(u"RefereeUserCtr"_s, {player.Tag(), u"OpenPlayerMic"_s});
    Play(3s);
    referee.Table().refereeButtons[ButtonName::kRefereePause].Press();
    PlayUntil(player, u"RefereeOrderPlay"_s);
    // Skipping needs somebody who is talking, so the press waits until the game has a speaker
    // again.
    PlayUntil(u"a talk"_s, [&] { return game.speaker != nullptr; });
    referee.Table().refereeButtons[ButtonName::kRefereeSkip].Press();
    PlayUntil(player, u"RefereeSkipTalkTurn"_s);

    QStringList reached;
    // Copies the names out of a guest's own list. It is called for the referee and the player
    // before their phones are replaced, since the new guest starts a list of his own.
    const auto keep = [&reached](const Guest& guest) {
        for (const QStringList& event : guest.events)
            reached.append(event.first());
    };
    // The referee's phone restarts too, and then he leaves for good.
    keep(referee);
    SwitchOff(u"referee"_s);
    Play(5s);
    // The same phone name brings the referee back to his table without being added to the game a
    // second time.
    Guest& again = Enter(u"referee"_s);
    PlayUntil(u"the referee's return"_s, [&] { return again.IsAtTable(); });
    again.Table().Send(u"QuitGame"_s);
    Play(5s);
    keep(again);
    keep(player);
    // The player's phone restarts, and he is seated again.
    Guest& back = Enter();
    PlayUntil(u"the rejoin"_s, [&] { return back.Saw(u"ReconnectedCompletion"_s); });
    PlayUntil(u"the verdict"_s, [&] { return game.state == Standin::GameState::EndGame; });
    // The spectator has no rewards to wait for, and his list is complete once he has been told to
    // leave quietly.
    PlayUntil(u"the spectator's leave"_s, [&] { return spectator.Saw(u"SilentQuit"_s); });
    keep(back);
    keep(spectator);
    keep(leaver);
    const QStringList& around = kAroundTheGame;
    QStringList missing = around;
    missing.removeIf([&](const QString& event) { return reached.contains(event); });
    EXPECT_THAT(missing, IsEmpty());
}

// The names turn red by the state of the game and not by what the table knows about the roles.
TEST_F(Ranger, RedsTheTeamsNamesFromTheIntroductionNightOn)
{
    game.dayNumber = 0;
    game.state = 1;
    SitAt(1);
    // The teammate's role is already known to the table, so the missing red cannot be put down to
    // missing data.
    EXPECT_EQ(Player(2).PlayerData().Role, game.Seat(2).Role);
    EXPECT_FALSE(Player(2).IsTeammate());

    game.state = 5;
    Event(game.InitMafiaPlayers());
    EXPECT_TRUE(Player(2).IsTeammate());
}

// Plays the gun's path with a server on the other side: a bot talks, the guest asks for his shot,
// and his turn has to come before the vote. The guest's moves are made by hand.
TEST_F(RangerGame, AGunHolderWhoAsksDuringABotsTalkShootsBeforeTheVote)
{
    Guest& guest = Enter();
    guest.pilot.isActive = false;
    games.pace = 2;
    Start({&guest}, u"SimpleCitizen"_s, 2);
    const QString self = guest.Tag();
    // True while the latest talk is another player's and lists the guest among the shooters. Item
    // 0 is the event's name, so 1 is the talker and 6 the shooters, the last item of the turn.
    const auto armed = [&] {
        const QList<QStringList> talks = guest.Events(u"TalkingTurn"_s);
        if (talks.isEmpty() || talks.last()[1] == self)
            return false;
        const auto shooters = Json::Read<QList<Classes::RangerDayShooter>>(talks.last()[6]);
        return std::ranges::count(shooters, self, &Classes::RangerDayShooter::UserTag) > 0;
    };
    // Polled from the start of the game, when there may be no table or no gun button yet, so both
    // are checked before the button is asked.
    const auto usable = [&] {
        TableButton* gun = guest.IsAtTable() ? guest.Table().workerButtons.Find(ButtonName::kGun) : nullptr;
        return armed() && gun && gun->IsUsable();
    };
    PlayUntil(u"a bot's talk with a gun"_s, usable);
    // He heard of his gun the night he was given it, and of nobody else's.
    const QList<QStringList> given = guest.Events(u"RifleManWorkDone"_s);
    ASSERT_FALSE(given.isEmpty());
    EXPECT_EQ(Json::Read<QStringList>(given.last()[1]), QStringList{self});
    // The gun's button has just come up, and takes a tap once it has settled.
    Play(500ms);
    // Marks the place in the guest's list from which told() searches. Without it, a shooter's turn
    // or vote from earlier in the game would pass for an answer to this press.
    const qsizetype pressed = guest.events.size();
    // Whether the guest was told of it since he pressed the gun button; the first item is compared if given.
    const auto told = [&](const QString& event, const QString& first = {}) {
        return std::ranges::any_of(guest.events.mid(pressed), [&](const QStringList& items) {
            return items.first() == event && (first.isEmpty() || items.value(1) == first);
        });
    };
    guest.Table().workerButtons[ButtonName::kGun].Press();
    // Waits for the vote as well, so a shot that comes too late ends the wait and fails at the
    // check of the shooter's turn.
    PlayUntil(u"the shooter's turn"_s, [&] { return told(u"DayShooterTurn"_s) || told(u"GoingVoting"_s); });
    EXPECT_TRUE(told(u"PlayerRqShootData"_s, self));
    ASSERT_TRUE(told(u"DayShooterTurn"_s, self));
    auto* picker = guest.Table().panels.Find<SeatPicker>(u"dayShooter"_s);
    PlayUntil(u"the picker"_s, [&] { return picker->IsOpen(); });
    const int target = picker->Seats().first();
    picker->PickSeat(target);
    Play(2s);
    picker->Press(picker->UsableButtons().first());
    // The items of a fired shot are True, the kind of bullet, the shooter and the target, at 1 to
    // 4. The kind is not checked, because either gun may have been given to him.
    const QStringList shot = PlayUntil(guest, u"DayShooterWorkDone"_s);
    EXPECT_EQ(shot.mid(1, 1), QStringList{u"True"_s});
    EXPECT_EQ(shot.value(3), self);
    EXPECT_EQ(guest.Table().seating.Find(shot.value(4))->Position(), target);
    EXPECT_FALSE(told(u"GoingVoting"_s));
}
