#pragma once

#include "core/Task.h"
#include "wire/Enums.h"
#include "wire/records/Roles.h"

#include <QMap>

namespace Standin {

class Game;
enum class GameState;

/// What sets one kind of game apart from the others.
struct Scenario
{
    Enums::GameScenarioEnum id;
    QString hubMethod;
    /// One for each seat.
    QList<Classes::Roles> roles;
    QList<Classes::LastCards> lastCards;
    /// Leads the table from the dealt roles until Game::Winner() is known.
    Task<> (*play)(Game& game);
    /// The states that its clients know by another number than GameState's.
    QMap<GameState, int> stateNumbers = {};
};

} // namespace Standin
