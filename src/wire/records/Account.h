#pragma once

#include "wire/Record.h"
#include "wire/Words.h"
#include "wire/records/Alliance.h"
#include "wire/records/Champions.h"
#include "wire/records/Penalties.h"
#include "wire/records/Progress.h"
#include "wire/records/Reports.h"
#include "wire/records/Social.h"

namespace Classes {

/// The energy that games cost.
struct Lifes
{
    WIRE_RECORD(Lifes)
    WIRE_FIELD(int, Life)
    WIRE_FIELD(int, MaxLife)
    WIRE_FIELD(QString, LastAutoCharge) ///< A time, or "None" while no recharge runs.
};

/// Treasure keys held.
struct Keys
{
    WIRE_RECORD(Keys)
    WIRE_FIELD(int, GoldenKeys)
    WIRE_FIELD(int, SilverKeys)
    WIRE_FIELD(int, BronzeKeys)
};

/// One space of the treasure shelf.
struct TreasuresSpace
{
    WIRE_RECORD(TreasuresSpace)
    WIRE_FIELD(int, Space)
    WIRE_FIELD(Words::ChestSpace, Type)
    WIRE_FIELD(bool, IsEmpty)
    WIRE_FIELD(QString, Treasure)
    WIRE_FIELD(int, Boost)              ///< Percent off the opening time.
    WIRE_FIELD(QString, EndOpeningTime) ///< A time, or a `Words::OpeningEnd`.
    WIRE_FIELD(int, UnlockPrice)
};

/// One day of the player's weekly reward.
struct URewardWeek
{
    WIRE_RECORD(URewardWeek)
    WIRE_FIELD(int, DayNumber)
    WIRE_FIELD(QString, ReceivedData) ///< Empty until collected.
};

/// A frame that the player owns.
struct BubbleTheme
{
    WIRE_RECORD(BubbleTheme)
    WIRE_FIELD(QString, Name)
    WIRE_FIELD(QString, ExpireDate) ///< "Permanent" or a time.
};

/// The avatar and chat frames in use and owned.
struct UFrames
{
    WIRE_RECORD(UFrames)
    WIRE_FIELD(QString, ActiveAvatarFrame)
    WIRE_FIELD(QString, ActiveChatFrame)
    WIRE_FIELD(QList<Classes::BubbleTheme>, CollectedAvatarFrame)
    WIRE_FIELD(QList<Classes::BubbleTheme>, CollectedChatFrame)
};

/// The sticker groups in use and owned.
struct UStickers
{
    WIRE_RECORD(UStickers)
    WIRE_FIELD(QStringList, ActiveStickers)
    WIRE_FIELD(QStringList, CollectedStickers)
};

/// The signed-in account.
struct User
{
    WIRE_RECORD(User)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, Did)
    WIRE_FIELD(QString, Uname)
    WIRE_FIELD(QString, GuestUname)
    WIRE_FIELD(QString, Phone)
    WIRE_FIELD(QString, Password) ///< The secret for automatic login. Never log or show it.
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(QString, Gender)
    WIRE_FIELD(int, AgeYear)
    WIRE_FIELD(bool, FreeName)
    WIRE_FIELD(Words::AccountRank, Rank)
    WIRE_FIELD(Classes::UserAlliance, Alliance)
    WIRE_FIELD(Classes::CupDetails, Cup)
    WIRE_FIELD(Classes::LevelDetails, Level)
    WIRE_FIELD(int, Coin)
    WIRE_FIELD(int, Gem)
    WIRE_FIELD(Classes::Lifes, Lifes)
    WIRE_FIELD(Classes::Keys, Keys)
    WIRE_FIELD(QList<Classes::TreasuresSpace>, TreasuresSpace)
    WIRE_FIELD(QString, Character) ///< NameEN of the active champion.
    WIRE_FIELD(QList<Classes::ChampionDetails>, Champions)
    WIRE_FIELD(QList<Classes::URewardWeek>, URewardWeek)
    WIRE_FIELD(QString, ProfilePicture)
    WIRE_FIELD(Classes::UFrames, Frames)
    WIRE_FIELD(Classes::UStickers, Stickers)
    WIRE_FIELD(Classes::Relationships, Relationships)
    WIRE_FIELD(QList<Classes::Letters>, Letters)
    WIRE_FIELD(Classes::GameStatistics, GameStatistics)
    WIRE_FIELD(QList<Classes::PlayHistory>, PlayHistories)
    WIRE_FIELD(QList<Classes::ChatRoomPunish>, CRP)
    WIRE_FIELD(Classes::Reports, Reports)
    WIRE_FIELD(Classes::Punish, Punish)
    WIRE_FIELD(Classes::Prohibited, Prohibited)
    WIRE_FIELD(QString, LastTimeOnline)
    WIRE_FIELD(QString, Ntf) ///< The push token that the server holds.
};

} // namespace Classes
