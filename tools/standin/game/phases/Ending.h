#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// Trophies that a ranked loss costs; the page lists only what is won.
constexpr int kTrophiesLost = 15;
constexpr int kWinExperience = 120;
constexpr int kLossExperience = 40;

/// Shows the roles, credits the accounts, and sends everybody on their way.
Task<> EndGame(Game& game);

} // namespace Standin
