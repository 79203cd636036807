/*
 * Plays whole Ranger games on a manual clock, with a few scripted people at a table that is filled
 * up with bots. A Sitter collects the decrypted game messages in an inbox and answers them when
 * Step calls React, while its events and log keep the record for the checks. Start deals a game
 * with a chosen role and seed, PlayUntil steps the time until something holds, and Finish runs to
 * the end. The checks then ask what a player learnt, whether his choices were reported as he made
 * them, and whether the known events and the sent ones agree.
 */
#include "StandinFixture.h"
#include "core/Random.h"
#include "standin/game/Game.h"
#include "standin/game/Games.h"
#include "standin/game/table/Leaving.h"
#include "wire/records/DayEvents.h"

#include <list>

using Standin::Game;
using testing::IsEmpty;

namespace {

// Splits at single spaces. The long literals are joined from several lines, so a line followed by
// another has to end in a space; without it two names would fuse into one, and a doubled space
// would add an empty name.
QStringList Split(const char* text)
{
    return QString::fromLatin1(text).split(u' ');
}

// Everything that a Ranger table can be told.
const QStringList kAllEvents = Split(
    "SyncServerTime InitAllPlayers InitReconnectedPlayer InitSpectator InitReferee InitSelfPlayer ReconnectedCompletion "
    "InitMafiaPlayers RefreshData UpdateSpectators PlayerDisconnected PlayerReconnected SendReActionResult "
    "ReportPlayerResult RefereeWorks ShowOtherUserInfo SilentQuit SoloRewardAndFinish IntroductionNight "
    "IntroductionNight/GodFatherHandUp IntroductionNight/NatoHandUp IntroductionNight/HostageTakerHandUp "
    "IntroductionNightEnd IntroductionGoingDay AnnouncementTalkTurns TalkingTurn ChallengeTurn TestamentTurn "
    "DayShooterTurn QueryVotingTurn FirstVotingFor SecondVotingFor CountingFirstVote CountingSecondVote DefenseTurn "
    "NightPhase MafiaEndWork FinishingNightPhase MafiaSelectOperation MafiaTurn GuardTurn HostageTakerTurn "
    "CitizenDoctorTurn DetectiveTurn RangerManTurn RifleManTurn ChaosTalking RetryChaosTalking ChaosSelectTurn "
    "FinalSelectChaos RefereeTurn GoingVoting SecondVoteDone AnnouncementNoOneDefend CriminalRecord CriminalDead "
    "CountingQueryVote SkippedTalkingTurn SkippedDefenseTurn SkippedTestamentTurn TestatorDead DayShooterWorkDone "
    "GuardNoDead GoingNight GoingNextDay SelectedFinalChaosTarget EndGameAndShowRoles RefereeOrderPlay "
    "MafiaButcheryDone GuardSelectedTarget HostageTakerSelectedTarget CitizenDrSelectedTarget RifleManWorkDone "
    "AnnounceDeads AnnounceStatusQuery GameFinishRewards SelectedChaosTarget RequestedEndChaos RefereeJoinedGame "
    "RefereeUserCtr RefereeOrderPause MainMafiaAiming MafiaSelectShootTarget AnnounceButchery DetectiveWorkDone "
    "RangerManWorkDone AnnounceRangerManWork PlayerRqShootData DayShooterAimed RequestChallenge AcceptedChallenge "
    "LeaverKicked AnnouncementPlayerVoted RefereeLeaved RefereeDisconnected RefereeReconnected RefereeSkipTalkTurn");

/// The events meant only for the mafia, and the item that lists them.
const QMap<QString, int> kMafiaLists{{u"MafiaEndWork"_s, 2},    {u"MafiaSelectOperation"_s, 2},
                                     {u"MafiaTurn"_s, 2},       {u"MafiaButcheryDone"_s, 1},
                                     {u"MainMafiaAiming"_s, 1}, {u"MafiaSelectShootTarget"_s, 1}};
/// What each role alone is told of its work.
const QMap<QString, QStringList> kResultsByRole{
    {u"Guard"_s, {u"GuardSelectedTarget"_s}},
    {u"HostageTaker"_s, {u"HostageTakerSelectedTarget"_s}},
    {u"CitizenDoctor"_s, {u"CitizenDrSelectedTarget"_s}},
    {u"Detective"_s, {u"DetectiveWorkDone"_s}},
    {u"RangerMan"_s, {u"RangerManWorkDone"_s}},
    {u"RifleMan"_s, {u"RifleManWorkDone"_s}},
};
const QStringList kRoles =
    Split("GodFather Nato HostageTaker Guard CitizenDoctor Detective RangerMan RifleMan SimpleCitizen");
const QStringList kRoleTurns =
    Split("GuardTurn HostageTakerTurn CitizenDoctorTurn DetectiveTurn RangerManTurn RifleManTurn");

/// A player of the stand-in without a client: he keeps what he is told and answers as a fair player would.
class Sitter
{
public:
    Sitter(Standin::Server& server, const QString& device)
        : visitor(server, device)
        , tag(visitor.Register().Tag)
    {
        // The lambda keeps the address of this sitter, so a sitter must not be moved once built;
        // the fixture holds them in a std::list, whose elements stay in place as it grows.
        // Messages are opened here with the keys of the moment but answered later in React, so no
        // answer goes out from inside a delivery.
        QObject::connect(&visitor.hub, &HubChannel::message, &visitor.hub,
                         [this](const QString& target, const QJsonArray& values) {
                             if (target == u"GameMapsCtr")
                                 inbox.append(Open(values));
                         });
    }

    // Takes over the keys of the game, without which its messages cannot be read. The events start
    // afresh, but the log goes on, so Answers still sees what came before.
    void Sit(const Game& game)
    {
        visitor.keys.SetGameRoom(game.keys.key, game.keys.iv);
        events.clear();
    }

    void Act(const QString& name, const QStringList& values = {})
    {
        log.append(QStringList{u">"_s + name} + values);
        // An action without values sends a JSON null, not an empty list. The name goes under the
        // personal key and the values under the key of the game, so Sit has to come before an
        // action with values.
        const QJsonValue items =
            values.isEmpty() ? QJsonValue() : visitor.keys.Encrypt(Json::Write(values), Utility::Sm::GameRoom);
        visitor.hub.Send(u"RangerDecWorks"_s, {visitor.keys.Encrypt(name, Utility::Sm::Personal), items});
    }

    bool Saw(const QString& event) const
    {
        return std::ranges::any_of(events, [&](const QStringList& items) { return items.first() == event; });
    }
    QList<QStringList> Events(const QString& event) const
    {
        QList<QStringList> found;
        for (const QStringList& items : events) {
            if (items.first() == event)
                found.append(items);
        }
        return found;
    }
    /// Each event of that name, with the values of the last action of the other name that came before it.
    QList<std::pair<QStringList, QStringList>> Answers(const QString& event, const QString& action) const
    {
        QList<std::pair<QStringList, QStringList>> answers;
        QStringList sent;
        // An action stays in force until another of the same name replaces it, so two reports can
        // share one choice. For example, an EventGuardTreat with 3, followed by a
        // GuardSelectedTarget, gives one pair of that report and the list holding 3. Reports that
        // come before the first such action are passed over.
        for (const QStringList& entry : log) {
            if (entry.first() == u">"_s + action)
                sent = entry.mid(1);
            else if (entry.first() == event && !sent.isEmpty())
                answers.append({entry, sent});
        }
        return answers;
    }
    /// The tag at a seat, as the table was dealt.
    QString TagAt(const QString& seat) const
    {
        for (const Classes::GamePlayerData& player : seating) {
            if (player.Position == seat.toInt())
                return player.Tag;
        }
        return {};
    }

    /// Answers what has come in since the last call.
    void React()
    {
        // The inbox is emptied before the walk, so a message that comes in while he answers waits
        // for the next call and does not change the list being read.
        for (const QStringList& items : std::exchange(inbox, {})) {
            events.append(items);
            log.append(items);
            if (isPlaying)
                Answer(items);
        }
    }

    Visitor visitor;
    const QString tag;
    // A fixed seed, so a sitter draws the same sequence in each run and a failing game can be
    // played again.
    Random random{7};
    /// False for one who only watches.
    bool isPlaying = true;
    QString operation = u"Butchery"_s;
    /// Whom he picks whenever they are offered.
    QStringList suspects;
    /// In the first round of chaos each picks the next one, so that nobody is picked twice.
    bool formsCircle = false;
    QList<QStringList> events;
    /// What he was told and what he did, in order; his actions start with ">".
    QList<QStringList> log;
    QList<Classes::GamePlayerData> seating;

private:
    QStringList Open(const QJsonArray& values) const
    {
        QStringList items;
        for (const QJsonValue& value : values) {
            // One item of a personal event is under another key set.
            try {
                items.append(visitor.keys.Decrypt<QString>(value.toString(), Utility::Sm::GameRoom));
            } catch (const std::exception&) {
                // An unreadable item keeps its place as an empty string, so the items after it
                // stay at their index.
                items.append(QString());
            }
        }
        return items;
    }

    QString Pick(const QList<int>& seats)
    {
        // Suspects go before chance, in the order in which the seats are offered. Without a
        // suspect among them the seat is drawn at random, and with no seats the result is empty.
        for (const int seat : seats) {
            if (suspects.contains(TagAt(QString::number(seat))))
                return QString::number(seat);
        }
        return seats.isEmpty() ? QString() : QString::number(seats[random.Below(seats.size())]);
    }

    QString Decrypt(const QString& sealed) const
    {
        return visitor.keys.Decrypt<QString>(sealed, Utility::Sm::GameRoom);
    }

    void Answer(const QStringList& items)
    {
        const QString& name = items.first();
        const bool isOwn = items.value(1) == tag;
        const auto seats = [&](int item) { return Json::Read<QList<int>>(items.value(item)); };
        const auto isListed = [&](int item) { return Json::Read<QStringList>(items.value(item)).contains(tag); };
        const auto hasGun = [&](int item) {
            const auto shooters = Json::Read<QList<Classes::RangerDayShooter>>(items.value(item));
            return std::ranges::count(shooters, tag, &Classes::RangerDayShooter::UserTag) > 0;
        };

        if (name == u"InitAllPlayers") {
            seating = Json::Read<QList<Classes::GamePlayerData>>(items[1]);
        } else if (name == u"TalkingTurn" || name == u"ChallengeTurn") {
            isTalking = isOwn;
            // The list of guns stands at item 6 of TalkingTurn and at item 4 of ChallengeTurn. The
            // shot is asked for before the turn is skipped, while the talk still runs.
            if (hasGun(name == u"TalkingTurn" ? 6 : 4))
                Act(u"PlayerRqShoot"_s);
            if (isOwn)
                Act(u"SkipMyTalkTurn"_s);
            else if (name == u"TalkingTurn" && random.Chance(0.3))
                Act(u"ChallengeRequest"_s);
        } else if (name == u"RequestChallenge" && isTalking) {
            Act(u"AcceptChallenge"_s, {items[1]});
        } else if (name == u"FirstVotingFor" && !isOwn && random.Chance(0.4)) {
            Act(u"FirstVotingToPlayer"_s, {items[1]});
        } else if (name == u"SecondVotingFor" && isListed(2) && random.Chance(0.6)) {
            Act(u"SecondVotingToPlayer"_s, {items[1]});
        } else if (name == u"DefenseTurn" && isOwn) {
            Act(u"SkipDefenseTurn"_s);
        } else if (name == u"TestamentTurn" && isOwn) {
            Act(u"SkipTestamentTurn"_s);
        } else if (name == u"QueryVotingTurn" && isListed(1)) {
            Act(u"VotingToQuery"_s);
        } else if (name == u"DayShooterTurn" && isOwn && !seats(2).isEmpty()) {
            // Picked once and used twice: a second Pick could draw another seat, and he would aim
            // at one player and fire at another.
            const QString seat = Pick(seats(2));
            Act(u"DayShooterAiming"_s, {seat});
            Act(u"DayShooterSelectTarget"_s, {seat});
        } else if (name == u"MafiaSelectOperation") {
            Act(u"EventMafiaSelectOperationType"_s, {operation});
            operation = operation == u"Shoot" ? u"Butchery"_s : u"Shoot"_s;
        } else if (name == u"MafiaTurn") {
            // The entries of this list are encrypted once more inside the opened item: first the
            // tag of the one who decides, then the seats on offer, then, for Butchery, the roles
            // to guess from. Whoever does not decide sends a suggestion instead.
            const auto work = Json::Read<QStringList>(items[3]);
            const bool decides = Decrypt(work[0]) == tag;
            const QString seat = Pick(Json::Read<QList<int>>(Decrypt(work[1])));
            if (items[1] == u"Butchery") {
                const auto roles = Json::Read<QList<Classes::Roles>>(Decrypt(work[2]));
                const QString role = roles[random.Below(roles.size())].NameEn;
                Act(decides ? u"MafiaSelectButcheryTarget"_s : u"MafiaSuggestButcheryTarget"_s, {seat, role});
            } else if (decides) {
                Act(u"MainMafiaAiming"_s, {seat});
                Act(u"MafiaSelectShootTarget"_s, {seat});
            } else {
                Act(u"MafiaSuggestShootTarget"_s, {seat});
            }
        } else if (name == u"GuardTurn" && isOwn) {
            Act(u"EventGuardTreat"_s, {Pick(seats(2))});
        } else if (name == u"HostageTakerTurn" && isOwn) {
            // Two pieces of work can fall into one turn: his own choice from item 2 and, if item 6
            // is True, the mafia's shot from item 7.
            if (!seats(2).isEmpty())
                Act(u"EventHostageTaker"_s, {Pick(seats(2))});
            if (items[6] == u"True")
                Act(u"MafiaSelectShootTarget"_s, {Pick(seats(7))});
        } else if (name == u"CitizenDoctorTurn" && isOwn && items[2] != u"True") {
            Act(u"EventCitizenDrTreat"_s, {Pick(seats(3))});
        } else if (name == u"DetectiveTurn" && isOwn && items[2] != u"True") {
            Act(u"EventDetectiveQuery"_s, {Pick(seats(3))});
        } else if (name == u"RangerManTurn" && isOwn && items[2] == u"True") {
            // Here True in item 2 lets him act, whereas for the doctor and the detective above it
            // keeps them from acting.
            Act(u"EventRangerShoot"_s, {Pick(seats(4))});
        } else if (name == u"RifleManTurn" && isOwn && !seats(4).isEmpty()) {
            // Seat and kind of gun travel as one value, so seat 4 becomes 4,Real or 4,Practice;
            // ExpectOwnPicksHonoured cuts it at the comma again.
            Act(u"EventRifleManGunDonation"_s, {Pick(seats(4)) + (items[3] == u"True" ? u",Real"_s : u",Practice"_s)});
        } else if ((name == u"ChaosTalking" || name == u"RetryChaosTalking") && isListed(1)) {
            Act(u"SkipChaosTalk"_s);
        } else if (name == u"ChaosSelectTurn" || (name == u"FinalSelectChaos" && isOwn)) {
            ChooseInChaos(Json::Read<Classes::Chaos>(items.value(name == u"ChaosSelectTurn" ? 1 : 2)),
                          name == u"ChaosSelectTurn" ? u"EventSelectChaosTarget"_s : u"EventFinalSelectChaosTarget"_s);
        }
    }

    void ChooseInChaos(const Classes::Chaos& chaos, const QString& action)
    {
        const auto& players = chaos.PlayerInChaos;
        const qsizetype own = std::ranges::find(players, tag, &Classes::PlayerInChaos::Tag) - players.begin();
        // The search gives the end if he is not among them, which makes his index equal to the
        // size: he has no choice to make.
        if (own == players.size())
            return;
        QList<int> others;
        for (const Classes::PlayerInChaos& player : players) {
            if (player.Tag != tag)
                others.append(player.Position);
        }
        // Just the first round goes in a circle; in a retry or in the final choice he uses Pick.
        // With seats 2, 5 and 9 the last player has index 2, and (2 + 1) % 3 = 0 leads him to seat
        // 2, so each of the three gets one vote.
        const bool goesRound = formsCircle && chaos.Retry == 0 && action == u"EventSelectChaosTarget";
        Act(action, {goesRound ? QString::number(players[(own + 1) % players.size()].Position) : Pick(others)});
    }

    QList<QStringList> inbox;
    bool isTalking = false;
};

class RangerGame : public testing::Test
{
protected:
    // The comma makes InstallFeatures run before Games is fetched. It has to happen in the
    // initialiser, since a reference member cannot be bound later in the body.
    RangerGame()
        : games((Standin::InstallFeatures(server), server.Get<Standin::Games>()))
    {
    }

    Sitter& Arrive() { return sitters.emplace_back(server, u"device-%1"_s.arg(sitters.size())); }

    /// A game with these players on the first seats, the first of them in `role`, played until all are seated.
    Game& Start(const QList<Sitter*>& players, const QString& role, quint32 seed,
                const std::function<void(Game&)>& afterDeal = {})
    {
        Standin::GameOrder order{.scenario = Enums::GameScenarioEnum::Ranger};
        for (Sitter* sitter : players)
            order.players.append(sitter->tag);
        // Role and seed have to be in place before games.Start, which deals with them.
        games.humanRole = role;
        games.seed = seed;
        id = games.Start(order);
        Game& game = *games.Find(id);
        if (afterDeal)
            afterDeal(game);
        // From here on the clients load. afterDeal has run already, so the roles it changes are
        // the ones they are told.
        for (Sitter* sitter : players) {
            sitter->Sit(game);
            sitter->Act(u"SceneLoaded"_s);
        }
        Step();
        for (Sitter* sitter : players)
            sitter->Act(u"SceneSetupFinish"_s);
        PlayUntil(u"the deal"_s, [&] { return game.state != Standin::GameState::SceneSetup; });
        return game;
    }

    /// Brings a watcher of the running game: a spectator, or a referee.
    void Watch(Sitter& watcher, bool isReferee)
    {
        Game& game = *games.Find(id);
        Standin::Peer& peer = *watcher.visitor.hub.ServerSide();
        ASSERT_TRUE(isReferee ? games.AddReferee(id, peer) : games.AddSpectator(id, peer));
        watcher.isPlaying = false;
        watcher.Sit(game);
        watcher.Act(isReferee ? u"RefereeSceneLoaded"_s : u"SpectatorSceneLoaded"_s);
        watcher.Act(u"GetCurrentGameState"_s);
        Step();
    }

    Game* Running() const { return games.Find(id); }

    /// Plays up to the next first vote, in which the bots accuse these players and nobody else; in the exit vote
    /// that follows they send nobody away unless `isOut`.
    void Accuse(Game& game, const Standin::Players& accused, bool isOut)
    {
        const auto steer = [&](Standin::GameState state, bool isAgainst) {
            PlayUntil(u"a vote"_s, [&] { return !Running() || game.state == state; });
            // Suspicion is written anew as each vote begins: 1 for the accused and 0 for the rest.
            // With isOut false the second call sets it to 0 for all, so the accused stands in the
            // exit vote without the bots against him.
            for (Standin::Player* player : game.players)
                player->suspicion = isAgainst && accused.contains(player) ? 1 : 0;
        };
        steer(Standin::GameState::FirstVoting, true);
        steer(Standin::GameState::SecondVotingInDay, isOut);
        PlayUntil(u"the night"_s, [&] { return !Running() || game.state == Standin::GameState::Night; });
    }

    // Delivers what is under way, lets the sitters answer, delivers those answers, and only then
    // moves the time by half a second, so that an answer comes before the deadline it is meant
    // for. The second round of React takes up what the timers set off; its answers go out with the
    // next Step.
    void Step()
    {
        MemoryHub::Settle();
        for (Sitter& sitter : sitters)
            sitter.React();
        MemoryHub::Settle();
        clock.Advance(500ms);
        MemoryHub::Settle();
        for (Sitter& sitter : sitters)
            sitter.React();
    }

    void PlayUntil(const QString& what, const std::function<bool()>& holds)
    {
        // Three hours on the manual clock are 21600 steps, after which it throws, so a game that
        // hangs fails the test instead of running forever. A condition that holds already costs no
        // time.
        const Clock::Duration limit = clock.Elapsed() + 3h;
        while (!holds()) {
            if (clock.Elapsed() > limit)
                throw std::runtime_error("Waited in vain for " + what.toStdString());
            Step();
        }
    }

    void Finish()
    {
        PlayUntil(u"the end"_s, [&] { return games.Running().isEmpty(); });
    }

    // The order matters: server uses clock, games refers into server, and the sitters stand after
    // them so that they are destroyed before the server they are connected to.
    ManualClock clock;
    Standin::Server server{clock, 1};
    Standin::Games& games;
    std::list<Sitter> sitters;
    // The game dealt last; Watch and Running look it up, so Start has to come first.
    QString id;
};

/// Checks that the sitter, who played `role`, learnt nothing that was not his to know.
void ExpectOnlyOwnSecrets(const Sitter& sitter, const QString& role, bool isMafia)
{
    // A mafia event must name the sitter among its receivers, and one outside the mafia must not
    // have seen it at all.
    for (const auto& [event, item] : kMafiaLists.asKeyValueRange()) {
        for (const QStringList& items : sitter.Events(event))
            EXPECT_TRUE(Json::Read<QStringList>(items[item]).contains(sitter.tag)) << event.toStdString();
        EXPECT_TRUE(isMafia || !sitter.Saw(event)) << event.toStdString();
    }
    EXPECT_EQ(sitter.Saw(u"InitMafiaPlayers"_s), isMafia);
    for (const auto& [holder, results] : kResultsByRole.asKeyValueRange()) {
        // RifleManWorkDone is let through here, because one who is given a gun hears of it too;
        // the next check narrows it down.
        for (const QString& event : results)
            EXPECT_TRUE(holder == role || !sitter.Saw(event) || event == u"RifleManWorkDone") << event.toStdString();
    }
    // One given a gun hears of his own alone.
    if (role != u"RifleMan") {
        for (const QStringList& items : sitter.Events(u"RifleManWorkDone"_s))
            EXPECT_EQ(Json::Read<QStringList>(items[1]), QStringList{sitter.tag});
    }
    for (const QString& event : kRoleTurns) {
        for (const QStringList& items : sitter.Events(event)) {
            const bool isTeamTurn = event == u"HostageTakerTurn" && isMafia;
            EXPECT_TRUE(items[1].isEmpty() || items[1] == sitter.tag || isTeamTurn) << event.toStdString();
        }
    }
    // Each person is told only of his own gun.
    for (const QStringList& items : sitter.Events(u"TalkingTurn"_s)) {
        for (const auto& shooter : Json::Read<QList<Classes::RangerDayShooter>>(items[6]))
            EXPECT_EQ(shooter.UserTag, sitter.tag);
    }
}

/// Checks that what the server reports of the sitter's choices is what he chose.
void ExpectOwnPicksHonoured(const Sitter& sitter)
{
    // Ties a server report to the action that caused it. In the MafiaButcheryDone row, item 3
    // holds the one chosen and item 2 the one who chose.
    struct Report
    {
        QString event;
        QString action;
        /// Where the chosen players stand in the report: one tag, or a list of them.
        int item;
        bool isList;
        /// Where the report names who chose; 0 when it goes to him alone.
        int chooser = 0;
    };
    const QList<Report> reports{
        {u"GuardSelectedTarget"_s, u"EventGuardTreat"_s, 1, true},
        {u"CitizenDrSelectedTarget"_s, u"EventCitizenDrTreat"_s, 1, true},
        {u"RifleManWorkDone"_s, u"EventRifleManGunDonation"_s, 1, true},
        {u"DetectiveWorkDone"_s, u"EventDetectiveQuery"_s, 1, false},
        {u"RangerManWorkDone"_s, u"EventRangerShoot"_s, 1, false},
        {u"MafiaButcheryDone"_s, u"MafiaSelectButcheryTarget"_s, 3, false, 2},
        {u"MafiaSelectShootTarget"_s, u"MafiaSelectShootTarget"_s, 3, false, 2},
        {u"DayShooterWorkDone"_s, u"DayShooterSelectTarget"_s, 4, false, 3},
    };
    for (const Report& report : reports) {
        for (const auto& [told, sent] : sitter.Answers(report.event, report.action)) {
            if (report.chooser && told.value(report.chooser) != sitter.tag)
                continue;
            // A list names seats, or seats with a gun each; a single choice may carry a guess after its seat.
            QStringList chosen;
            // A donation of 4,Real is cut to seat 4 and turned into the tag there. A butchery of
            // seat 4 sends the seat and a role, of which mid(0, 1) keeps the seat.
            for (const QString& value : report.isList ? sent : sent.mid(0, 1))
                chosen.append(sitter.TagAt(value.section(u',', 0, 0)));
            const QStringList reported =
                report.isList ? Json::Read<QStringList>(told[report.item]) : QStringList{told[report.item]};
            EXPECT_EQ(reported, chosen) << report.event.toStdString();
        }
    }
}

} // namespace

TEST_F(RangerGame, HumansInEveryRoleAreLedThroughEveryEventAndTaughtOnlyTheirOwnSecrets)
{
    QStringList reached;
    for (int index = 0; index < kRoles.size(); ++index) {
        const QString& role = kRoles[index];
        SCOPED_TRACE(role.toStdString());
        Sitter& player = Arrive();
        Sitter& leaver = Arrive();
        Sitter& spectator = Arrive();
        Sitter& referee = Arrive();
        // Seeds run 1, 4, 7 and so on up to 25 for the ninth role, so a role is played with the
        // same seed in each run. The player comes first in the list and thus gets the role.
        Game& game = Start({&player, &leaver}, role, quint32(3 * index + 1));
        const Standin::Player& seat = *Standin::WithTag(game.players, player.tag);
        // Copied now, because seat belongs to the game, which is no longer running when Finish
        // returns.
        const bool isMafia = seat.IsMafia();
        EXPECT_EQ(seat.Role, role);
        Watch(spectator, false);
        Watch(referee, true);

        // One leaves for good; the other drops out for a while and comes back.
        PlayUntil(u"the first talk"_s, [&] { return player.Saw(u"TalkingTurn"_s); });
        leaver.Act(u"QuitGame"_s);
        Standin::Drop(game, player.tag);
        // The pause is asked for here but comes into force later, which is why the test waits for
        // RefereeTurn below before giving orders.
        referee.Act(u"RefereePausePlayOrder"_s);
        player.Act(u"ReconnectingGame"_s);
        player.Act(u"ReconnectSetupFinish"_s);
        player.Act(u"SendReAction"_s, {u"Sitting Like"_s});
        player.Act(u"ReportPlayer"_s, {leaver.tag, u"LeaveGame"_s});
        player.visitor.hub.Send(u"GetOtherPlayerInfo"_s,
                                {player.visitor.keys.Encrypt(leaver.tag, Utility::Sm::Personal)});
        PlayUntil(u"the pause"_s, [&] { return referee.Saw(u"RefereeTurn"_s); });
        referee.Act(u"RefereeOpenCtr"_s, {player.tag});
        referee.Act(u"RefereeUserCtr"_s, {player.tag, u"OpenPlayerMic"_s});
        // The same order as before now ends the pause, and play goes on to the talk that the next
        // line waits for.
        referee.Act(u"RefereePausePlayOrder"_s);
        PlayUntil(u"a talk"_s, [&] { return Running()->speaker; });
        referee.Act(u"RefereeSkipTurn"_s);
        Standin::Drop(game, referee.tag);
        referee.Act(u"RefereeSceneLoaded"_s);
        Step();
        referee.Act(u"QuitGame"_s);
        if (role == u"SimpleCitizen") {
            // The town accuses one of its own twice, and lets him stay twice: his record sends him away.
            Standin::Player& accused = *Standin::WithRole(game.players, u"SimpleCitizen"_s);
            Accuse(game, {&accused}, false);
            Accuse(game, {&accused}, false);
        } else if (role == u"Detective") {
            Accuse(game, {}, false);
        } else if (role == u"Guard") {
            Accuse(game, {Standin::WithTag(game.players, player.tag)}, true);
        } else if (role == u"RangerMan") {
            // He lives to see the night, and aims well.
            player.suspects = Standin::Tags(game.LivingMafia());
            Accuse(game, {}, false);
        }
        Finish();

        ExpectOnlyOwnSecrets(player, role, isMafia);
        ExpectOwnPicksHonoured(player);
        EXPECT_TRUE(player.Saw(u"GameFinishRewards"_s));
        for (const Sitter* sitter : {&player, &leaver, &spectator, &referee}) {
            for (const QStringList& items : sitter->events)
                reached.append(items.first());
        }
    }

    // Three people are left for chaos, and cannot agree at first.
    QList<Sitter*> last{&Arrive(), &Arrive(), &Arrive()};
    // Sets up one mafia member against two citizens. The first of the three is GodFather; if
    // another was dealt a mafia role, he swaps role and side with a citizen who is not kept, so
    // the table's set of roles stays the same. Everybody else is then marked dead.
    Start(last, u"GodFather"_s, 5, [&](Game& game) {
        const auto isKept = [&](const Standin::Player& player) {
            return std::ranges::count(last, player.Tag, &Sitter::tag) > 0;
        };
        for (Standin::Player* player : game.players) {
            if (isKept(*player) && player->Tag != last[0]->tag && player->IsMafia()) {
                Standin::Player& citizen = *Standin::Where(game.players, [&](const Standin::Player& other) {
                                                return !isKept(other) && !other.IsMafia();
                                            }).first();
                std::swap(player->Role, citizen.Role);
                std::swap(player->Side, citizen.Side);
            }
        }
        for (Standin::Player* player : game.players)
            game.SetAlive(*player, isKept(*player));
    });
    // Leads to a first round without agreement, so that the retry is played too.
    for (Sitter* sitter : last)
        sitter->formsCircle = true;
    Finish();
    for (const Sitter* sitter : last) {
        for (const QStringList& items : sitter->events)
            reached.append(items.first());
    }

    reached.removeDuplicates();
    // Compared both ways: a known event that never came and a sent event that is not in the list
    // both fail.
    QStringList missing = kAllEvents;
    missing.removeIf([&](const QString& event) { return reached.contains(event); });
    EXPECT_THAT(missing, IsEmpty());
    QStringList unknown = reached;
    unknown.removeIf([&](const QString& event) { return kAllEvents.contains(event); });
    EXPECT_THAT(unknown, IsEmpty());
    // Guards the list itself: an entry lost, added or fused with its neighbour changes the count.
    EXPECT_EQ(kAllEvents.size(), 97);
}

TEST_F(RangerGame, EachJoinIsToldTheTableInItsOwnLayout)
{
    Sitter& player = Arrive();
    Sitter& spectator = Arrive();
    Sitter& referee = Arrive();
    Game& game = Start({&player}, u"Nato"_s, 4);
    PlayUntil(u"the first talk"_s, [&] { return game.state == Standin::GameState::Talking; });
    Watch(spectator, false);
    Watch(referee, true);
    // Written straight into the game, so the rejoin message has numbers of its own to be checked
    // in item 8.
    game.deathReport = {.CitizenDeads = 2, .MafiaDeads = 1};
    Standin::Drop(game, player.tag);
    player.Act(u"ReconnectingGame"_s);
    Step();

    // The numbers are the places of the items in the event. The rejoin message has the id at 1,
    // the players at 5 and the roles at 7, while the other three events share one layout.
    struct Layout
    {
        const Sitter* sitter;
        QString event;
        int players, roles, id, day;
    };
    const QList<Layout> layouts{{&player, u"InitAllPlayers"_s, 1, 2, 3, 4},
                                {&player, u"InitReconnectedPlayer"_s, 5, 7, 1, 2},
                                {&spectator, u"InitSpectator"_s, 1, 2, 3, 4},
                                {&referee, u"InitReferee"_s, 1, 2, 3, 4}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.event.toStdString());
        const QList<QStringList> told = layout.sitter->Events(layout.event);
        ASSERT_EQ(told.size(), 1);
        const QStringList& items = told.first();
        const auto players = Json::Read<QList<Classes::GamePlayerData>>(items[layout.players]);
        // One person and nine bots. The person sits on the first seat, so last() is a bot.
        EXPECT_EQ(players.size(), 10);
        // Only a referee learns the roles of the others.
        EXPECT_EQ(players.last().Role.isEmpty(), layout.sitter != &referee);
        EXPECT_EQ(Json::Read<QList<Classes::Roles>>(items[layout.roles]).size(), 10);
        EXPECT_EQ(items[layout.id], game.id);
        // The deal comes on day 0, and those who join during the first talk are told day 1.
        EXPECT_EQ(items[layout.day], layout.event == u"InitAllPlayers" ? u"0"_s : u"1"_s);
    }
    const QStringList rejoin = player.Events(u"InitReconnectedPlayer"_s).first();
    EXPECT_EQ(rejoin[3], u"1,9"_s);
    EXPECT_EQ(Json::Read<Classes::SideDeathReport>(rejoin[8]).CitizenDeads, 2);
    EXPECT_EQ(spectator.Events(u"InitSpectator"_s).first()[6], u"9"_s);
    EXPECT_EQ(referee.Events(u"InitReferee"_s).first()[6], u"9,1"_s);
    // At the deal the team is not marked yet: the introduction night does that.
    EXPECT_EQ(player.Events(u"InitMafiaPlayers"_s).first()[2], u"4"_s);
}
