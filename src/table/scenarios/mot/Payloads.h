#pragma once

#include "wire/records/Roles.h"
#include "wire/records/Table.h"

class TableEvent;

/// What the mafia have left.
struct GodFatherData
{
    int AvailableShot = 0;
    int AvailableButchery = 0;
    QList<Classes::Roles> butcheryRoles;

    bool operator==(const GodFatherData&) const = default;
};

/// What Mask-of-Truth's own events carry, each read once from its items.
namespace Mot {

/// "MafiaTurn": its first item is a list whose entries, counted from 0, are each enciphered once more.
struct MafiaTurn
{
    bool takesPart = false;
    QString shooter;
    QList<int> seats;
    GodFatherData left;
    Classes::TurnTimeData time;
    /// Sent again to a player who has come back.
    bool isResent = false;

    static MafiaTurn Read(const TableEvent& event);
};

} // namespace Mot
