/*
 * Picks the profile and the controller that belong together for a scenario, and returns them as
 * one TableKind. The controller is not built here, only a factory for it.
 */
#include "table/scenarios/ModeController.h"

#include "core/Settings.h"
#include "table/TableContext.h"
#include "table/scenarios/ClassicMapCtr.h"
#include "table/scenarios/ClassicProfile.h"
#include "table/scenarios/LegacyProfile.h"
#include "table/scenarios/legacy/LegacyMapCtr.h"
#include "table/scenarios/mot/MotMapCtr.h"
#include "table/scenarios/ranger/RangerMapCtr.h"

#include <stdexcept>

namespace {

template <class Controller>
TableKind Kind(TableProfile profile)
{
    // The lambda captures nothing and runs only once a table context exists; the controller's type
    // is fixed by the template argument.
    return {std::move(profile), [](TableContext& table) { return std::make_unique<Controller>(table); }};
}

} // namespace

TableKind ChooseTable(Enums::GameScenarioEnum scenario, const Settings& settings, bool isReferee, bool isSpectator)
{
    const bool isDeck =
        scenario == Enums::GameScenarioEnum::Classic || scenario == Enums::GameScenarioEnum::MaskOfTruth;
    // The all-in-one table seats players only.
    if (isDeck && settings.legacyTable && !isReferee && !isSpectator)
        return Kind<LegacyMapCtr>(LegacyProfile(scenario));
    // Reached by Classic games without the legacy setting, and by referees and spectators even
    // with it, which is why the legacy test has to come first.
    if (scenario == Enums::GameScenarioEnum::Classic)
        return Kind<ClassicMapCtr>(ClassicProfile());
    if (scenario == Enums::GameScenarioEnum::MaskOfTruth)
        return Kind<MotMapCtr>(MotProfile());
    if (scenario == Enums::GameScenarioEnum::Ranger)
        return Kind<RangerMapCtr>(RangerProfile());
    // A scenario that matches no branch ends in an exception, so the caller never gets an empty
    // TableKind.
    throw std::invalid_argument("no table for this scenario");
}
