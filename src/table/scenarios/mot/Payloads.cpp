/*
 * Reads the mafia's turn from two levels: the nested list tells who shoots, at which seats and
 * with what left, while the time and the resend flag are the event's own items.
 */
#include "table/scenarios/mot/Payloads.h"

#include "table/events/TableEvent.h"

namespace Mot {

MafiaTurn MafiaTurn::Read(const TableEvent& event)
{
    const Message items = event.Nested(1);
    return {.takesPart = items.GameRoom(0) == u"True",
            .shooter = items.GameRoom(1),
            .seats = items.GameRoom<QList<int>>(2),
            .left = {TableEvent::ToNumber(items.GameRoom(3)), TableEvent::ToNumber(items.GameRoom(4)),
                     items.GameRoom<QList<Classes::Roles>>(5)},
            .time = event.Read<Classes::TurnTimeData>(2),
            .isResent = event.Flag(3)};
}

} // namespace Mot
