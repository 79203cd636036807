#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// Whether so few are left that chaos decides the game.
bool IsChaos(const Game& game);

/// The last three agree on one of them, who then shakes hands with another; the third loses for his side.
Task<> PlayChaos(Game& game);

} // namespace Standin
