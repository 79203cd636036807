#pragma once

#include "core/Task.h"
#include "table/events/Payloads.h"
#include "table/frame/TableSnapshot.h"

class TableContext;

/// Builds the table for whoever joins it, and keeps the game's facts current.
class TableSetup
{
public:
    explicit TableSetup(TableContext& table);

private:
    void OnJoinEvent(const QString& name, JoinKind kind);

    TableContext& m_table;
};

/// The one set-up for players, rejoining players, spectators and referees.
Task<> Join(TableContext& table, JoinKind kind, TableSnapshot snapshot);

/// Shows the local player his team: each member's role on his seat, marked as a teammate.
void TintTeam(TableContext& table, const QList<Classes::GamePlayerData>& team);
/// The game's facts and the players' records as the server has them now.
void Refresh(TableContext& table, const Payload::Refresh& refresh);

/// Gives up on a table that cannot be built: the connection-error page takes the cover's place.
void FailSetup(TableContext& table, const std::exception& error);
