#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// The attendee's connection is lost. A player or referee keeps their place.
void Drop(Game& game, const QString& tag);
void Quit(Game& game, const Action& action);

/// Whether the player has quit, or been away for so long that it comes to the same.
bool IsLeaver(const Game& game, const Player& player);
/// Takes the living leavers out of the game.
void KickLeavers(Game& game);

} // namespace Standin
