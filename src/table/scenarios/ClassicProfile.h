#pragma once

#include "table/TableProfile.h"

class GameState;

/// The Classic scenario's seats, payloads and icons. A rejoin restores the die-hard's report into `game`.
TableProfile ClassicProfile(GameState& game);
