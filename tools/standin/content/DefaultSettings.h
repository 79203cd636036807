#pragma once

#include "wire/records/Champions.h"
#include "wire/records/GameSettings.h"

namespace Standin {

/// The house rules, release notes, scenarios and level requirements that the server starts with; the notes tell
/// of the `roster`.
Classes::GameSettingsClass DefaultSettings(const QList<Classes::Champions>& roster);

} // namespace Standin
