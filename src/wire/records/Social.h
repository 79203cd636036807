#pragma once

#include "wire/Enums.h"
#include "wire/Record.h"
#include "wire/Words.h"
#include "wire/records/Progress.h"
#include "wire/records/Rewards.h"

namespace Classes {

/// One friend.
struct Friends
{
    WIRE_RECORD(Friends)
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(QString, NextFlip) ///< When this friend may next be nudged.
};

/// Friends, blocks and pending requests, by tag.
struct Relationships
{
    WIRE_RECORD(Relationships)
    WIRE_FIELD(QList<Classes::Friends>, Friends)
    WIRE_FIELD(QStringList, Blocks)
    WIRE_FIELD(QStringList, FriendRequestSent)
    WIRE_FIELD(QStringList, FriendRequestReceived)
};

/// Another player's public profile.
struct OtherUserInfo
{
    WIRE_RECORD(OtherUserInfo)
    WIRE_FIELD(QString, UName)
    WIRE_FIELD(QString, Tag)
    WIRE_FIELD(QString, AllianceTag)
    WIRE_FIELD(QString, Gender)
    WIRE_FIELD(Classes::LevelDetails, Level)
    WIRE_FIELD(QString, AvatarFrame)
    WIRE_FIELD(QString, ProfilePicture)
    WIRE_FIELD(QStringList, Blocks)
    WIRE_FIELD(int, Achievement)
    WIRE_FIELD(Classes::CupDetails, Cup)
    WIRE_FIELD(Classes::GameStatistics, GameStatistics)
    WIRE_FIELD(QString, LastTimeOnline)
    WIRE_FIELD(Enums::PlayerState, PlayerState)
};

/// One letter of the mailbox.
struct Letters
{
    WIRE_RECORD(Letters)
    WIRE_FIELD(QString, MessageId)
    WIRE_FIELD(QString, Title)
    WIRE_FIELD(QString, ProfileIcon)
    WIRE_FIELD(QString, Sender)
    WIRE_FIELD(QString, SubmitDate)
    WIRE_FIELD(QString, Message)
    WIRE_FIELD(bool, Read)
    WIRE_FIELD(QList<Classes::OverallRewards>, Rewards)
    WIRE_FIELD(bool, Collected)
};

/// One line of a leaderboard.
struct RankingListClass
{
    WIRE_RECORD(RankingListClass)
    WIRE_FIELD(QString, UserName)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(QString, AllianceTag)
    WIRE_FIELD(QString, Profile)
    WIRE_FIELD(QString, AvatarFrame)
    WIRE_FIELD(int, Cup)
};

/// One finished game of the player.
struct PlayHistory
{
    WIRE_RECORD(PlayHistory)
    WIRE_FIELD(QString, Title)
    WIRE_FIELD(Words::GameResult, Type)
    WIRE_FIELD(QString, Scenario)
    WIRE_FIELD(Words::GameType, GameType)
    WIRE_FIELD(QString, Champion)
    WIRE_FIELD(int, Ratio) ///< 2 marks a clean sheet.
    WIRE_FIELD(QString, Side)
    WIRE_FIELD(QString, Role)
    WIRE_FIELD(int, CollectedCoin)
    WIRE_FIELD(int, CollectedXp)
    WIRE_FIELD(int, CollectedTrophy)
    WIRE_FIELD(QString, GameStartTime)
    WIRE_FIELD(QString, GameEndTime)
};

/// A player who was invited.
struct ReferredData
{
    WIRE_RECORD(ReferredData)
    WIRE_FIELD(QString, ReferredTag)
    WIRE_FIELD(bool, Rewarded)
};

/// The player's invitation code and who has used it.
struct ReferralData
{
    WIRE_RECORD(ReferralData)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(QString, InvitationCode)
    WIRE_FIELD(QString, InvitedBy)
    WIRE_FIELD(QList<Classes::ReferredData>, InvitedUsers)
};

} // namespace Classes
