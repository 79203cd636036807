#pragma once

#include "wire/Record.h"
#include "wire/Words.h"

namespace Classes {

/// A reaction that a player owns.
struct ChampReActionItem
{
    WIRE_RECORD(ChampReActionItem)
    WIRE_FIELD(QString, Name)
    WIRE_FIELD(int, Charge) ///< Uses left.
};

/// A theme that a player owns.
struct ChampThemeItem
{
    WIRE_RECORD(ChampThemeItem)
    WIRE_FIELD(QString, Name)
    WIRE_FIELD(Words::InUse, Status) ///< Enable for the theme in use.
    WIRE_FIELD(QString, ExpireDate)  ///< "Permanent" or a time.
};

/// A player's progress with one champion.
struct ChampionDetails
{
    WIRE_RECORD(ChampionDetails)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, NameEN)
    WIRE_FIELD(Words::Ownership, Status)
    WIRE_FIELD(Words::InUse, State) ///< Active for the champion in use.
    WIRE_FIELD(Words::Side, Side)
    WIRE_FIELD(Words::ChampionRank, Rank)
    WIRE_FIELD(int, Level)
    WIRE_FIELD(int, Cards)
    WIRE_FIELD(QList<Classes::ChampReActionItem>, CollectedReAction)
    WIRE_FIELD(QList<Classes::ChampThemeItem>, CollectedThemes)
    WIRE_FIELD(QList<Classes::ChampThemeItem>, CollectedHat)
    WIRE_FIELD(QStringList, Colors)
    WIRE_FIELD(QString, HairStyles)
};

/// The champion that a player brings to a room or a table.
struct GamePlayerChampion
{
    WIRE_RECORD(GamePlayerChampion)
    WIRE_FIELD(QString, ChampName)
    WIRE_FIELD(QString, ChampTheme)
    WIRE_FIELD(int, Level)
    WIRE_FIELD(int, UsageChallenge) ///< Challenge requests left in this game.
    WIRE_FIELD(QList<Classes::ChampReActionItem>, CollectedReAction)
};

/// The player's champion in the theme in use.
struct ActiveChampClass
{
    WIRE_RECORD(ActiveChampClass)
    WIRE_FIELD(QString, FullName) ///< Name and theme joined by a slash: the prefix of its asset addresses.
    WIRE_FIELD(QString, ChName)
    WIRE_FIELD(QString, ChTheme)
};

/// A theme or reaction on offer for a champion.
struct PurchasableChampionsComponent
{
    WIRE_RECORD(PurchasableChampionsComponent)
    WIRE_FIELD(QString, NameEn)
    WIRE_FIELD(QString, NameFa)
    WIRE_FIELD(int, Cost)
    WIRE_FIELD(Words::Currency, CostType) ///< Coin, Gem or Event.
    WIRE_FIELD(Words::AccessType, AccessType)
    WIRE_FIELD(int, RequiredLevel)
};

/// What a skill gains at a champion level; the steps reached add up.
struct ChampionsSkillReceivable
{
    WIRE_RECORD(ChampionsSkillReceivable)
    WIRE_FIELD(int, RequiredLevel)
    WIRE_FIELD(int, Value)
};

/// The price and reward of one upgrade.
struct ChampionsLevelUpValues
{
    WIRE_RECORD(ChampionsLevelUpValues)
    WIRE_FIELD(int, Level) ///< The level that the step leads from.
    WIRE_FIELD(int, RequiredCard)
    WIRE_FIELD(int, UpgradeCost)
    WIRE_FIELD(Words::Currency, CostType)
    WIRE_FIELD(int, RewardXp)
};

/// One champion of the catalogue.
struct Champions
{
    WIRE_RECORD(Champions)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, NameEN)
    WIRE_FIELD(QString, NameFA)
    WIRE_FIELD(QString, Gender)
    WIRE_FIELD(Words::Side, Side)
    WIRE_FIELD(Words::ChampionRank, Rank)
    WIRE_FIELD(QString, Story)
    WIRE_FIELD(QList<Classes::PurchasableChampionsComponent>, Themes)
    WIRE_FIELD(QList<Classes::PurchasableChampionsComponent>, ReActions)
    WIRE_FIELD(int, MaxLevel)
    WIRE_FIELD(QList<Classes::ChampionsSkillReceivable>, Challenges)
    WIRE_FIELD(QList<Classes::ChampionsSkillReceivable>, TreasureSpeed)
    WIRE_FIELD(QList<Classes::ChampionsSkillReceivable>, EnergyRecovery)
    WIRE_FIELD(Words::AccessType, AccessType) ///< Level when LevelRequired unlocks it.
    WIRE_FIELD(int, LevelRequired)
    WIRE_FIELD(int, UnlockCost)
    WIRE_FIELD(int, ChampionCost)
    WIRE_FIELD(QList<Classes::ChampionsLevelUpValues>, CardForEachLevel)
};

} // namespace Classes
