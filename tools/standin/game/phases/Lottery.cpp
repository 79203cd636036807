/*
 * Picks the loser of a lottery before any card is shown, then plays out the draw in which only
 * that player's card is marked dead; the loser is returned without being removed.
 */
#include "standin/game/phases/Lottery.h"

#include "standin/game/Turn.h"

namespace Standin {

namespace {

constexpr auto kDrawTime = 14s;
constexpr auto kRevealTime = 7s;

} // namespace

Task<Player*> DrawLots(Game& game, Players drawers, QString opening, QString closing)
{
    Player* loser = game.random.Pick(drawers);
    QList<Classes::DeathLottery> cards;
    for (const Player* drawer : drawers)
        cards.append({.PlayerTag = drawer->Tag, .IsAlive = drawer != loser});
    {
        Turn turn(game, kDrawTime);
        turn.Show(Event(opening, cards, turn.Time()));
        co_await turn.RunOut();
    }
    game.Tell(Event(closing));
    co_await game.Wait(kRevealTime);
    co_return loser;
}

} // namespace Standin
