#include "table/scenarios/ModeController.h"

#include "table/scenarios/ClassicMapCtr.h"

std::unique_ptr<ModeController> CreateModeController(Enums::GameScenarioEnum scenario, TableContext& table)
{
    if (scenario == Enums::GameScenarioEnum::Classic)
        return std::make_unique<ClassicMapCtr>(table);
    return nullptr;
}
