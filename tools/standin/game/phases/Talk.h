#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// Everybody who is not silenced speaks once, and may give one listener a challenge.
Task<> HoldTalks(Game& game);
Task<> HoldDefences(Game& game, Players defenders);

} // namespace Standin
