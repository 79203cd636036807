#pragma once

#include "standin/game/ranger/RangerState.h"

namespace Standin {

/// From the first talk to the end of the exit votes, with the day's shots and executions.
Task<> PlayRangerDay(Game& game, RangerState& state);

/// The last words of one who must leave, and his death. `reason` is how he came to it, as the clients number it.
Task<> Testify(Game& game, Player& testator, int reason);

} // namespace Standin
