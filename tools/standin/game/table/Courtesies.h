#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// A player's reaction, paid for from the account's charges.
void React(Game& game, const Action& action);
void ShowReaction(Game& game, const Player& player, const QString& reaction);

/// A report of another player.
void Complain(Game& game, const Action& action);

} // namespace Standin
