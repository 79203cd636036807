/*
 * Works out the badge numbers from the records passed in and keeps no state of its own. News and
 * history compare against a stored list of seen keys, while treasures and the shop depend on the
 * time given.
 */
#include "menu/home/Notices.h"

#include "core/Dates.h"
#include "core/Literals.h"
#include "wire/Json.h"

namespace {

// An empty `stored` means nothing was seen, so every item counts.
template <typename Items, typename Key>
int CountUnseen(const Items& items, const QString& stored, Key key)
{
    const QStringList seen = stored.isEmpty() ? QStringList() : Utility::DeserializeObject<QStringList>(stored, true);
    return int(std::ranges::count_if(items, [&](const auto& item) { return !seen.contains(key(item)); }));
}

} // namespace

int Notices::Letters(const Classes::User& u)
{
    return int(std::ranges::count(u.Letters, false, &Classes::Letters::Read));
}

int Notices::News(const QList<Classes::NewsClass>& news, const QString& seen)
{
    return CountUnseen(news, seen, [](const Classes::NewsClass& item) { return item.Id; });
}

int Notices::History(const Classes::User& u, const QString& seen)
{
    return CountUnseen(u.PlayHistories, seen, [](const Classes::PlayHistory& game) -> QString {
        return game.GameStartTime + u'|' + game.GameEndTime;
    });
}

int Notices::Treasures(const Classes::User& u, const QDateTime& now)
{
    int chests = 0;
    bool anyStarted = false;
    bool anyReady = false;
    for (const Classes::TreasuresSpace& space : u.TreasuresSpace) {
        if (space.IsEmpty)
            continue;
        ++chests;
        const QDateTime end = Dates::Parse(space.EndOpeningTime);
        anyStarted |= end.isValid();
        // A chest counts as ready one full second after its end time.
        anyReady |= end.isValid() && now >= end.addSecs(1);
    }
    // With three chests: none started gives 3, one still opening gives 0, one ready gives 3.
    return !anyStarted || anyReady ? chests : 0;
}

bool Notices::IsWeeklyRewardDue(const QList<Classes::URewardWeek>& days, const QDateTime& today)
{
    const auto claimed = [](const Classes::URewardWeek& day) { return !day.ReceivedData.isEmpty(); };
    // This also holds for an empty list, so no days means nothing is due.
    if (std::ranges::all_of(days, claimed))
        return false;
    const auto last = std::ranges::find_if(days.rbegin(), days.rend(), claimed);
    // The last claimed day in list order decides. A claim at 10:00 yesterday is not due at 09:59
    // today, but is at 10:00.
    return last == days.rend() || Dates::Parse(last->ReceivedData).msecsTo(today) >= 24 * 3600 * 1000LL;
}

int Notices::Shop(const Classes::User& u, const Classes::UserShopData& shop, const QDateTime& today)
{
    const auto free =
        std::ranges::find(shop.SupplyProducts, Words::Currency::Free, &Classes::SupplyProducts::CurrencyType);
    return (Notices::IsWeeklyRewardDue(u.URewardWeek, today) ? 1 : 0) +
           (free != shop.SupplyProducts.end() ? free->Available : 0);
}
