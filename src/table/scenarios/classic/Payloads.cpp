/*
 * Reads the items of Classic's events into plain structs, so that handlers need not know any
 * positions. The positions used here start at 1, and each reader must match the order in which its
 * event is sent. Where the first item says that nothing was done, the later ones are not read and
 * the struct keeps its defaults.
 */
#include "table/scenarios/classic/Payloads.h"

#include "table/events/TableEvent.h"

using Classes::TurnTimeData;

namespace Classic {

Guess Guess::Read(const TableEvent& event)
{
    return {.owner = event.Text(1), .guessed = event.Text(2), .role = event.Text(3), .isRight = event.Flag(4)};
}

RoleTurn RoleTurn::Read(const TableEvent& event)
{
    return {.holder = event.Text(1), .seats = event.Read<QList<int>>(2), .time = event.Read<TurnTimeData>(3)};
}

// The uses take item 3 and move the time to item 4, so the two readers cannot stand in for each
// other.
RoleTurn RoleTurn::ReadWithUses(const TableEvent& event)
{
    return {.holder = event.Text(1),
            .seats = event.Read<QList<int>>(2),
            .usesLeft = event.Text(3),
            .time = event.Read<TurnTimeData>(4)};
}

DieHardTurn DieHardTurn::Read(const TableEvent& event)
{
    return {.holder = event.Text(1), .inquiriesLeft = event.Text(2), .time = event.Read<TurnTimeData>(3)};
}

// Three outcomes: not asked; asked with a count below 1, which leaves `rolesOut` unset; and asked
// with a count of 1 or more, which reads the list from item 3.
DieHardInquiry DieHardInquiry::Read(const TableEvent& event)
{
    if (!event.Flag(1))
        return {};
    if (event.Number(2) < 1)
        return {.isInquired = true};
    return {.isInquired = true, .rolesOut = event.Read<QList<Classes::Roles>>(3)};
}

// The holder stays empty on both ways, as this reader does not fill it.
RoleWork RoleWork::Read(const TableEvent& event)
{
    if (!event.Flag(1))
        return {};
    return {.hasActed = true, .target = event.Text(2)};
}

FinalShotDone FinalShotDone::Read(const TableEvent& event)
{
    return {.owner = event.Text(1), .wasUsed = event.Flag(2)};
}

MayorTurn MayorTurn::Read(const TableEvent& event)
{
    return {.mayor = event.Text(1),
            .isHandcuffed = event.Flag(2),
            .defenders = event.Read<QStringList>(3),
            .time = event.Read<TurnTimeData>(4),
            .isAwake = event.Flag(5)};
}

// Any other word counts as no exit vote, which the Mayor's handler shows as a cancelled vote.
MayorChoice MayorChoice::Read(const TableEvent& event)
{
    if (event.Text(1) != u"MayorSelectedExitVote")
        return {};
    return {.isExitVote = true, .expelled = event.Text(2)};
}

MafiaTurn MafiaTurn::Read(const TableEvent& event)
{
    // Two countings meet here: the nested entries start at 0, while the time and the resent flag
    // are items 2 and 3 of the event itself.
    const Message items = event.Nested(1);
    // The comparison is exact: "true" or an empty entry means a night without a shot.
    return {.hasShot = items.GameRoom(0) == u"True",
            .shooter = items.GameRoom(1),
            .team = items.GameRoom<QStringList>(2),
            .targets = items.GameRoom<QList<int>>(3),
            .doctor = items.GameRoom(4),
            .patients = items.GameRoom<QList<int>>(5),
            .time = event.Read<TurnTimeData>(2),
            .isResent = event.Flag(3)};
}

} // namespace Classic
