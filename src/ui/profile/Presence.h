#pragma once

#include "core/Markup.h"
#include "wire/Enums.h"

#include <QDateTime>

/// Where a player is now: at the menu, in a room or in a game, or when he was last seen.
namespace Presence {

enum class Style {
    /// "... 2 روز و 3 ساعت پیش آنلاین شده": days, hours and minutes.
    Friend,
    /// "... 2 روز  قبل آنلاین شده": days alone once there is one.
    Member,
};

/// "0" for `lastOnline` means online now. An unreadable time reads as a minute ago.
Markup Of(const QString& lastOnline, Enums::PlayerState state, const QDateTime& now, Style style);
bool IsOnline(const QString& lastOnline);

} // namespace Presence
