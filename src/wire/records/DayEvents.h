#pragma once

#include "wire/Record.h"

namespace Classes {

/// A player's remaining challenges at the all-in-one table.
struct AllowedChallenges
{
    WIRE_RECORD(AllowedChallenges)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(int, AvailableChallenges)
};

/// One entry of a Classic day's talk order.
struct ClassicDayTalker
{
    WIRE_RECORD(ClassicDayTalker)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(bool, IsSilence)
};

/// A player's remaining challenges on a Classic day.
struct ClassicAllowedChallenges
{
    WIRE_RECORD(ClassicAllowedChallenges)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(int, AvailableChallenges)
};

/// The votes against one defendant of a Classic day.
struct ClassicDayDefender
{
    WIRE_RECORD(ClassicDayDefender)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(int, PhaseOneVoteCount)
    WIRE_FIELD(int, PhaseTwoVoteCount)
    WIRE_FIELD(QStringList, PhaseOneWhoVoted)
    WIRE_FIELD(QStringList, PhaseTwoWhoVoted)
    WIRE_FIELD(bool, SecondVotedDone)
};

/// The state of a Classic day.
struct ClassicDayEvents
{
    WIRE_RECORD(ClassicDayEvents)
    WIRE_FIELD(int, DayNumber)
    WIRE_FIELD(int, IndexCurrentTalker)
    WIRE_FIELD(int, IndexCurrentDefender)
    WIRE_FIELD(int, IndexPlayerInVoting)
    WIRE_FIELD(int, PositionChallenger)
    WIRE_FIELD(bool, RequestChallenge)
    WIRE_FIELD(QString, LastCardSelector)
    WIRE_FIELD(QList<Classes::ClassicDayTalker>, TalkTurnOrder)
    WIRE_FIELD(QList<Classes::ClassicDayDefender>, Defenders)
    WIRE_FIELD(QList<Classes::ClassicAllowedChallenges>, ListAllowedChallenge)
    WIRE_FIELD(QString, ActiveLastCard)
};

/// One entry of a Ranger day's talk order.
struct RangerDayTalker
{
    WIRE_RECORD(RangerDayTalker)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(int, CriminalRecord)
    WIRE_FIELD(bool, IsSilence)
};

/// A player's remaining challenges on a Ranger day.
struct RangerAllowedChallenges
{
    WIRE_RECORD(RangerAllowedChallenges)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(int, AvailableChallenges)
};

/// The first vote on one player of a Ranger day.
struct RangerDayVoting
{
    WIRE_RECORD(RangerDayVoting)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(int, PhaseOneTotalVote)
    WIRE_FIELD(QStringList, PhaseOneWhoVoted)
    WIRE_FIELD(bool, NeedDefend)
    WIRE_FIELD(bool, FirstVotedDone)
};

/// The second vote on one defendant of a Ranger day.
struct RangerDayDefend
{
    WIRE_RECORD(RangerDayDefend)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(int, CriminalRecord)
    WIRE_FIELD(bool, IsSilence)
    WIRE_FIELD(int, PhaseTwoTotalVote)
    WIRE_FIELD(QStringList, PhaseTwoWhoVoted)
    WIRE_FIELD(bool, SecondVotedDone)
};

/// A player who holds a gun by day.
struct RangerDayShooter
{
    WIRE_RECORD(RangerDayShooter)
    WIRE_FIELD(int, Position)
    WIRE_FIELD(QString, UserTag)
    WIRE_FIELD(bool, Ability)
    WIRE_FIELD(bool, IsUsed)
    WIRE_FIELD(bool, IsReal)
};

/// The state of a Ranger day.
struct RangerDayEvents
{
    WIRE_RECORD(RangerDayEvents)
    WIRE_FIELD(int, DayNumber)
    WIRE_FIELD(int, IndexFirstTalker)
    WIRE_FIELD(int, IndexLastTalker)
    WIRE_FIELD(int, IndexCurrentTalker)
    WIRE_FIELD(int, IndexCurrentDefender)
    WIRE_FIELD(int, IndexPlayerInVoting)
    WIRE_FIELD(int, IndexPlayerInSecondVoting)
    WIRE_FIELD(int, IndexChallenger)
    WIRE_FIELD(bool, RequestChallenge)
    WIRE_FIELD(bool, SecondVoteCounted)
    WIRE_FIELD(QList<Classes::RangerDayTalker>, TalkTurnOrder)
    WIRE_FIELD(QList<Classes::RangerDayVoting>, VoteTurnOrder)
    WIRE_FIELD(QList<Classes::RangerDayDefend>, DefendTurnOrder)
    WIRE_FIELD(QList<Classes::RangerAllowedChallenges>, ListAllowedChallenge)
};

} // namespace Classes
