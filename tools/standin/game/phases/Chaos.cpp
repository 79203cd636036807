/*
 * Decides a game that has come down to its last few players, in up to three rounds of talking and
 * picking partners. When two picks fall on the same player, he chooses whose hand to shake, and
 * the one left over loses. If no round yields a loser, a lottery or a random pick does. The
 * outcome is left in `game.declaredWinner`.
 */
#include "standin/game/phases/Chaos.h"

#include "standin/game/Bots.h"
#include "standin/game/phases/Lottery.h"
#include "standin/game/table/Refereeing.h"

namespace Standin {

namespace {

constexpr int kChaosPlayers = 3;
constexpr int kRounds = 3;
constexpr auto kTalkTime = 45s;
constexpr auto kPickTime = 20s;

/// Whom each player trusts.
using Picks = QHash<const Player*, Player*>;

Classes::Chaos Describe(const Players& players, int round)
{
    Classes::Chaos chaos{.Retry = round};
    for (const Player* player : players)
        chaos.PlayerInChaos.append({.Tag = player->Tag, .Position = player->Position});
    return chaos;
}

Task<> TalkTogether(Game& game, Players players, bool isRetry)
{
    const QString skip = u"SkipChaosTalk"_s;
    Turn turn(game, kTalkTime);
    turn.Show(Event(isRetry ? u"RetryChaosTalking"_s : u"ChaosTalking"_s, Tags(players), turn.Time()));
    for (const Player* player : players)
        turn.Plan(*player, game.Between(8s, 18s), skip);

    Players waiting = players;
    while (const std::optional<Action> action = co_await turn.Next()) {
        // Taking the sender off the waiting list also makes his request count once: a second one
        // finds him gone and is skipped.
        if (action->name != skip || !waiting.removeOne(WithTag(waiting, action->sender)))
            continue;
        // `waiting` holds those who have not asked yet. Of three players, the first request leaves
        // two (4 < 3 fails) and the second leaves one (2 < 3), which ends the talk.
        const bool isMajority = 2 * waiting.size() < players.size();
        game.Tell(Event(u"RequestedEndChaos"_s, isMajority, Tags(players)));
        if (isMajority)
            break;
    }
}

/// `earlier` are the last round's picks, which a bot is loath to give up.
Task<Picks> PickPartners(Game& game, Players players, int round, Picks earlier)
{
    const QString pick = u"EventSelectChaosTarget"_s;
    Turn turn(game, kPickTime);
    turn.Show(Event(u"ChaosSelectTurn"_s, Describe(players, round), turn.Time()));
    for (Player* player : players) {
        // In the first round `earlier` is empty, so the partner is random. Later the old pick is
        // kept seven times in ten, and the random draw may still land on it again.
        const bool insists = earlier.contains(player) && game.random.Chance(0.7);
        const Player* partner = insists ? earlier[player] : game.random.Pick(Without(players, {player}));
        turn.Plan(*player, game.Between(3s, 8s), pick, {QString::number(partner->Position)});
    }

    Picks picks;
    // Ends once everybody has picked or the time is up, so the result may lack some players.
    while (picks.size() < players.size()) {
        const std::optional<Action> action = co_await turn.Next();
        if (!action)
            break;
        Player* picker = WithTag(players, action->sender);
        // The picker is taken out of the seats he can name, so nobody can pick himself. His first
        // valid pick stands; later ones are skipped below.
        Player* partner = AtSeat(Without(players, {picker}), action->Value());
        if (action->name != pick || !picker || !partner || picks.contains(picker))
            continue;
        picks.insert(picker, partner);
        game.Tell(Event(u"SelectedChaosTarget"_s, picker->Tag, partner->Tag));
    }
    co_return picks;
}

/// Gives the one who is left out; null when the selector does not choose.
Task<Player*> ShakeHands(Game& game, Players players, Player& selector, int round)
{
    const QString pick = u"EventFinalSelectChaosTarget"_s;
    const Players others = Without(players, {&selector});
    Turn turn(game, kPickTime);
    turn.Show(Event(u"FinalSelectChaos"_s, selector.Tag, Describe(players, round), turn.Time()));
    turn.Plan(selector, game.Between(5s, 8s), pick, {QString::number(Bots::Friend(game, selector, others)->Position)});

    while (const std::optional<Action> action = co_await turn.NextFrom(selector, pick)) {
        if (Player* partner = AtSeat(others, action->Value())) {
            game.Tell(Event(u"SelectedFinalChaosTarget"_s, selector.Tag, partner->Tag));
            // With three players `others` holds two, so taking out the partner leaves exactly the
            // loser.
            co_return Without(others, {partner}).first();
        }
    }
    co_return nullptr;
}

} // namespace

bool IsChaos(const Game& game)
{
    return game.Winner().isEmpty() && game.Alive().size() <= kChaosPlayers;
}

Task<> PlayChaos(Game& game, bool drawsLots)
{
    game.state = GameState::Chaos;
    const Players players = game.Alive();

    Player* loser = nullptr;
    Picks picks;
    for (int round = 0; round < kRounds && !loser; ++round) {
        co_await AllowPause(game);
        co_await TalkTogether(game, players, round > 0);
        co_await game.Wait(3s);
        picks = co_await PickPartners(game, players, round, picks);
        co_await game.Wait(3s);

        // The values keep duplicates, and those are the agreement. If seat 1 picks 2, 2 picks 3
        // and 3 picks 2, seat 2 counts twice and selects; if 1 picks 2, 2 picks 3 and 3 picks 1,
        // nobody does and another round follows.
        const Players trusted = picks.values();
        const auto isAgreed = [&](const Player& player) { return trusted.count(&player) > 1; };
        if (Player* selector = Where(players, isAgreed).value(0)) {
            loser = co_await ShakeHands(game, players, *selector, round);
            co_await game.Wait(4s);
        }
    }
    // Reached without a loser when no round brought agreement or the selectors let their time run
    // out.
    if (!loser && drawsLots)
        loser = co_await DrawLots(game, players, u"ChaosDeathLottery"_s, u"EndTimeOfChaosDeathCard"_s);
    else if (!loser)
        loser = game.random.Pick(players);
    game.declaredWinner = loser->IsMafia() ? kCitizen : kMafia;
}

} // namespace Standin
