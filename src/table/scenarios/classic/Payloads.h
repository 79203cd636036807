#pragma once

#include "wire/records/Roles.h"
#include "wire/records/Table.h"

#include <QStringList>

#include <optional>

class TableEvent;

/// What Classic's own events carry, each read once from its items.
namespace Classic {

/// "BeautifulMindGuessed": whose card, the seat and role guessed, and whether the guess was right.
struct Guess
{
    QString owner;
    QString guessed;
    QString role;
    bool isRight = false;

    static Guess Read(const TableEvent& event);
};

/// "ProfessionalTurn", and "PsychiatristTurn" with its uses left in item 3.
struct RoleTurn
{
    QString holder;
    QList<int> seats;
    /// The server's words; the psychiatrist's only.
    QString usesLeft;
    Classes::TurnTimeData time;

    static RoleTurn Read(const TableEvent& event);
    static RoleTurn ReadWithUses(const TableEvent& event);
    bool operator==(const RoleTurn&) const = default;
};

/// "DieHardTurn".
struct DieHardTurn
{
    QString holder;
    QString inquiriesLeft;
    Classes::TurnTimeData time;

    static DieHardTurn Read(const TableEvent& event);
};

/// "AnnounceDieHardWork": whether the die-hard asked, and the roles out when any are.
struct DieHardInquiry
{
    bool isInquired = false;
    std::optional<QList<Classes::Roles>> rolesOut;

    static DieHardInquiry Read(const TableEvent& event);
};

/// "ProfessionalWorkDone", "PsychiatristWorkDone", "AnnouncePsychiatristWork": whether the role acted, and on whom.
struct RoleWork
{
    bool hasActed = false;
    /// When it acted.
    QString target;
    /// Who holds the role, where the event names him.
    QString holder = {};

    static RoleWork Read(const TableEvent& event);
    bool operator==(const RoleWork&) const = default;
};

/// "FinalShotDone".
struct FinalShotDone
{
    QString owner;
    bool wasUsed = false;

    static FinalShotDone Read(const TableEvent& event);
};

/// "WakingUpMayor".
struct MayorTurn
{
    QString mayor;
    bool isHandcuffed = false;
    QStringList defenders;
    Classes::TurnTimeData time;
    bool isAwake = false;

    static MayorTurn Read(const TableEvent& event);
};

/// "MayorWork": the mayor's choice, and whom he sends out when that is his choice.
struct MayorChoice
{
    bool isExitVote = false;
    QString expelled;

    static MayorChoice Read(const TableEvent& event);
};

/// "MafiaTurn": its first item is a list whose entries, counted from 0, are each enciphered once more.
struct MafiaTurn
{
    /// Otherwise the team only talks.
    bool hasShot = false;
    QString shooter;
    QStringList team;
    QList<int> targets;
    QString doctor;
    QList<int> patients;
    Classes::TurnTimeData time;
    /// Sent again to a player who has come back.
    bool isResent = false;

    static MafiaTurn Read(const TableEvent& event);
    bool operator==(const MafiaTurn&) const = default;
};

} // namespace Classic
