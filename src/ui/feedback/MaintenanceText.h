#pragma once

#include "core/Markup.h"

class Clock;

/// The minutes until maintenance ends at `endTime`, in two digits or more, as the maintenance notices show them.
Markup MaintenanceMinutes(const Clock& clock, const QString& endTime);
