#pragma once

#include "standin/game/Scenario.h"

namespace Standin {

/// Twelve players, four of them mafia.
const Scenario& ClassicScenario();

} // namespace Standin
