/*
 * Plans the device's reminders from the player's data and the saved switch. SetupNotifications
 * clears what is pending and then runs four planners, which read PlayerInfo afresh and hand their
 * reminders to ScheduleNotification. That method is the one way to the platform: it checks the
 * switch again and registers the channel before the first reminder. No plan is kept here, so
 * changed data shows only after the next SetupNotifications.
 */
#include "session/LocalNotifications.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "core/Preferences.h"
#include "platform/Platform.h"
#include "session/PlayerInfo.h"

#include <algorithm>

using std::chrono::minutes;
using std::chrono::seconds;

namespace {

const QString kChannel = u"Basic_Notification"_s;

constexpr int kIdleUnlockerId = 25;
constexpr int kEmptySlotId = 26;
/// Chest reminders count from here, clear of the fixed ids and of the offers'.
constexpr int kFirstChestId = 2000;
constexpr minutes kOfferLead = 2h;

int OfferId(qsizetype index)
{
    // Puts the digit 1 before the index: 0 gives 10, 9 gives 19, 12 gives 112. Up to index 999
    // this stays clear of 1 to 3, of 20, 25 and 26, and of the chests' ids.
    return (u'1' + QString::number(index)).toInt();
}

bool IsNotStarted(const Classes::TreasuresSpace& slot)
{
    return Words::Of<Words::OpeningEnd>(slot.EndOpeningTime) == Words::OpeningEnd::NotStarted;
}

bool IsUnlocking(const Classes::TreasuresSpace& slot)
{
    // The time is not looked at, so a chest whose end has passed still counts as unlocking.
    return !slot.IsEmpty && !IsNotStarted(slot);
}

} // namespace

LocalNotifications::LocalNotifications(Clock& clock, Platform& platform, Preferences& preferences,
                                       const PlayerInfo& player)
    : m_clock(clock)
    , m_platform(platform)
    , m_preferences(preferences)
    , m_player(player)
{
}

void LocalNotifications::SetupNotifications()
{
    if (!IsEnabled())
        return;
    // Also cancels reminders planned from outside, such as kEnergyFullId, which the planners below
    // do not plan again.
    m_platform.CancelAllNotifications();
    PlanComeBack();
    PlanOffers();
    PlanChests();
    PlanUnlocker();
}

void LocalNotifications::ScheduleNotification(int id, seconds delay, const QString& title, const QString& text,
                                              bool foreground)
{
    if (!IsEnabled())
        return;
    // The exchange sets the flag on the first call that passes the switch, so one object registers
    // the channel once.
    if (!std::exchange(m_isChannelRegistered, true))
        m_platform.RegisterNotificationChannel({kChannel, u"Vuskhold: Ember Folk"_s});
    m_platform.ScheduleNotification({kChannel, id, std::max(delay, 0s), title, text, foreground});
}

bool LocalNotifications::IsEnabled() const
{
    // An unset preference counts as on, and so does any text other than exactly "False".
    return m_preferences.GetString(u"notification_status"_s, u"True"_s) != u"False";
}

void LocalNotifications::PlanComeBack()
{
    const Classes::Champions* champion = m_player.CharacterEntry();
    if (!champion)
        return;

    const QString& name = champion->NameFA;
    const bool isMafia = champion->Side == Words::Side::Mafia;
    // Each setup starts these three waits afresh, so they run out only when 12, 24 or 48 hours
    // pass without another one.
    ScheduleNotification(1, 12h, u"وقتشه که برگردی %1 به کمکت نیاز داره!"_s.arg(name),
                         isMafia ? u"شهروندا کنترل شهر رو بدست گرفتن و مافیا به شدت بهت نیاز داره"_s
                                 : u"مافیا کنترل شهر رو بدست گرفته و شهروندا بهت نیاز دارن"_s);
    ScheduleNotification(2, 24h, u"نمی خوای بگردی؟ %1 به کمکت نیاز داره!"_s.arg(name),
                         isMafia ? u"مافیا داره نابود میشه ! وقتشه خودی نشون بدی"_s
                                 : u"مافیا شهرو به آتش کشیده ! باید یه کاری بکنی"_s);
    ScheduleNotification(3, 48h, u"%1 دل تنگته"_s.arg(name), u"وقتشه یک بازی بریم و نشون بدیم کت تن کیه!"_s);
}

void LocalNotifications::PlanOffers()
{
    const auto& banners = m_player.ShopData().SupplyBanners;
    for (qsizetype index = 0; index < banners.size(); ++index) {
        const Classes::SupplyBanners& banner = banners[index];
        // Cut to whole minutes: 2 h 0 min 59 s becomes 120 minutes, which is not above the lead,
        // so no reminder. With 3 h left it comes in 1 h. A text that is no date gives zero and is
        // passed over too.
        const auto left = std::chrono::duration_cast<minutes>(TimeUntil(banner.ExpireDate));
        if (banner.Expiry && left > kOfferLead) {
            ScheduleNotification(OfferId(index), left - kOfferLead, u"%1 رو داری از دست میدی!"_s.arg(banner.LabelText),
                                 u"کمتر از 2 ساعت دیگه زمان این طرح تموم میشه و شانس دریافت جوایزش رو از دست میدی"_s);
        }
    }
}

void LocalNotifications::PlanChests()
{
    const auto& chests = m_player.TreasureList();
    bool hasEmptySlot = false;
    for (const Classes::TreasuresSpace& slot : m_player.u().TreasuresSpace) {
        if (slot.Type != Words::ChestSpace::Open)
            continue;
        hasEmptySlot |= slot.IsEmpty && IsNotStarted(slot);

        const auto chest = std::ranges::find(chests, slot.Treasure, &Classes::Treasures::NameEn);
        // The date is tested first because TimeUntil gives zero for a text that is no date, which
        // would announce the chest at once. The catalogue entry is needed for the title.
        if (!slot.IsEmpty && Dates::Parse(slot.EndOpeningTime).isValid() && chest != chests.end()) {
            ScheduleNotification(kFirstChestId + slot.Space, TimeUntil(slot.EndOpeningTime),
                                 u"قفل صندوق %1 شکسته شد!"_s.arg(chest->NameFa),
                                 u"بیا جوایز صندوق رو دریافت کن و صندوق جدیدی رو جایگزینش کن"_s);
        }
    }
    // One reminder covers all empty slots, since they share an id.
    if (hasEmptySlot) {
        ScheduleNotification(kEmptySlotId, 120min, u"قفل شکن بیکار شده"_s,
                             u"جایگاه صندوق جوایز شما خالیه! یک بازی انجام بده و صندوق جدید بگیر"_s);
    }
}

void LocalNotifications::PlanUnlocker()
{
    const auto& spaces = m_player.u().TreasuresSpace;
    // For a filled slot, not unlocking means that its opening has not started.
    const bool hasWaitingChest =
        std::ranges::any_of(spaces, [](const auto& slot) { return !slot.IsEmpty && !IsUnlocking(slot); });
    const auto started = std::ranges::find_if(spaces, IsUnlocking);
    const bool isBusy = started != spaces.end() && TimeUntil(started->EndOpeningTime) > 0s;
    if (hasWaitingChest && !isBusy) {
        ScheduleNotification(kIdleUnlockerId, 60min, u"قفل شکن"_s,
                             u"مثل اینکه فراموش کردی صندوق جایزت رو بسپاری به قفل شکن تا بازش کنه"_s, true);
    }
}

seconds LocalNotifications::TimeUntil(const QString& dateText) const
{
    // Negative for a date that has passed; ScheduleNotification raises such a delay to zero.
    return seconds(m_clock.Now().secsTo(Dates::Parse(dateText)));
}
