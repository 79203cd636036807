#pragma once

#include "core/Task.h"
#include "wire/Enums.h"
#include "wire/records/Roles.h"

#include <QMap>

namespace Standin {

class Game;
enum class GameState;
struct Attendee;
struct Event;

/// How a scenario's clients are told the table when they come to it.
struct JoinLayout
{
    /// The whole table, as a player, a rejoining player, a spectator or a referee is sent it.
    Event (*table)(const Game& game, const Attendee& attendee, bool isRejoin);
    /// Tells a mafia player who the others are.
    Event (*mafiaTeam)(const Game& game);
};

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
    JoinLayout joins;
    /// The states that its clients know by another number than GameState's.
    QMap<GameState, int> stateNumbers = {};
};

} // namespace Standin
