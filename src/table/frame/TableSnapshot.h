#pragma once

#include "table/TableProfile.h"
#include "wire/records/Roles.h"
#include "wire/records/Table.h"

/// The table as a set-up event describes it. What the event does not carry is left out.
struct TableSnapshot
{
    /// Where a game that is already running stands.
    struct Phase
    {
        int state = 0;
        bool isDay = true;
    };

    QList<Classes::GamePlayerData> players;
    QList<Classes::RefereePlayerData> referees;
    QList<Classes::Roles> roles;
    QList<Classes::LastCards> lastCards;
    QString gameId;
    int dayNumber = 0;
    std::optional<Enums::LobbyType> lobbyType;
    std::optional<QString> spectators;
    std::optional<Phase> phase;
};

/// Throws WireError when the payload does not fit the layout.
TableSnapshot ReadSnapshot(const TableEvent& event, JoinKind kind, const JoinLayout& layout);
