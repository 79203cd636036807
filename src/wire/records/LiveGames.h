/*
 * Describes running games as nested records: a game holds a list of players and a player holds a
 * champion, so the inner type is declared first.
 */
#pragma once

#include "wire/Enums.h"
#include "wire/Record.h"
#include "wire/records/Champions.h"

namespace Classes {

/// One player of a running game.
struct LiveGamePlayerDto
{
    WIRE_RECORD(LiveGamePlayerDto)
    WIRE_FIELD(QString, Uname)
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(bool, IsAlive)
    WIRE_FIELD(Classes::GamePlayerChampion, Champion)
};

/// One running game that can be watched.
struct LiveGamesData
{
    // LobbyType and AgeGroup name both a field and its enum, so the types stay qualified with
    // Enums.
    WIRE_RECORD(LiveGamesData)
    WIRE_FIELD(QString, GameId)
    WIRE_FIELD(QList<Classes::LiveGamePlayerDto>, Players)
    WIRE_FIELD(Enums::GameScenarioEnum, Scenario)
    WIRE_FIELD(Enums::LobbyType, LobbyType)
    WIRE_FIELD(QString, Creator)
    WIRE_FIELD(Enums::AgeGroup, AgeGroup)
    WIRE_FIELD(QString, StartTime)
    WIRE_FIELD(int, RefereeCount)
    WIRE_FIELD(int, SpectatorCount)
};

} // namespace Classes
