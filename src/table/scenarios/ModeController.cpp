#include "table/scenarios/ModeController.h"

#include "core/Settings.h"
#include "table/TableContext.h"
#include "table/scenarios/ClassicMapCtr.h"
#include "table/scenarios/legacy/LegacyMapCtr.h"
#include "table/scenarios/mot/MotMapCtr.h"
#include "table/scenarios/ranger/RangerMapCtr.h"

#include <stdexcept>

std::unique_ptr<ModeController> CreateModeController(Enums::GameScenarioEnum scenario, TableContext& table)
{
    const bool isDeck =
        scenario == Enums::GameScenarioEnum::Classic || scenario == Enums::GameScenarioEnum::MaskOfTruth;
    // The all-in-one table seats players only.
    if (isDeck && table.services.settings.legacyTable && !table.game.isReferee && !table.game.isSpectator)
        return std::make_unique<LegacyMapCtr>(table, scenario);
    if (scenario == Enums::GameScenarioEnum::Classic)
        return std::make_unique<ClassicMapCtr>(table);
    if (scenario == Enums::GameScenarioEnum::MaskOfTruth)
        return std::make_unique<MotMapCtr>(table);
    if (scenario == Enums::GameScenarioEnum::Ranger)
        return std::make_unique<RangerMapCtr>(table);
    throw std::invalid_argument("no table for this scenario");
}
