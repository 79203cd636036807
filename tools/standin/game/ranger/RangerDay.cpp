/*
 * Plays one day: the talks, from day 2 a query on how many have left, then the votes that may send
 * somebody out. RangerTalks plugs this scenario's events and gun requests into the shared
 * HoldTalks through callbacks. A request during a talk only marks state.shooter; the shot itself
 * is held between talks. A real bullet and a lost exit vote both lead to Testify, which takes the
 * last words and marks the player dead. Guns, criminal records and the guard's exposure live in
 * RangerState and outlast the day.
 */
#include "standin/game/ranger/RangerDay.h"

#include "standin/game/Bots.h"
#include "standin/game/phases/Day.h"
#include "standin/game/phases/Talk.h"
#include "standin/game/phases/Votes.h"
#include "wire/records/DayEvents.h"

#include <QScopeGuard>

namespace Standin {

namespace {

const QString kRequestShot = u"PlayerRqShoot"_s;
const QString kAim = u"DayShooterAiming"_s;
const QString kShoot = u"DayShooterSelectTarget"_s;
const QString kSkipTestament = u"SkipTestamentTurn"_s;
const QString kQueryVote = u"VotingToQuery"_s;

constexpr auto kShotTime = 15s;
constexpr auto kTestamentTime = 20s;
/// The clients call the testator up by number before his floor opens.
constexpr auto kTestamentCallTime = 3s;
constexpr auto kQueryTime = 8s;
constexpr auto kExitVoteTime = 8s;
// A defender who is spared in the exit votes of two days has two records, and may be put out for
// them.
constexpr int kRecordsToExecution = 2;
// Reasons for a death, sent unchanged in TestatorDead. Testify also waits 2 seconds longer after a
// shooting.
constexpr int kFromShooting = 2;
constexpr int kFromVoting = 3;

QList<Classes::RangerDayTalker> TalkOrder(const Players& order, const RangerState& state)
{
    QList<Classes::RangerDayTalker> talkers;
    for (const Player* player : order)
        talkers.append({player->Position, player->Tag, state.records.value(player), player->isSilenced});
    return talkers;
}

QList<Classes::RangerAllowedChallenges> AllowedChallenges(const Game& game)
{
    QList<Classes::RangerAllowedChallenges> allowed;
    for (const Player* player : game.Alive())
        allowed.append({player->Position, player->Tag, ChallengesLeft(game, *player)});
    return allowed;
}

// Gives the oldest unused gun first, as new ones are appended. The pointer leads into state.guns,
// so it must not be kept once the list may grow.
RangerState::Gun* UnusedGun(RangerState& state, const Player& holder)
{
    const auto found = std::ranges::find_if(
        state.guns, [&](const RangerState::Gun& gun) { return gun.holder == &holder && !gun.isUsed; });
    return found == state.guns.end() ? nullptr : &*found;
}

/// Shows a turn that lists the guns, each person seeing only his own: whether a gun is real is not for the others.
void ShowWithGuns(Turn& turn, RangerState& state, const std::function<Event(QList<Classes::RangerDayShooter>)>& event)
{
    // Holds each living person with an unused gun once, even if he has two, so that his turn is
    // not shown to him twice. Armed bots stay out and fall under the general audience below.
    Players armed;
    for (const RangerState::Gun& gun : std::as_const(state.guns)) {
        if (!gun.isUsed && gun.holder->IsAlive && !gun.holder->isBot && !armed.contains(gun.holder))
            armed.append(gun.holder);
    }
    for (Player* holder : armed) {
        const Classes::RangerDayShooter own{.Position = holder->Position, .UserTag = holder->Tag, .Ability = true};
        turn.Show(Audience::Only(holder->Tag), event({own}));
    }
    turn.Show(Audience::Except(armed), event({}));
}

/// Now and then an armed bot asks to shoot.
void PlanShotRequests(Game& game, Turn& turn, RangerState& state)
{
    // Each gun gets its own 30 percent chance, so a holder of two unused guns asks in about half
    // of the turns: 1 - 0.7 * 0.7 = 0.51.
    for (const RangerState::Gun& gun : std::as_const(state.guns)) {
        if (!gun.isUsed && gun.holder->IsAlive && game.random.Chance(0.3))
            turn.Plan(*gun.holder, game.Between(1s, 3s), kRequestShot);
    }
}

void ApproveShot(Game& game, RangerState& state, const Action& action)
{
    Player* holder = WithTag(game.Alive(), action.sender);
    // First come, first served: while one shooter is approved, further requests are dropped
    // without an answer, as are those of the dead and the unarmed.
    if (action.name != kRequestShot || state.shooter || !holder || !UnusedGun(state, *holder))
        return;
    state.shooter = holder;
    game.Tell(Event(u"PlayerRqShootData"_s, holder->Tag));
}

/// The approved shooter's turn: gives whom he shot, if anybody.
Task<Player*> AwaitShot(Game& game, Player& shooter)
{
    const Players targets = Without(game.Alive(), {&shooter});
    Turn turn(game, kShotTime);
    // Only the shooter gets the seats he may choose from; the others see the same turn with an
    // empty list.
    turn.Show(Audience::Only(shooter.Tag), Event(u"DayShooterTurn"_s, shooter.Tag, Seats(targets), turn.Time()));
    turn.Show(Audience::Except({&shooter}), Event(u"DayShooterTurn"_s, shooter.Tag, QList<int>(), turn.Time()));
    if (const Player* wished = Bots::Foe(game, shooter, targets)) {
        const QStringList seat{QString::number(wished->Position)};
        // The aim at 2 to 3 seconds comes before the shot at 4 to 6, so the table sees whom a bot
        // points at before it fires.
        turn.Plan(shooter, game.Between(2s, 3s), kAim, seat);
        turn.Plan(shooter, game.Between(4s, 6s), kShoot, seat);
    }

    while (shooter.IsConnect) {
        const std::optional<Action> action = co_await turn.Next();
        if (!action)
            break;
        // A seat outside the targets gives null, which keeps him from shooting himself or the
        // dead.
        Player* target = AtSeat(targets, action->Value());
        if (!target || action->sender != shooter.Tag)
            continue;
        if (action->name == kShoot)
            co_return target;
        // Aiming does not end the turn; he may change his aim until he shoots or time runs out.
        if (action->name == kAim)
            game.Tell(Audience::Except({&shooter}), Event(u"DayShooterAimed"_s, shooter.Tag, target->Tag));
    }
    co_return nullptr;
}

Task<> HoldShot(Game& game, RangerState& state)
{
    // Needs a shooter to be set, which the caller checks. Clearing him first lets a later talk
    // approve another, even when this one returns early.
    Player& shooter = *std::exchange(state.shooter, nullptr);
    RangerState::Gun* gun = UnusedGun(state, shooter);
    if (!gun || !shooter.IsAlive)
        co_return;
    // The gun is spent by taking the turn, so letting the time run out wastes it. What is needed
    // later is copied now, and the pointer is not used past the wait below.
    gun->isUsed = true;
    const bool isReal = gun->isReal;

    Player* target = co_await AwaitShot(game, shooter);
    if (!target) {
        game.Tell(Event(u"DayShooterWorkDone"_s, false, shooter.Tag));
        co_await game.Wait(3s);
        co_return;
    }
    game.Tell(Event(u"DayShooterWorkDone"_s, true, isReal ? u"Real"_s : u"Practice"_s, shooter.Tag, target->Tag));
    // Sways with 0.3, twice the weight of a vote, whether the bullet was real or not.
    Bots::Sway(shooter, *target, 0.3);
    co_await game.Wait(8s);
    if (isReal)
        co_await Testify(game, *target, kFromShooting);
}

// The callbacks hold state by reference, so the script must not outlive it.
TalkScript RangerTalks(RangerState& state)
{
    return {
        .opening = [&state](const Players& order) { return Event(u"IntroductionGoingDay"_s, TalkOrder(order, state)); },
        .showTalk =
            [&state](Game& game, Turn& turn, const Player& talker, const Players& order, bool isLast) {
                // Both lists are built once, outside the callback, because ShowWithGuns calls that
                // once for each armed person and once more for the rest.
                const auto talkers = TalkOrder(order, state);
                const auto challenges = AllowedChallenges(game);
                ShowWithGuns(turn, state, [&](const QList<Classes::RangerDayShooter>& shooters) {
                    return Event(u"TalkingTurn"_s, talker.Tag, talkers, challenges, turn.Time(), isLast, shooters);
                });
                PlanShotRequests(game, turn, state);
            },
        .showChallenge =
            [&state](Game& game, Turn& turn, const Player& challenger, bool isLast) {
                ShowWithGuns(turn, state, [&](const QList<Classes::RangerDayShooter>& shooters) {
                    return Event(u"ChallengeTurn"_s, challenger.Tag, turn.Time(), isLast, shooters);
                });
                PlanShotRequests(game, turn, state);
            },
        .aside = [&state](Game& game, Turn&, const Action& action) { ApproveShot(game, state, action); },
        .between = [&state](Game& game) -> Task<> {
            if (state.shooter)
                co_await HoldShot(game, state);
        }};
}

/// The table may ask how many of each side have left.
Task<> AskForStatus(Game& game)
{
    const Players voters = game.Alive();
    Players voted;
    {
        Turn turn(game, kQueryTime);
        turn.Show(Event(u"QueryVotingTurn"_s, Tags(voters), turn.Time()));
        for (const Player* bot : Where(voters, &Player::isBot)) {
            if (game.random.Chance(0.45))
                turn.Plan(*bot, game.Between(1s, 5s), kQueryVote);
        }
        while (const std::optional<Action> action = co_await turn.Next()) {
            // Those who have voted are taken out of the search, so a second vote from the same
            // player counts for nothing.
            if (Player* voter = WithTag(Without(voters, voted), action->sender); voter && action->name == kQueryVote)
                voted.append(voter);
        }
    }
    // Half of the living, rounded down, is enough: with 9 alive, 4 votes grant the query.
    const bool isGranted = IsMajority(game, voted.size());
    game.Tell(Event(u"CountingQueryVote"_s, int(voted.size()), isGranted));
    co_await game.Wait(3s);
    if (!isGranted)
        co_return;

    const Players gone = Where(game.players, [](const Player& player) { return !player.IsAlive; });
    // Kept in the game because a rejoining player is sent it too. It shows the count at the last
    // granted query, not the deaths since.
    game.deathReport = {.CitizenDeads = int(Without(gone, Where(gone, &Player::IsMafia)).size()),
                        .MafiaDeads = int(Where(gone, &Player::IsMafia).size())};
    game.Tell(Event(u"AnnounceStatusQuery"_s, game.deathReport));
    co_await game.Wait(gone.isEmpty() ? 3s : 9s);
}

/// The votes for one defender. Gives how many voted against him.
Task<int> ExitVote(Game& game, Player& defender)
{
    const Ballot ballot{u"SecondVotingToPlayer"_s, &defender, Without(game.Alive(), {&defender})};
    // Two seconds to name the defender and 8 to vote make a turn of 10, unless the legacy table
    // asks for longer voting.
    Turn turn(game, VoteTurnTime(game, ballot, kExitVoteTime));
    turn.Show(Event(u"SecondVotingFor"_s, defender.Tag, Tags(ballot.voters), turn.Time()));
    const Players voted = co_await Collect(game, turn, ballot);
    co_return int(voted.size());
}

/// The guard survives his first execution, and is known for what he is.
Task<> Execute(Game& game, RangerState& state, Player& condemned)
{
    // The flag is touched only when the condemned is the guard. The exchange gives false the first
    // time, which spares him, and true the next, which sends him on to Testify. A real bullet by
    // day goes to Testify directly and gives him no such reprieve.
    if (condemned.Role == u"Guard" && !std::exchange(state.guardIsKnown, true)) {
        game.Tell(Event(u"GuardNoDead"_s, condemned.Tag));
        co_await game.Wait(6s);
        co_return;
    }
    co_await Testify(game, condemned, kFromVoting);
}

Task<> HoldVotes(Game& game, RangerState& state)
{
    const Event opening(u"GoingVoting"_s, u"FirstVoting"_s);
    const Players defenders = co_await VoteOnEverybody(game, opening);
    if (defenders.isEmpty())
        co_return;
    co_await HoldDefences(game, defenders);

    game.state = GameState::SecondVotingInDay;
    game.Tell(Event(u"GoingVoting"_s, u"SecondVoting"_s));
    co_await game.Wait(3s);
    Player* condemned = nullptr;
    Players spared;
    for (Player* defender : defenders) {
        if (!defender->IsAlive)
            continue;
        const int votes = co_await ExitVote(game, *defender);
        game.Tell(Event(u"CountingSecondVote"_s, votes));
        co_await game.Wait(3s);
        // The first defender to reach a majority is the one who leaves, not the one with the most
        // votes. With 9 alive, if the first gets 4 and the second 6, the first is out and the
        // second counts as spared.
        const bool isOut = !condemned && IsMajority(game, votes);
        game.Tell(
            Event(u"SecondVoteDone"_s, isOut ? u"HighVoterDead"_s : u"ReadyToGoingNight"_s, defender->Tag, votes));
        co_await game.Wait(isOut ? 6s : 3s);
        if (isOut)
            condemned = defender;
        else
            spared.append(defender);
    }

    if (!spared.isEmpty()) {
        // Every spared defender earns a record, also on a day when another was condemned.
        for (const Player* player : spared)
            ++state.records[player];
        game.Tell(Event(u"CriminalRecord"_s, Tags(spared)));
        co_await game.Wait(4s);
    }
    const auto isCriminal = [&](const Player& player) { return state.records.value(&player) >= kRecordsToExecution; };
    // Looks only at those spared today, and only if the vote condemned nobody. If two of them have
    // enough records, the first in voting order goes and the other keeps his.
    if (Player* criminal = Where(spared, isCriminal).value(0); criminal && !condemned) {
        game.Tell(Event(u"CriminalDead"_s, criminal->Tag, state.records.value(criminal)));
        co_await game.Wait(6s);
        condemned = criminal;
    }
    // Voted out or out for his records, he takes the same path, so the guard's reprieve holds for
    // both.
    if (condemned)
        co_await Execute(game, state, *condemned);
}

} // namespace

Task<> Testify(Game& game, Player& testator, int reason)
{
    {
        Turn turn(game, kTestamentTime);
        turn.Show(Audience(), Event(u"TestamentTurn"_s, testator.Tag, turn.Time(), false),
                  Event(u"TestamentTurn"_s, testator.Tag, turn.Time(), true));
        // A bot speaks for 4 to 7 seconds after the call, so it gives up the floor 7 to 10 seconds
        // into the 20.
        turn.Plan(testator, kTestamentCallTime + game.Between(4s, 7s), kSkipTestament);
        game.speaker = &testator;
        // Takes the floor back however this block is left, before the testator is marked dead.
        const auto floor = qScopeGuard([&game] { game.speaker = nullptr; });
        const std::optional<Action> skip = co_await turn.NextFrom(testator, kSkipTestament);
        if (skip)
            game.Tell(Event(u"SkippedTestamentTurn"_s, testator.Tag));
    }
    // He still counts as living during his last words; death comes only after his turn has closed.
    game.SetAlive(testator, false);
    game.Tell(Event(u"TestatorDead"_s, reason, testator.Tag, testator.Side));
    co_await game.Wait(reason == kFromShooting ? 17s : 15s);
}

Task<> PlayRangerDay(Game& game, RangerState& state)
{
    // Must stay a named local: the between callback is a coroutine whose captures live in the
    // lambda object itself, so the script has to exist until HoldTalks has finished.
    const TalkScript talks = RangerTalks(state);
    co_await HoldTalks(game, talks);
    // Asked again before each phase, because a shot during the talks may already have closed the
    // game.
    if (IsOpen(game) && game.day > 1)
        co_await AskForStatus(game);
    if (IsOpen(game))
        co_await HoldVotes(game, state);
}

} // namespace Standin
