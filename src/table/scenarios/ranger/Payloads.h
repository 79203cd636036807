#pragma once

#include "core/Literals.h"
#include "wire/Answers.h"
#include "wire/records/DayEvents.h"
#include "wire/records/Roles.h"
#include "wire/records/Table.h"

#include <QStringList>

class TableEvent;

/// What Ranger's own events carry, each read once from its items. A field's comment names its item
/// where the order is not that of the fields.
namespace Ranger {

/// The ways of a testament's end: after a shot, after the vote, or neither.
enum class Testament { None = 1, FromShooting = 2, FromVoting = 3 };

/// "InitMafiaPlayers": the team, and the count of the table's state.
struct MafiaTeam
{
    QList<Classes::GamePlayerData> players;
    int state = 0;

    static MafiaTeam Read(const TableEvent& event);
};

struct TalkTurn
{
    QString talker;
    QList<Classes::RangerDayTalker> talkers;
    QList<Classes::RangerAllowedChallenges> challenges;
    Classes::TurnTimeData time;
    bool isLast = false;
    QList<Classes::RangerDayShooter> shooters;

    static TalkTurn Read(const TableEvent& event);
};

struct ChallengeTurn
{
    QString talker;
    Classes::TurnTimeData time;
    bool isLast = false;
    QList<Classes::RangerDayShooter> shooters;

    static ChallengeTurn Read(const TableEvent& event);
};

struct TestamentTurn
{
    QString testator;
    Classes::TurnTimeData time;
    /// The testator stands already, and speaks at once.
    bool isStanding = false;

    static TestamentTurn Read(const TableEvent& event);
};

struct TestatorDead
{
    Testament cause = Testament::None;
    QString tag;
    bool wasMafia = false;

    static TestatorDead Read(const TableEvent& event);
};

struct DayShooterTurn
{
    QString shooter;
    QList<int> seats;
    Classes::TurnTimeData time;

    static DayShooterTurn Read(const TableEvent& event);
};

/// "DayShooterAimed".
struct DayAim
{
    QString shooter;
    QString target;

    static DayAim Read(const TableEvent& event);
};

struct DayShot
{
    bool isFired = false;
    bool isReal = false;
    QString shooter;
    /// Empty when no shot was fired.
    QString target;

    static DayShot Read(const TableEvent& event);
};

/// "SecondVotingFor".
struct SecondVote
{
    QString target;
    QStringList voters;
    Classes::TurnTimeData time;

    static SecondVote Read(const TableEvent& event);
};

/// "GoingVoting".
struct GoingVoting
{
    bool isFirst = false;

    static GoingVoting Read(const TableEvent& event);
};

/// "CountingSecondVote".
struct SecondVoteCount
{
    int votes = 0;

    static SecondVoteCount Read(const TableEvent& event);
};

/// "CriminalRecord": who gained a record.
struct CriminalRecord
{
    QStringList tags;

    static CriminalRecord Read(const TableEvent& event);
};

/// "CriminalDead": who leaves for his records, and how many he has.
struct CriminalDead
{
    QString tag;
    QString records;

    static CriminalDead Read(const TableEvent& event);
};

/// "AnnounceStatusQuery".
struct StatusQuery
{
    Classes::SideDeathReport report;

    static StatusQuery Read(const TableEvent& event);
};

struct QueryVote
{
    QStringList voters;
    Classes::TurnTimeData time;

    static QueryVote Read(const TableEvent& event);
};

struct QueryCount
{
    int votes = 0;
    bool isPassed = false;

    static QueryCount Read(const TableEvent& event);
};

struct SecondVoteDone
{
    Answers::SecondVote outcome = Answers::SecondVote::Unknown;
    QString defender;
    QString votes;

    static SecondVoteDone Read(const TableEvent& event);
};

/// "MafiaSelectOperation".
struct OperationChoice
{
    QString decider;
    QStringList team;
    Classes::TurnTimeData time;
    bool isAwake = false;

    static OperationChoice Read(const TableEvent& event);
};

/// "MafiaTurn". Its third item is a list whose entries are each enciphered once more.
struct MafiaTurn
{
    bool isButchery = false;
    QStringList team;
    QString decider;
    QList<int> seats;
    /// For a butchery only.
    QList<Classes::Roles> roles;
    Classes::TurnTimeData time;
    bool isAwake = false;

    static MafiaTurn Read(const TableEvent& event);
};

/// "MainMafiaAiming", "MafiaSelectShootTarget": item 1 is the list of recipients.
struct MafiaAim
{
    QString shooter;
    QString target;

    static MafiaAim Read(const TableEvent& event);
};

struct Butchery
{
    QString doer;
    QString target;
    QString role;

    static Butchery Read(const TableEvent& event);
};

/// One night role's turn, whichever fields its event carries.
struct RoleTurn
{
    QString holder;
    QList<int> seats;
    int maxPicks = 1;
    Classes::TurnTimeData time;
    bool isAwake = false;
    bool isHostage = false;
    /// The ranger may shoot; the rifleman may hand out the real gun.
    bool mayAct = true;
    /// The doctor's saves of himself that are left, as the server words them.
    QString selfSavesLeft;
    /// The hostage taker goes straight to the shot, is tonight's shooter, and whom he may shoot.
    bool isShotAtOnce = false;
    bool isShooter = false;
    QList<int> shotSeats;

    static RoleTurn ReadGuard(const TableEvent& event);
    static RoleTurn ReadHostageTaker(const TableEvent& event);
    static RoleTurn ReadCitizenDoctor(const TableEvent& event);
    static RoleTurn ReadDetective(const TableEvent& event);
    static RoleTurn ReadRangerMan(const TableEvent& event);
    static RoleTurn ReadRifleMan(const TableEvent& event);
};

/// "GuardSelectedTarget", "HostageTakerSelectedTarget", "CitizenDrSelectedTarget".
struct Targets
{
    QStringList tags;

    static Targets Read(const TableEvent& event);
};

struct GunsGiven
{
    QStringList tags;
    /// By index of `tags`; an entry may be missing.
    QStringList kinds;

    static GunsGiven Read(const TableEvent& event);
};

/// Where Ranger's mafia events keep their list of recipients, or 0.
int RecipientsItem(const QString& eventName);

} // namespace Ranger
