#pragma once

#include "standin/game/Scenario.h"

namespace Standin {

/// Ten players, three of them mafia; six night roles, guns by day and a status query.
const Scenario& RangerScenario();

} // namespace Standin
