#pragma once

#include "table/TableProfile.h"

/// The Classic scenario's seats, payloads and icons. A rejoin restores the die-hard's report.
TableProfile ClassicProfile();
