#pragma once

#include "wire/Record.h"
#include "wire/records/Rewards.h"

namespace Classes {

/// The kinds of game in which a scenario is played.
struct Type
{
    WIRE_RECORD(Type)
    WIRE_FIELD(bool, Rank)
    WIRE_FIELD(bool, Friendly)
};

/// One group of rewards in a scenario's description.
struct ScenarioRewards
{
    WIRE_RECORD(ScenarioRewards)
    WIRE_FIELD(QString, Title)
    WIRE_FIELD(QList<Classes::OverallRewards>, Rewards)
};

/// One section of a scenario's description.
struct ScenarioDetails
{
    WIRE_RECORD(ScenarioDetails)
    WIRE_FIELD(QString, Title)
    WIRE_FIELD(QString, Details)
};

/// The label on a scenario's banner.
struct LabelTag
{
    WIRE_RECORD(LabelTag)
    WIRE_FIELD(bool, State)
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(QString, LabelColor)
};

/// Whether a scenario can be played.
struct ScenarioState
{
    WIRE_RECORD(ScenarioState)
    WIRE_FIELD(bool, State)
    WIRE_FIELD(QString, Title)
};

/// An entry price.
struct ScenarioPrize
{
    WIRE_RECORD(ScenarioPrize)
    WIRE_FIELD(int, Coin)
    WIRE_FIELD(int, Gem)
    WIRE_FIELD(int, Life)
};

/// One mode that a lobby's creator can choose.
struct ScenarioMode
{
    WIRE_RECORD(ScenarioMode)
    WIRE_FIELD(QString, ModeEn)
    WIRE_FIELD(QString, ModeFa)
};

/// The bounds of a counter.
struct MinMaxRange
{
    WIRE_RECORD(MinMaxRange)
    WIRE_FIELD(int, Minimum)
    WIRE_FIELD(int, Maximum)
};

/// The limits of the form that creates a friendly lobby.
struct FriendlyScenarioData
{
    WIRE_RECORD(FriendlyScenarioData)
    WIRE_FIELD(QList<Classes::ScenarioMode>, ScenarioMode)
    WIRE_FIELD(Classes::MinMaxRange, TotalChallengeRange)
    WIRE_FIELD(Classes::MinMaxRange, DayChallengeRange)
    WIRE_FIELD(Classes::MinMaxRange, TalkTimeRange)
    WIRE_FIELD(Classes::MinMaxRange, DefenceTimeRange)
    WIRE_FIELD(Classes::ScenarioPrize, FriendlyPrize)
};

/// One scenario of the catalogue.
struct ScenariosData
{
    WIRE_RECORD(ScenariosData)
    WIRE_FIELD(int, Position) ///< Sort key.
    WIRE_FIELD(int, Index)    ///< The scenario's Enums::GameScenarioEnum number.
    WIRE_FIELD(QString, NameEn)
    WIRE_FIELD(QString, NameFa)
    WIRE_FIELD(QString, SubName)
    WIRE_FIELD(QString, Image)
    WIRE_FIELD(Classes::Type, Type)
    WIRE_FIELD(Classes::FriendlyScenarioData, FriendlyData)
    WIRE_FIELD(Classes::ScenarioPrize, Prize)
    WIRE_FIELD(Classes::LabelTag, LabelTag)
    WIRE_FIELD(Classes::ScenarioState, ScenarioState)
    WIRE_FIELD(Classes::ScenarioState, FriendlyScenarioState)
    WIRE_FIELD(QList<Classes::ScenarioRewards>, ScenarioRewards)
    WIRE_FIELD(QList<Classes::ScenarioDetails>, ScenarioDetails)
};

/// A request to create a friendly lobby.
struct CreatorLobbyData
{
    WIRE_RECORD(CreatorLobbyData)
    WIRE_FIELD(QString, ScenarioNameEn)
    WIRE_FIELD(QString, ScenarioModeEn)
    WIRE_FIELD(bool, LockMode)
    WIRE_FIELD(QString, LobbyPassword)
    WIRE_FIELD(bool, AgeFilter)
    WIRE_FIELD(int, MinimumLevel)
    WIRE_FIELD(int, TotChallenges)
    WIRE_FIELD(int, DayChallenges)
    WIRE_FIELD(int, TalkTime)
    WIRE_FIELD(int, DefenceTime)
};

} // namespace Classes
