#pragma once

#include "wire/records/Champions.h"

namespace Standin {

/// The champions on offer. The first of each gender is the one that a new player starts with.
QList<Classes::Champions> ChampionRoster();

} // namespace Standin
