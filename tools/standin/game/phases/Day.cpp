/*
 * Runs one day through talks, a vote on everybody, defences and a final vote, and returns who is
 * voted out and the card he drew. A lone defender is voted on by day; several are voted on asleep,
 * and `verdict` picks from the tally.
 */
#include "standin/game/phases/Day.h"

#include "standin/game/phases/Chaos.h"
#include "standin/game/phases/LastCards.h"
#include "standin/game/phases/Talk.h"

namespace Standin {

bool IsOpen(const Game& game)
{
    return game.Winner().isEmpty() && !IsChaos(game);
}

Task<Player*> WakeAndCount(Game& game, Tally tally)
{
    co_await WakeFromHalfDay(game);
    co_return co_await CountVotes(game, tally);
}

Task<Exit> HoldDay(Game& game, HalfDayVerdict verdict)
{
    Exit exit;
    co_await HoldTalks(game);
    if (!IsOpen(game))
        co_return exit;
    const Players defenders = co_await VoteOnEverybody(game);
    if (defenders.isEmpty())
        co_return exit;
    co_await HoldDefences(game, defenders);

    if (defenders.size() == 1) {
        // Set before the vote, so a player in the result doesn't mean he goes; an empty card means
        // he stays.
        exit.player = defenders.first();
        exit.card = co_await VoteByDay(game, *exit.player);
        co_return exit;
    }
    const Tally tally = co_await VoteAsleep(game, defenders);
    exit.player = co_await verdict(game, tally);
    if (exit.player)
        exit.card = co_await DrawLastCard(game, *exit.player);
    co_return exit;
}

} // namespace Standin
