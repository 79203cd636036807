#pragma once

#include "standin/game/Scenario.h"

namespace Standin {

/// Five players, and one mafia among them who may guess a role instead of shooting.
const Scenario& MaskOfTruthScenario();

} // namespace Standin
