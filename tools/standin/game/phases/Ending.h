#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// Shows the roles, credits the accounts, and sends everybody on their way.
Task<> EndGame(Game& game);

} // namespace Standin
