#pragma once

#include "table/TableProfile.h"

/// The start of a profile for a game with a deck of last-move cards: where its four set-up events keep their items.
TableProfile DeckProfile();
