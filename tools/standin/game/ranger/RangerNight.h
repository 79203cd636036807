#pragma once

#include "standin/game/ranger/RangerState.h"

namespace Standin {

/// From nightfall to the morning's last announcement.
Task<> PlayRangerNight(Game& game, RangerState& state);

} // namespace Standin
