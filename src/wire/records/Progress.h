#pragma once

#include "wire/Record.h"

namespace Classes {

/// Trophies and league.
struct CupDetails
{
    WIRE_RECORD(CupDetails)
    WIRE_FIELD(int, CurrentCup)
    WIRE_FIELD(int, HighestCup)
    WIRE_FIELD(int, LeagueStartRange)
    WIRE_FIELD(int, LeagueEndRange)
    WIRE_FIELD(QString, LeagueName)
};

/// A level and the progress within it.
struct LevelDetails
{
    WIRE_RECORD(LevelDetails)
    WIRE_FIELD(int, Level)
    WIRE_FIELD(int, Decimal) ///< Experience gathered, out of MaxDecimal.
    WIRE_FIELD(int, MaxDecimal)
};

/// Play and win counts.
struct GameStatistics
{
    WIRE_RECORD(GameStatistics)
    WIRE_FIELD(int, TotalPlay)
    WIRE_FIELD(int, TotalPlayInCity)
    WIRE_FIELD(int, TotalPlayInMafia)
    WIRE_FIELD(int, WinInMafia)
    WIRE_FIELD(int, WinInCity)
    WIRE_FIELD(int, CleanSheetInMafia)
    WIRE_FIELD(int, CleanSheetInCity)
};

} // namespace Classes
