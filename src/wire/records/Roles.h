#pragma once

#include "wire/Record.h"

namespace Classes {

/// One role of a game.
struct Roles
{
    WIRE_RECORD(Roles)
    WIRE_FIELD(QString, NameEn)
    WIRE_FIELD(QString, NameFa)
    WIRE_FIELD(QString, Side)
};

/// One card of the last-move deck.
struct LastCards
{
    WIRE_RECORD(LastCards)
    WIRE_FIELD(QString, NameEn)
    WIRE_FIELD(QString, NameFa)
    WIRE_FIELD(QString, GemColor)
};

/// One line of an inquiry's result: how many players of a role are out.
struct AnnounceRoles
{
    WIRE_RECORD(AnnounceRoles)
    WIRE_FIELD(QString, NameEn)
    WIRE_FIELD(QString, Side)
    WIRE_FIELD(int, PersonCount)
};

} // namespace Classes
