#pragma once

#include "wire/Record.h"
#include "wire/Words.h"
#include "wire/records/Alliance.h"
#include "wire/records/Rewards.h"

namespace Classes {

/// One avatar or chat frame.
struct Frames
{
    WIRE_RECORD(Frames)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, Name)
    WIRE_FIELD(QString, ShowName)
    WIRE_FIELD(Words::FrameSale, Type)
    WIRE_FIELD(QStringList, Time)  ///< The durations on offer, in days.
    WIRE_FIELD(QStringList, Price) ///< For each duration, the amount and the currency, joined by a comma: "400,Coin".
};

/// One sticker.
struct Sticker
{
    WIRE_RECORD(Sticker)
    WIRE_FIELD(QString, Name)
    WIRE_FIELD(QString, Type)
    WIRE_FIELD(QString, Price)
};

/// One group of stickers.
struct StickersGroup
{
    WIRE_RECORD(StickersGroup)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, GroupName)
    WIRE_FIELD(QList<Classes::Sticker>, Stickers)
};

/// One league, with the trophy range it spans.
struct Leagues
{
    WIRE_RECORD(Leagues)
    WIRE_FIELD(QString, LeaguesNameEn)
    WIRE_FIELD(QString, LeaguesNameFa)
    WIRE_FIELD(int, StartRange)
    WIRE_FIELD(int, EndRange)
    WIRE_FIELD(QList<Classes::OverallRewards>, Rewards)
};

/// What reaching a level gives.
struct LevelRewards
{
    WIRE_RECORD(LevelRewards)
    WIRE_FIELD(QList<Classes::OverallRewards>, RewardsList)
    WIRE_FIELD(int, MaxLife)
};

/// One level that was passed.
struct Levels
{
    WIRE_RECORD(Levels)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(int, Level)
    WIRE_FIELD(int, MaxDecimal)
    WIRE_FIELD(Classes::LevelRewards, Rewards)
};

/// One avatar picture.
struct PurchasableAvatars
{
    WIRE_RECORD(PurchasableAvatars)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, NameEn)
    WIRE_FIELD(int, Cost)
    WIRE_FIELD(Words::Currency, CostType)
    WIRE_FIELD(int, RequiredLevel)
};

/// One kind of treasure.
struct Treasures
{
    WIRE_RECORD(Treasures)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, NameEn)
    WIRE_FIELD(QString, NameFa)
    WIRE_FIELD(int, RequiredTime) ///< Hours to open.
    WIRE_FIELD(QList<Classes::OverallRewards>, Rewards)
};

/// The catalogues that arrive with the login.
struct AdditionalData
{
    WIRE_RECORD(AdditionalData)
    WIRE_FIELD(QList<Classes::Frames>, AvatarFrames)
    WIRE_FIELD(QList<Classes::Frames>, ChatFrames)
    WIRE_FIELD(QList<Classes::StickersGroup>, StickersGroup)
    WIRE_FIELD(QList<Classes::Leagues>, Leagues)
    WIRE_FIELD(QList<Classes::PurchasableAvatars>, Avatars)
    WIRE_FIELD(QList<Classes::Treasures>, Treasures)
    WIRE_FIELD(QList<Classes::AllianceBadges>, AllianceBadges)
};

} // namespace Classes
