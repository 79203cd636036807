/*
 * Turns the account's week of login rewards into tiles, sends a claim and reports its outcome.
 * `Days` and `IsDue` are worked out anew at each read from the player's data, and `changed` tells
 * the view to read again after a change of the account or the pending request, or after an answer.
 * `Claim` begins the shared request before it sends, which shuts out a second claim, and `Answer`
 * turns the reply into a toast or the signal `claimed`. Neither alters the week itself: a tile
 * turns received when the player's data does.
 */
#include "menu/shop/WeeklyDays.h"

#include "audio/DataSound.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "menu/home/Notices.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/feedback/ToastController.h"
#include "wire/Answers.h"
#include "wire/Json.h"
#include "wire/WireError.h"

using Toast = ToastController::Type;

WeeklyDays::WeeklyDays(Services& services, PendingRequest& request, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_request(request)
{
    connect(&services.player, &PlayerInfo::accountChanged, this, &WeeklyDays::changed);
    connect(&request, &PendingRequest::pendingChanged, this, &WeeklyDays::changed);
}

// With days 1 and 2 of seven claimed, day 3 is `Today` if a reward is due and otherwise
// `Tomorrow`, as it follows the last claimed day; days 4 to 7 are `Later`. The searches for the
// first unclaimed and the last claimed day go by place in the list, so the entries must stand in
// the order of the days.
WeeklyDays::DayState WeeklyDays::StateOf(int day, const QList<Classes::URewardWeek>& week, const QDateTime& today)
{
    const auto claimed = [](const Classes::URewardWeek& each) { return !each.ReceivedData.isEmpty(); };
    const auto own = std::ranges::find(week, day, &Classes::URewardWeek::DayNumber);
    if (own == week.end())
        return DayState::Unlisted;
    if (claimed(*own))
        return DayState::Received;
    // Cannot be the end of the list: `own` is unclaimed, so the search stops there at the latest.
    const auto first = std::ranges::find_if_not(week, claimed);
    // The badges follow the same rule, so that neither calls a day due that its tile keeps for tomorrow.
    if (first->DayNumber == day && Notices::IsWeeklyRewardDue(week, today))
        return DayState::Today;
    // Searched from the back to find the latest claim. With nothing claimed there is no day to
    // follow, so a first day that is not due comes out as `Later`.
    const auto last = std::ranges::find_if(week.rbegin(), week.rend(), claimed);
    if (last != week.rend() && day <= 7 && day == last->DayNumber + 1)
        return DayState::Tomorrow;
    return DayState::Later;
}

QDateTime WeeklyDays::Today() const
{
    return Dates::Parse(m_services.player.Today());
}

bool WeeklyDays::IsDue() const
{
    return Notices::IsWeeklyRewardDue(m_services.player.u().URewardWeek, Today());
}

QVariantList WeeklyDays::Days() const
{
    const Classes::User& u = m_services.player.u();
    const QDateTime today = Today();
    QVariantList list;
    // The tiles come from the list of rewards and their states from the account's week, so a
    // reward without an entry in the week still gets a tile, as `Unlisted`.
    for (const Classes::RofwClass& day : m_services.player.RofwItems()) {
        const DayState state = StateOf(day.DayNumber, u.URewardWeek, today);
        const QString tag = state == DayState::Today      ? u"جایزه امروز"_s
                            : state == DayState::Tomorrow ? u"جایزه روز بعد"_s
                                                          : QString();
        list.append(QVariantMap{{u"day"_s, day.DayNumber},
                                {u"title"_s, u"روز "_s + Utility::NumberConverter(day.DayNumber)},
                                {u"label"_s, day.Label},
                                {u"record"_s, QVariant::fromValue(day)},
                                {u"state"_s, int(state)},
                                {u"tag"_s, tag},
                                // The days 4 to 6 hang their tags below.
                                {u"tagBelow"_s, day.DayNumber >= 4 && day.DayNumber <= 6},
                                {u"busy"_s, m_request.IsPending()}});
    }
    return list;
}

void WeeklyDays::Claim(int day)
{
    // Uses the same rule that gave the tile its state, but at the moment of the tap: a day that is
    // no longer `Today` sends nothing and makes no sound.
    if (m_request.IsPending() || StateOf(day, m_services.player.u().URewardWeek, Today()) != DayState::Today)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_request.Begin(u"لطفا منتظر بمانید"_s);
    const QStringList request{QString::number(day)};
    m_services.connection.Send(u"CollectRewardWeek"_s, {m_services.connection.PersonalJson(request)});
}

void WeeklyDays::Answer(const Classes::CallBackResult& answer)
{
    switch (Words::Of<Answers::WeekReward>(answer.Result)) {
    case Answers::WeekReward::RewardClaimed: {
        m_services.sounds.PlaySound(DataSound::ThrowingSpear);
        QList<Classes::OverallRewards> rewards;
        try {
            // `Read` throws before `append` runs, so unreadable data leaves `rewards` empty, and
            // `claimed` still goes out with the treasures.
            rewards.append(Json::Read<Classes::OverallRewards>(answer.Data));
        } catch (const WireError&) {
            // The account already holds it; only the tile is missing.
        }
        emit claimed(rewards, answer.TreasureRewards);
        break;
    }
    case Answers::WeekReward::Error:
        // In a refusal `Data` holds the reason, where a granted claim has its reward. `Data2` is
        // read only for a day already collected, as that day's number.
        switch (Words::Of<Answers::WeekRefusal>(answer.Data)) {
        case Answers::WeekRefusal::Renew:
            m_services.toasts.AddToast(Toast::Warning, u"جوایز روز قبل رو نگرفتی و باید از نو شروع کنی!"_s);
            break;
        case Answers::WeekRefusal::AlreadyCollected:
            m_services.toasts.AddToast(Toast::Warning, u"جوایز روز "_s +
                                                           Utility::NumberConverter(answer.Data2.toInt()) +
                                                           u" رو قبلا دریافت کردی!"_s);
            break;
        case Answers::WeekRefusal::Unknown:
            m_services.toasts.AddToast(Toast::LowLevelError, u"خطا... لطفا چند لحظه بعد دوباره تلاش کنید"_s);
            break;
        }
        break;
    case Answers::WeekReward::Unknown:
        break;
    }
    // Sent for every outcome, an unknown one included, so that the view reads the tiles again.
    emit changed();
}
