#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// The votes against each defender of a half-day sleep.
using Tally = QList<std::pair<Player*, int>>;

/// The first vote, on every living player. Gives those who must defend themselves.
Task<Players> VoteOnEverybody(Game& game);

/// The exit vote on a lone defender. Gives the last-move card that he drew; empty when he stays, or left without one.
Task<QString> VoteByDay(Game& game, Player& defender);

/// The exit vote on several defenders, with eyes closed. The table sleeps on until WakeFromHalfDay().
Task<Tally> VoteAsleep(Game& game, Players defenders);
Task<> WakeFromHalfDay(Game& game);
/// Reads the votes out, and settles a tie by lot. Gives who must leave; null when nobody voted.
Task<Player*> CountVotes(Game& game, Tally tally);

} // namespace Standin
