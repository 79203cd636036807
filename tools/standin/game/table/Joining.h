#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// What Classic and Mask-of-Truth send.
const JoinLayout& ClassicJoins();
/// The number by which a joining client knows the table's state.
int StateNumber(const Game& game);

/// Waits for the players' tables to be built, and shows each their role.
Task<> OpenTable(Game& game);

/// Answers a loaded scene with the table, as a player, rejoining player, spectator or referee may see it.
void SendTable(Game& game, const Action& action);
void FinishSetup(Game& game, const Action& action);
void FinishRejoin(Game& game, const Action& action);
void SendCurrentState(Game& game, const Action& action);

void TellSpectatorCount(Game& game);

} // namespace Standin
