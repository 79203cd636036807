/*
 * Reads the items of Ranger's events into plain structs, so that the handlers work with named
 * fields. Items are counted from 1 here, and their numbers must match what the server sends.
 * Designated initialisers have to follow the order of the struct's fields, so where the event's
 * order differs, only the item numbers show it. Fields an event does not carry keep the struct's
 * defaults, and the handlers rely on that.
 */
#include "table/scenarios/ranger/Payloads.h"

#include "table/events/TableEvent.h"

using Classes::TurnTimeData;

namespace Ranger {

MafiaTeam MafiaTeam::Read(const TableEvent& event)
{
    return {.players = event.Read<QList<Classes::GamePlayerData>>(1), .state = event.Number(2)};
}

TalkTurn TalkTurn::Read(const TableEvent& event)
{
    return {.talker = event.Text(1),
            .talkers = event.Read<QList<Classes::RangerDayTalker>>(2),
            .challenges = event.Read<QList<Classes::RangerAllowedChallenges>>(3),
            .time = event.Read<TurnTimeData>(4),
            .isLast = event.Flag(5),
            .shooters = event.Read<QList<Classes::RangerDayShooter>>(6)};
}

ChallengeTurn ChallengeTurn::Read(const TableEvent& event)
{
    return {.talker = event.Text(1),
            .time = event.Read<TurnTimeData>(2),
            .isLast = event.Flag(3),
            .shooters = event.Read<QList<Classes::RangerDayShooter>>(4)};
}

TestamentTurn TestamentTurn::Read(const TableEvent& event)
{
    return {.testator = event.Text(1), .time = event.Read<TurnTimeData>(2), .isStanding = event.Flag(3)};
}

TestatorDead TestatorDead::Read(const TableEvent& event)
{
    // The number is cast as it comes, so one outside the three named causes equals none of them.
    // RangerDay::TestatorDead then treats it like any cause other than a shot. Any word but
    // "Mafia" means not of the mafia.
    return {.cause = Testament(event.Number(1)), .tag = event.Text(2), .wasMafia = event.Text(3) == u"Mafia"};
}

DayShooterTurn DayShooterTurn::Read(const TableEvent& event)
{
    return {.shooter = event.Text(1), .seats = event.Read<QList<int>>(2), .time = event.Read<TurnTimeData>(3)};
}

DayAim DayAim::Read(const TableEvent& event)
{
    return {.shooter = event.Text(1), .target = event.Text(2)};
}

DayShot DayShot::Read(const TableEvent& event)
{
    // The items shift with the first flag. Without a shot, item 2 is the shooter; with one, item 2
    // is the kind of bullet, item 3 the shooter and item 4 the target. So true, "Real", A, B reads
    // as A hitting B with a real bullet.
    if (!event.Flag(1))
        return {.shooter = event.Text(2)};
    return {.isFired = true, .isReal = event.Text(2) == u"Real", .shooter = event.Text(3), .target = event.Text(4)};
}

SecondVote SecondVote::Read(const TableEvent& event)
{
    return {.target = event.Text(1), .voters = event.Read<QStringList>(2), .time = event.Read<TurnTimeData>(3)};
}

GoingVoting GoingVoting::Read(const TableEvent& event)
{
    return {.isFirst = event.Text(1) == u"FirstVoting"};
}

SecondVoteCount SecondVoteCount::Read(const TableEvent& event)
{
    return {.votes = event.Number(1)};
}

CriminalRecord CriminalRecord::Read(const TableEvent& event)
{
    return {.tags = event.Read<QStringList>(1)};
}

CriminalDead CriminalDead::Read(const TableEvent& event)
{
    return {.tag = event.Text(1), .records = event.Text(2)};
}

StatusQuery StatusQuery::Read(const TableEvent& event)
{
    return {.report = event.Read<Classes::SideDeathReport>(1)};
}

QueryVote QueryVote::Read(const TableEvent& event)
{
    return {.voters = event.Read<QStringList>(1), .time = event.Read<TurnTimeData>(2)};
}

QueryCount QueryCount::Read(const TableEvent& event)
{
    return {.votes = event.Number(1), .isPassed = event.Flag(2)};
}

SecondVoteDone SecondVoteDone::Read(const TableEvent& event)
{
    // Read ahead of the struct because it decides whether item 3 is taken: the votes are filled
    // only for HighVoterDead and stay empty for other outcomes.
    const auto outcome = Words::Of<Answers::SecondVote>(event.Text(1));
    return {.outcome = outcome,
            .defender = event.Text(2),
            .votes = outcome == Answers::SecondVote::HighVoterDead ? event.Text(3) : QString()};
}

OperationChoice OperationChoice::Read(const TableEvent& event)
{
    // The team in item 2 is also the list of recipients that RecipientsItem points to.
    return {.decider = event.Text(1),
            .team = event.Read<QStringList>(2),
            .time = event.Read<TurnTimeData>(3),
            .isAwake = event.Flag(4)};
}

MafiaTurn MafiaTurn::Read(const TableEvent& event)
{
    // Any other word is read as a shot.
    const bool isButchery = event.Text(1) == u"Butchery";
    // The nested list is counted from 0, unlike the event's own items: decider, seats, then roles.
    // The roles are asked for only in a butchery.
    const Message briefing = event.Nested(3);
    return {.isButchery = isButchery,
            .team = event.Read<QStringList>(2),
            .decider = briefing.GameRoom(0),
            .seats = briefing.GameRoom<QList<int>>(1),
            .roles = isButchery ? briefing.GameRoom<QList<Classes::Roles>>(2) : QList<Classes::Roles>(),
            .time = event.Read<TurnTimeData>(4),
            .isAwake = event.Flag(5)};
}

MafiaAim MafiaAim::Read(const TableEvent& event)
{
    return {.shooter = event.Text(2), .target = event.Text(3)};
}

Butchery Butchery::Read(const TableEvent& event)
{
    // Item 1 is skipped, being the list of recipients.
    return {.doer = event.Text(2), .target = event.Text(3), .role = event.Text(4)};
}

RoleTurn RoleTurn::ReadGuard(const TableEvent& event)
{
    return {.holder = event.Text(1),
            .seats = event.Read<QList<int>>(2),
            .maxPicks = event.Number(3),
            .time = event.Read<TurnTimeData>(4),
            .isAwake = event.Flag(5)};
}

// No item says whether he is awake, so isAwake stays false and MakeTurn always names the wake-up
// clip; the turn that starts with the shot clears it again.
RoleTurn RoleTurn::ReadHostageTaker(const TableEvent& event)
{
    return {.holder = event.Text(1),
            .seats = event.Read<QList<int>>(2),
            .maxPicks = event.Number(3),
            .time = event.Read<TurnTimeData>(4),
            .isShotAtOnce = event.Flag(5),
            .isShooter = event.Flag(6),
            .shotSeats = event.Read<QList<int>>(7)};
}

// The hostage flag sits in item 2 and pushes the seats to item 3. Item 5 is kept as text, since it
// is only shown.
RoleTurn RoleTurn::ReadCitizenDoctor(const TableEvent& event)
{
    return {.holder = event.Text(1),
            .seats = event.Read<QList<int>>(3),
            .maxPicks = event.Number(4),
            .time = event.Read<TurnTimeData>(6),
            .isAwake = event.Flag(7),
            .isHostage = event.Flag(2),
            .selfSavesLeft = event.Text(5)};
}

RoleTurn RoleTurn::ReadDetective(const TableEvent& event)
{
    // maxPicks is left at its default of 1.
    return {.holder = event.Text(1),
            .seats = event.Read<QList<int>>(3),
            .time = event.Read<TurnTimeData>(4),
            .isAwake = event.Flag(5),
            .isHostage = event.Flag(2)};
}

// Items 2 and 3 are the reverse of the rifleman's: here the right to act comes first and the
// hostage flag second. Both are flags, so a mix-up would go unnoticed by the compiler.
RoleTurn RoleTurn::ReadRangerMan(const TableEvent& event)
{
    return {.holder = event.Text(1),
            .seats = event.Read<QList<int>>(4),
            .time = event.Read<TurnTimeData>(5),
            .isAwake = event.Flag(6),
            .isHostage = event.Flag(3),
            .mayAct = event.Flag(2)};
}

// The hostage flag is item 2 and the right to give the real gun item 3, the other way round from
// the ranger.
RoleTurn RoleTurn::ReadRifleMan(const TableEvent& event)
{
    return {.holder = event.Text(1),
            .seats = event.Read<QList<int>>(4),
            .maxPicks = event.Number(5),
            .time = event.Read<TurnTimeData>(6),
            .isAwake = event.Flag(7),
            .isHostage = event.Flag(2),
            .mayAct = event.Flag(3)};
}

Targets Targets::Read(const TableEvent& event)
{
    return {.tags = event.Read<QStringList>(1)};
}

GunsGiven GunsGiven::Read(const TableEvent& event)
{
    // The lengths are not compared here; NightRoles::RifleManWorkDone stops at the shorter list.
    return {.tags = event.Read<QStringList>(1), .kinds = event.Read<QStringList>(2)};
}

int RecipientsItem(const QString& eventName)
{
    // The table is built once, on the first call. Its numbers must agree with the readers above:
    // MafiaAim, for example, starts at item 2 because item 1 holds the recipients.
    static const QHash<QString, int> kItems{{u"MafiaEndWork"_s, 2},    {u"MafiaSelectOperation"_s, 2},
                                            {u"MafiaTurn"_s, 2},       {u"MafiaButcheryDone"_s, 1},
                                            {u"MainMafiaAiming"_s, 1}, {u"MafiaSelectShootTarget"_s, 1}};
    // For a name not listed, QHash::value gives a default int, which is 0. No event keeps its
    // recipients there, as items count from 1.
    return kItems.value(eventName);
}

} // namespace Ranger
