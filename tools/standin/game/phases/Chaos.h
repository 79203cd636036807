#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// Whether so few are left that chaos decides the game.
bool IsChaos(const Game& game);

/// The last three agree on one of them, who then shakes hands with another; the third loses for his side. Without
/// agreement a lot decides, drawn at the table or, unless `drawsLots`, by the server alone.
Task<> PlayChaos(Game& game, bool drawsLots = true);

} // namespace Standin
