#pragma once

#include "wire/records/Account.h"
#include "wire/records/GameSettings.h"
#include "wire/records/Shop.h"

/// How many things wait for the player behind each button of the home screen.
namespace Notices {

int Letters(const Classes::User& u);
/// `seen` is the stored list of ids, or empty. Throws WireError when it cannot be read.
int News(const QList<Classes::NewsClass>& news, const QString& seen);
int History(const Classes::User& u, const QString& seen);
/// All chests, unless one is being opened and none is ready.
int Treasures(const Classes::User& u, const QDateTime& now);
/// Whether a weekly day is left and a whole day has passed since the last claim: the day's tile can be claimed.
bool IsWeeklyRewardDue(const QList<Classes::URewardWeek>& days, const QDateTime& today);
/// Today's weekly reward and the free supplies.
int Shop(const Classes::User& u, const Classes::UserShopData& shop, const QDateTime& today);

} // namespace Notices
