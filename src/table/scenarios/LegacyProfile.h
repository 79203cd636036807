#pragma once

#include "table/TableProfile.h"
#include "wire/Enums.h"

/// The all-in-one table's methods, seats, pace and phrasebook, for a Classic or a Mask-of-Truth game.
TableProfile LegacyProfile(Enums::GameScenarioEnum scenario);
