#pragma once

#include "wire/Record.h"

namespace Classes {

/// One wait before the next ranked game.
struct Punishments
{
    WIRE_RECORD(Punishments)
    WIRE_FIELD(int, PunishValue) ///< Seconds.
    WIRE_FIELD(QString, PunishReason)
};

/// A player's penalties; the last is the current one.
struct Punish
{
    WIRE_RECORD(Punish)
    WIRE_FIELD(bool, IsPunish)
    WIRE_FIELD(int, PunishCount)
    WIRE_FIELD(QList<Classes::Punishments>, Punishments)
};

/// One ban of an account.
struct ProhibitInfo
{
    WIRE_RECORD(ProhibitInfo)
    WIRE_FIELD(QString, BannedDate)
    WIRE_FIELD(QString, UnBannedDate)
    WIRE_FIELD(QString, Reason)
};

/// An account's bans.
struct Prohibited
{
    WIRE_RECORD(Prohibited)
    WIRE_FIELD(bool, Ban)
    WIRE_FIELD(int, BanCount)
    WIRE_FIELD(QList<Classes::ProhibitInfo>, ProhibitInfo)
};

/// One ban from the chat rooms.
struct ChatRoomPunish
{
    WIRE_RECORD(ChatRoomPunish)
    WIRE_FIELD(QString, BannedDate)
    WIRE_FIELD(QString, UnBanDate)
    WIRE_FIELD(QString, MessageId)
    WIRE_FIELD(QString, MessageText)
    WIRE_FIELD(QString, MessageTime)
    WIRE_FIELD(bool, IsFinished)
};

} // namespace Classes
