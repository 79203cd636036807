#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// The death lottery among `drawers`, between the two named events. Gives who drew the cross, still alive.
Task<Player*> DrawLots(Game& game, Players drawers, QString opening, QString closing);

} // namespace Standin
