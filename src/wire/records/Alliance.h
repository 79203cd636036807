#pragma once

#include "wire/Enums.h"
#include "wire/Record.h"
#include "wire/Words.h"
#include "wire/records/Progress.h"

namespace Classes {

/// An account's link to its alliance.
struct UserAlliance
{
    WIRE_RECORD(UserAlliance)
    WIRE_FIELD(QString, AllianceId) ///< Empty when the player is in none.
    WIRE_FIELD(bool, FirstJoin)
};

/// An alliance's emblem.
struct AllianceFlag
{
    WIRE_RECORD(AllianceFlag)
    WIRE_FIELD(QString, Flag)
    WIRE_FIELD(QString, FlagColor)
    WIRE_FIELD(QString, Badge)
};

/// One badge of the catalogue.
struct AllianceBadges
{
    WIRE_RECORD(AllianceBadges)
    WIRE_FIELD(QString, NameEn)
    WIRE_FIELD(int, Currency)
    WIRE_FIELD(Words::Currency, CurrencyType) ///< Free, Gem or Coin.
    WIRE_FIELD(int, RqLevel)
};

/// The display name of a rank.
struct AllianceRanks
{
    WIRE_RECORD(AllianceRanks)
    WIRE_FIELD(Enums::AllyRank, R)
    WIRE_FIELD(QString, DisplayName)
};

/// One member of an alliance.
struct AllianceMember
{
    WIRE_RECORD(AllianceMember)
    WIRE_FIELD(QString, UserName)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(QString, AvatarFrame)
    WIRE_FIELD(QString, AvatarPicture)
    WIRE_FIELD(int, Trophy)
    WIRE_FIELD(int, Level)
    WIRE_FIELD(QString, OnlineTime) ///< "0" while online; otherwise when the member was last seen.
    WIRE_FIELD(Enums::PlayerState, PlayerState)
    WIRE_FIELD(Enums::AllyRank, Rank)
};

/// One pending request to join.
struct MembershipRequests
{
    WIRE_RECORD(MembershipRequests)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(QString, SubmitDate)
};

/// A candidate, as the approval screen shows them.
struct MmApprovalDto
{
    WIRE_RECORD(MmApprovalDto)
    WIRE_FIELD(QString, UserName)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(QString, Trophy)
    WIRE_FIELD(QString, Level)
    WIRE_FIELD(QString, AvatarFrame)
    WIRE_FIELD(QString, Profile)
    WIRE_FIELD(QString, Gender)
    WIRE_FIELD(QString, CreateDate)
};

/// The player's own alliance, complete.
struct AllianceClass
{
    WIRE_RECORD(AllianceClass)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, Creator)
    WIRE_FIELD(QString, Name)
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(Classes::AllianceFlag, Flag)
    WIRE_FIELD(QString, Notice)
    WIRE_FIELD(Classes::LevelDetails, Level)
    WIRE_FIELD(QString, JoinType) ///< A `Words::JoinType`, and the key of its name among the join types.
    WIRE_FIELD(QString, JoinRequiredTrophy)
    WIRE_FIELD(int, MaxCapacity)
    WIRE_FIELD(QList<Classes::AllianceMember>, Members)
    WIRE_FIELD(QList<Classes::AllianceRanks>, Ranks)
    WIRE_FIELD(QList<Classes::MembershipRequests>, MembershipRequests)
    WIRE_FIELD(QString, NextLetterSendTime)
};

/// One alliance of the search list.
struct AllianceListDto
{
    WIRE_RECORD(AllianceListDto)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, Leader)
    WIRE_FIELD(QString, Name)
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(Classes::AllianceFlag, Flag)
    WIRE_FIELD(QString, Notice)
    WIRE_FIELD(QString, Trophy)
    WIRE_FIELD(int, Level)
    WIRE_FIELD(QString, JoinType)
    WIRE_FIELD(QString, JoinRequiredTrophy)
    WIRE_FIELD(int, CurrentCapacity)
    WIRE_FIELD(int, MaxCapacity)
};

/// A join policy with its label.
struct AllianceJoinType
{
    WIRE_RECORD(AllianceJoinType)
    WIRE_FIELD(QString, TypeEn)
    WIRE_FIELD(QString, TypeFa)
};

/// A request to create or change an alliance; what it leaves alone travels as null.
struct CreateAllianceData
{
    WIRE_RECORD(CreateAllianceData)
    WIRE_FIELD(QString, AllianceName)
    WIRE_FIELD(QString, AllianceTag)
    WIRE_FIELD(QString, AllianceNotice)
    WIRE_FIELD(QString, AllianceJoinType)
    WIRE_FIELD(QString, RequiredTrophy)
    WIRE_NULLABLE_FIELD(Classes::AllianceFlag, AllianceFlag)
};

/// The longest name, tag and notice of an alliance, which its forms allow, its screens show and a server keeps.
struct AllianceBounds
{
    static constexpr int kName = 20;
    static constexpr int kTag = 4;
    static constexpr int kNotice = 600;
};

} // namespace Classes

namespace Utility {

/// The rank of the member with this tag; the lowest rank for anyone who is not listed.
Enums::AllyRank GetAllianceRank(const Classes::AllianceClass& alliance, const QString& userTag);

} // namespace Utility
