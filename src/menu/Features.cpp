#include "menu/UIController.h"

void InstallFeatures([[maybe_unused]] UIController& hub) {}
