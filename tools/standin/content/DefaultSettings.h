#pragma once

#include "wire/records/GameSettings.h"

namespace Standin {

/// The house rules, release notes, scenarios and level requirements that the server starts with.
Classes::GameSettingsClass DefaultSettings();

} // namespace Standin
