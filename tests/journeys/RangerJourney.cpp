#include "standin/game/Game.h"
#include "standin/game/Games.h"
#include "support/TableJourney.h"
#include "table/GameMapsCtr.h"
#include "table/panels/SeatPicker.h"
#include "ui/kit/NamedItems.h"
#include "wire/records/DayEvents.h"

#include <QQuickItem>

namespace {

/// Ranger's phases played to the real window by a scripted server, which hands the one player every role.
class RangerJourney : public TableJourney
{
protected:
    RangerJourney()
    {
        scenario = Enums::GameScenarioEnum::Ranger;
        game = SampleGame::Ranger();
    }

    void Shot(const QString& name)
    {
        // Until the board has typed its lines.
        gamer.Pass(3s);
        gamer.Shot(u"ranger-"_s + name);
    }

    /// Taps the seats, takes the picture, confirms, and expects the server to get `action` with `answer`.
    void Pick(const QString& picker, const QList<int>& seats, const QString& action, const QStringList& answer)
    {
        for (const int seat : seats)
            gamer.Tap(u"%1.seat%2"_s.arg(picker).arg(seat));
        Shot(picker);
        gamer.Tap(picker + u".confirm"_s);
        EXPECT_EQ(WaitForAction(action), answer);
        gamer.WaitUntilGone(picker);
    }

    QList<Classes::RangerDayShooter> Gun(int seat) const
    {
        Classes::RangerDayShooter shooter;
        shooter.Position = seat;
        shooter.UserTag = Tag(seat);
        return {shooter};
    }
};

} // namespace

TEST_F(RangerJourney, ADayWithAGunATestamentAndTheStatusQuery)
{
    SitAt(8);
    Event("TalkingTurn", Tag(3), QList<Classes::RangerDayTalker>{}, QList<Classes::RangerAllowedChallenges>{},
          Turn(30s), false, Gun(8));
    gamer.WaitFor(u"gunButton"_s);
    Shot(u"gun-button"_s);
    // The buttons beside it stay where they were when it goes.
    const QPointF reactions = gamer.WaitFor(u"reactionsButton"_s)->mapToScene({});
    gamer.Tap(u"gunButton"_s);
    WaitForAction(u"PlayerRqShoot"_s);
    gamer.WaitUntilGone(u"gunButton"_s);
    gamer.Pass(1s);
    gamer.Draw();
    EXPECT_EQ(gamer.WaitFor(u"reactionsButton"_s)->mapToScene({}), reactions);
    Event("PlayerRqShootData", Tag(8));

    Event("DayShooterTurn", Tag(8), QList{1, 2, 3, 4, 5, 6, 7, 9, 10}, Turn(30s));
    gamer.WaitFor(u"dayShooter"_s);
    gamer.Tap(u"dayShooter.seat2"_s);
    EXPECT_EQ(WaitForAction(u"DayShooterAiming"_s), QStringList{u"2"_s});
    gamer.Pass(1500ms);
    Shot(u"dayShooter"_s);
    gamer.Tap(u"dayShooter.confirm"_s);
    EXPECT_EQ(WaitForAction(u"DayShooterSelectTarget"_s), QStringList{u"2"_s});
    Event("DayShooterWorkDone", true, "Real", Tag(8), Tag(2));
    gamer.Pass(7s);
    Shot(u"day-shot"_s);

    Event("TestamentTurn", Tag(2), Turn(30s), false);
    gamer.WaitForText(u"وصیت"_s);
    Shot(u"testament"_s);
    // The last fifth of the turn: the digits turn red and swell.
    gamer.Pass(17s);
    Shot(u"clock-pulse"_s);
    Event("TestatorDead", 2, Tag(2), "Mafia");
    gamer.Pass(12s);

    Event("QueryVotingTurn", QStringList{Tag(8)}, Turn(20s));
    gamer.WaitFor(u"voteButton"_s);
    gamer.Tap(u"voteButton"_s);
    WaitForAction(u"VotingToQuery"_s);
    Event("CountingQueryVote", 6, true);
    Classes::SideDeathReport report;
    report.MafiaDeads = 1;
    Event("AnnounceStatusQuery", report);
    gamer.WaitFor(u"deathReport"_s);
    gamer.WaitUntilGone(u"deathReport"_s);
    gamer.Tap(u"deathReportButton"_s);
    Shot(u"death-report"_s);
    EXPECT_FALSE(gamer.ShowsText(u"کسی خارج نشده"_s)) << "no citizen gone shows nothing";
    gamer.Tap(u"deathReport.close"_s);
    gamer.WaitUntilGone(u"deathReport"_s);
}

TEST_F(RangerJourney, TheMafiaChooseTheirOperation)
{
    SitAt(1);
    gamer.voice.Seat({Tag(2), Tag(3)});
    const QStringList team{Tag(1), Tag(2), Tag(3)};
    Event("MafiaSelectOperation", Tag(1), team, Turn(30s), false);
    gamer.WaitFor(u"mafiaOperation"_s);
    gamer.Tap(u"mafiaOperation.option1"_s);
    Shot(u"operation"_s);
    gamer.Tap(u"mafiaOperation.confirm"_s);
    EXPECT_EQ(WaitForAction(u"EventMafiaSelectOperationType"_s), QStringList{u"Butchery"_s});

    Standin::Peer& peer = PeerOf(gamer);
    const QStringList briefing{peer.GameRoom(Tag(1)), peer.GameRoom(QList{4, 5, 6, 7, 8}),
                               peer.GameRoom(game.roles.mid(3, 5))};
    Event("MafiaTurn", "Butchery", team, briefing, Turn(60s), true);
    gamer.WaitFor(u"nato"_s);
    gamer.Tap(u"nato.option1"_s);
    // A tall tray leaves the team's microphone inside it, off the seats' plates.
    gamer.ExpectInside(u"nato.microphone"_s, u"nato.tray"_s);
    Pick(u"nato"_s, {5}, u"MafiaSelectButcheryTarget"_s, {u"5"_s, u"CitizenDoctor"_s});
    Event("MafiaEndWork", Turn(20s), team);

    const QStringList shot{peer.GameRoom(Tag(1)), peer.GameRoom(QList{4, 5, 6, 7, 8})};
    Event("MafiaTurn", "Shoot", team, shot, Turn(60s), true);
    gamer.WaitFor(u"godFather"_s);
    gamer.Tap(u"godFather.seat6"_s);
    EXPECT_EQ(WaitForAction(u"MainMafiaAiming"_s), QStringList{u"6"_s});
    gamer.Pass(1500ms);
    Pick(u"godFather"_s, {}, u"MafiaSelectShootTarget"_s, {u"6"_s});
}

TEST_F(RangerJourney, TheSixRolesOfTheNight)
{
    SitAt(4);
    const QString self = Tag(4);
    Event("GoingNight");

    Event("GuardTurn", self, QList{1, 2, 3, 5, 6}, 2, Turn(60s), false);
    Pick(u"guard"_s, {2, 5}, u"EventGuardTreat"_s, {u"2"_s, u"5"_s});
    Event("GuardSelectedTarget", QStringList{Tag(2), Tag(5)});

    Event("HostageTakerTurn", self, QList{5, 6, 7}, 1, Turn(60s), false, false, QList<int>{});
    Pick(u"hostageTaker"_s, {6}, u"EventHostageTaker"_s, {u"6"_s});

    Event("CitizenDoctorTurn", self, false, QList{1, 4, 9}, 2, "1", Turn(60s), false);
    Pick(u"citizenDoctor"_s, {4, 9}, u"EventCitizenDrTreat"_s, {u"4"_s, u"9"_s});

    Event("DetectiveTurn", self, false, QList{1, 2, 3}, Turn(60s), false);
    Pick(u"detective"_s, {3}, u"EventDetectiveQuery"_s, {u"3"_s});
    Event("DetectiveWorkDone", Tag(3), "Positive");

    Event("RangerManTurn", self, true, false, QList{1, 2, 3}, Turn(60s), false);
    gamer.WaitFor(u"rangerMan"_s);
    gamer.Tap(u"rangerMan.seat1"_s);
    gamer.Pass(1500ms);
    Pick(u"rangerMan"_s, {}, u"EventRangerShoot"_s, {u"1"_s});

    Event("RifleManTurn", self, false, true, QList{2, 5, 9}, 2, Turn(60s), false);
    gamer.WaitFor(u"rifleMan"_s);
    gamer.Tap(u"rifleMan.seat5"_s);
    gamer.Tap(u"rifleMan.value1"_s);
    Shot(u"rifleMan-gun"_s);
    gamer.Tap(u"rifleMan.valueConfirm"_s);
    gamer.Tap(u"rifleMan.seat9"_s);
    gamer.Tap(u"rifleMan.value0"_s);
    gamer.Tap(u"rifleMan.valueConfirm"_s);
    gamer.WaitUntilGone(u"rifleMan.valueDialog"_s);
    Pick(u"rifleMan"_s, {}, u"EventRifleManGunDonation"_s, {u"5,Real"_s, u"9,Practice"_s});
    Event("RifleManWorkDone", QStringList{Tag(5), Tag(9)}, QStringList{u"Real"_s, u"Practice"_s});
    gamer.Pass(1s);
    Shot(u"guns"_s);

    // On a night without the real gun, it is there greyed.
    Event("RifleManTurn", self, false, false, QList{2, 5, 9}, 2, Turn(60s), false);
    gamer.WaitFor(u"rifleMan"_s);
    gamer.Tap(u"rifleMan.seat2"_s);
    gamer.WaitFor(u"rifleMan.valueDialog"_s);
    Shot(u"rifleMan-no-real"_s);
    gamer.Tap(u"rifleMan.valueConfirm"_s);
    gamer.WaitUntilGone(u"rifleMan.valueDialog"_s);
}

namespace {

/// The first seat that the named picker offers.
int FirstSeat(Gamer& gamer, const QString& picker)
{
    auto* table = qobject_cast<GameMapsCtr*>(gamer.client.Scene());
    return table ? table->Table().panels.Find<SeatPicker>(picker)->Seats().value(0) : 0;
}

/// Whole Ranger games against the stand-in's bots.
class RangerGameJourney : public Journey
{
protected:
    /// Queues from the home screen and waits for the dealt card.
    Gamer& QueueAs(const QString& role, quint32 seed)
    {
        Gamer& gamer = LaunchToHome();
        auto& games = server.Get<Standin::Games>();
        games.humanRole = role;
        games.seed = seed;
        games.pace = 2;
        gamer.Tap(u"home.play"_s);
        gamer.Tap(u"scenarioPicker.Ranger"_s);
        gamer.Tap(u"readyCheck.confirm"_s);
        gamer.WaitFor(u"ownRoleCard"_s);
        return gamer;
    }
};

} // namespace

TEST_F(RangerGameJourney, AGodFatherQueuesAndButchersByNight)
{
    Gamer& gamer = QueueAs(u"GodFather"_s, 1);

    // The team lit and named in red while each of its roles raises a hand.
    gamer.WaitForText(u"معرفی پدرخوانده"_s);
    gamer.Pass(2s);
    gamer.Shot(u"ranger-game-introduction"_s);
    gamer.SkipUntil(u"the operation"_s, [&] { return gamer.IsShown(u"mafiaOperation"_s); });
    gamer.Tap(u"mafiaOperation.option1"_s);
    gamer.Tap(u"mafiaOperation.confirm"_s);
    gamer.SkipUntil(u"the butchery"_s, [&] { return gamer.IsShown(u"nato"_s); });
    gamer.Tap(u"nato.option0"_s);
    gamer.Tap(u"nato.seat%1"_s.arg(FirstSeat(gamer, u"nato"_s)));
    gamer.Tap(u"nato.confirm"_s);
    gamer.WaitUntilGone(u"nato"_s);
}

TEST_F(RangerGameJourney, AGunHolderShootsInABotsTalkAndHisVictimLeavesATestament)
{
    Gamer& gamer = QueueAs(u"SimpleCitizen"_s, 3);

    // The rifleman gives him a gun in the first night; he asks to shoot while another talks, as soon as he can, since
    // long strides of the clock could carry the talk past its end.
    auto& games = server.Get<Standin::Games>();
    const Standin::Game& game = *games.Find(games.Running().first().GameId);
    gamer.SkipUntil(u"the second day's talks"_s,
                    [&] { return game.day > 1 && game.state == Standin::GameState::Talking; });
    // A gun that takes taps: one fading away as a turn ends is still in view for a moment, and a tap then waits for
    // the next turn, which may be his own.
    gamer.WaitUntil(u"a gun in another's talk"_s, [&] {
        return NamedItems::IsUsable(gamer.Find(u"gunButton"_s)) && !gamer.IsShown(u"talkButton"_s);
    });
    gamer.Tap(u"gunButton"_s);
    gamer.WaitForText(u"تایید شد"_s);
    gamer.Shot(u"ranger-game-gun-approved"_s);
    gamer.SkipUntil(u"the day shot"_s, [&] { return gamer.IsShown(u"dayShooter"_s); });
    gamer.Tap(u"dayShooter.seat%1"_s.arg(FirstSeat(gamer, u"dayShooter"_s)));
    gamer.Pass(1500ms);
    gamer.Shot(u"ranger-game-day-shot"_s);
    gamer.Tap(u"dayShooter.confirm"_s);
    gamer.WaitForText(u"گلوله جنگی بود"_s);
    // Until the board has typed its lines, and before the testament's call takes it.
    gamer.Pass(1s);
    gamer.Shot(u"ranger-game-real-bullet"_s);
    gamer.WaitForText(u"وصیت"_s);
    gamer.Pass(1s);
    gamer.Shot(u"ranger-game-testament"_s);
    gamer.WaitForText(u"با شلیک گلوله کشته شد"_s);
    gamer.Shot(u"ranger-game-shot-dead"_s);
}

TEST_F(RangerJourney, TheRefereeOfAFriendlyGameLeavesThroughTheSettings)
{
    game.lobbyType = int(Enums::LobbyType::Friendly);
    game.referees = {SampleGame::Referee(1)};
    game.referees[0].UserTag = gamer.Tag();
    Join(JoinKind::Referee);
    gamer.WaitFor(ButtonName::kRoles);
    EXPECT_FALSE(NamedItems::IsUsable(gamer.WaitFor(ButtonName::kExit)));
    Shot(u"friendly-referee"_s);

    gamer.Tap(ButtonName::kMenu);
    gamer.Tap(u"settings.support"_s);
    gamer.WaitForText(u"ارتباط با پشتیبانی"_s);
    gamer.Tap(u"errorPopup.close"_s);
}
