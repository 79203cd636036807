#include "menu/UIController.h"
#include "menu/prompts/NewChanges.h"
#include "menu/prompts/PermissionController.h"
#include "menu/prompts/RatingController.h"
#include "menu/rewards/MenuRewards.h"
#include "menu/scenarios/ScenarioController.h"
#include "menu/scenarios/ScenarioSelector.h"

void InstallFeatures(UIController& hub)
{
    hub.Add<MenuRewards>();
    hub.Add<PermissionController>();
    hub.Add<RatingController>();
    hub.Add<NewChanges>();
    hub.Add<ScenarioController>();
    hub.Add<ScenarioSelector>();
}
