#pragma once

#include "wire/Record.h"
#include "wire/Words.h"

namespace Classes {

/// One reward, as a tile shows it.
struct OverallRewards
{
    WIRE_RECORD(OverallRewards)
    WIRE_FIELD(QString, RewardName)
    WIRE_FIELD(QString, RewardNameFa)
    WIRE_FIELD(Words::ImageType, ImageType)
    WIRE_FIELD(QString, Image)
    WIRE_FIELD(QString, Value)
    WIRE_FIELD(QString, FrameColor)
    WIRE_FIELD(Words::RewardLabel, Label)
    WIRE_FIELD(bool, Focus)
    WIRE_FIELD(bool, Burst) ///< Flies to its counter when claimed.
};

/// A treasure that was won, with what it held.
struct TreasuresAndRewards
{
    WIRE_RECORD(TreasuresAndRewards)
    WIRE_FIELD(QString, TreasureName)
    WIRE_FIELD(QList<Classes::OverallRewards>, Rewards)
};

/// What one player takes away from a finished game.
struct CcGameRewards
{
    WIRE_RECORD(CcGameRewards)
    WIRE_FIELD(QString, ReceiverTag)
    WIRE_FIELD(Words::GameResult, Type)
    WIRE_FIELD(int, Trophy)
    WIRE_FIELD(int, Xp)
    WIRE_FIELD(QList<Classes::OverallRewards>, RewardsList)
    WIRE_FIELD(bool, CleanSheet)
};

} // namespace Classes
