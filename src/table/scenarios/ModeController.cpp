#include "table/scenarios/ModeController.h"

#include "table/scenarios/ClassicMapCtr.h"

#include <stdexcept>

std::unique_ptr<ModeController> CreateModeController(Enums::GameScenarioEnum scenario, TableContext& table)
{
    if (scenario == Enums::GameScenarioEnum::Classic)
        return std::make_unique<ClassicMapCtr>(table);
    throw std::invalid_argument("no table for this scenario");
}
