#include "session/Schedules.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "session/Authorization.h"
#include "session/LocalNotifications.h"
#include "session/PlayerInfo.h"

#include <algorithm>

using std::chrono::milliseconds;
using std::chrono::seconds;

namespace {

constexpr seconds kFrameLead = 10s;
constexpr seconds kRechargePeriod = 4h;
constexpr milliseconds kOverdueSpacing = 1s;

/// Nothing for a text that is no date, such as "Permanent" or "None".
std::optional<milliseconds> Between(const QDateTime& time, const QString& dateText)
{
    const QDateTime date = Dates::Parse(dateText);
    return date.isValid() ? std::optional(milliseconds(time.msecsTo(date))) : std::nullopt;
}

/// Nothing while the player's champion is unknown or still locked.
std::optional<seconds> RechargePeriod(const PlayerInfo& player)
{
    const Classes::User& account = player.u();
    const Classes::Champions* champion = player.CharacterEntry();
    const auto owned = std::ranges::find(account.Champions, account.Character, &Classes::ChampionDetails::NameEN);
    if (!champion || owned == account.Champions.end() || owned->Level == 0)
        return std::nullopt;

    // Wide enough for any list of numbers that the server can send.
    qint64 percent = 0;
    for (const auto& skill : champion->EnergyRecovery)
        percent += skill.RequiredLevel <= owned->Level ? skill.Value : 0;
    // Whole-number division: only a full hundred per cent shortens the period, to nothing. A recovery below nothing
    // would lengthen it past any count.
    return kRechargePeriod - std::clamp<qint64>(percent, 0, 100) / 100 * kRechargePeriod;
}

/// The product, or at most half the longest wait that a clock of milliseconds holds, which leaves room to add to it.
seconds Saturated(qint64 count, seconds each)
{
    constexpr qint64 kLongest = std::chrono::duration_cast<seconds>(milliseconds::max()).count() / 2;
    qint64 product = 0;
    if (__builtin_mul_overflow(count, each.count(), &product) || product > kLongest)
        return seconds(kLongest);
    return seconds(std::max<qint64>(product, 0));
}

} // namespace

Schedules::Schedules(Clock& clock, Authorization& connection, PlayerInfo& player, LocalNotifications& notifications)
    : m_clock(clock)
    , m_connection(connection)
    , m_player(player)
    , m_notifications(notifications)
{
    // A new connection must not be asked before it has signed in, and brings its own timers.
    connect(&connection, &Authorization::closed, this, [this] {
        m_countdown.Clear();
        m_rechargeEnd.reset();
    });
}

void Schedules::InitSchedules(const QDateTime& time, const QString& today)
{
    m_countdown.Clear();
    m_player.SetToday(today);

    QList<seconds> pending;
    const Classes::UFrames& frames = m_player.u().Frames;
    for (const auto& frame : frames.CollectedAvatarFrame + frames.CollectedChatFrame) {
        if (const auto left = Between(time, frame.ExpireDate))
            pending.append(std::chrono::ceil<seconds>(*left) - kFrameLead);
    }
    if (const auto left = PlanEnergy(time))
        pending.append(*left);
    if (const auto left = PlanChatBan(time))
        pending.append(*left);
    if (pending.isEmpty())
        return;

    const seconds nearest = std::ranges::min(pending);
    if (nearest < 1s)
        CheckOverdue();
    else
        m_clock.After(m_countdown, nearest, [this] { CheckUserSchedules(); });
}

void Schedules::CheckUserSchedules()
{
    m_connection.Send("CheckUserSchedules");
}

std::optional<seconds> Schedules::RechargeLeft() const
{
    if (!m_rechargeEnd)
        return std::nullopt;
    return std::max(0s, std::chrono::ceil<seconds>(*m_rechargeEnd - m_clock.Elapsed()));
}

std::optional<seconds> Schedules::PlanEnergy(const QDateTime& time)
{
    const Classes::Lifes lives = m_player.u().Lifes;
    m_rechargeEnd.reset();
    if (lives.Life >= lives.MaxLife) {
        emit rechargeEnded();
        return std::nullopt;
    }

    const auto lastCharge = Between(time, lives.LastAutoCharge);
    const auto period = RechargePeriod(m_player);
    if (!lastCharge || !period)
        return std::nullopt;

    // A charge dated ahead still takes one period at most.
    const seconds left = *period + std::min(0s, std::chrono::duration_cast<seconds>(*lastCharge));
    if (left > 0s) {
        m_rechargeEnd = m_clock.Elapsed() + left;
        // At most one period, which fits an int.
        emit rechargeStarted(static_cast<int>(std::min(left, kRechargePeriod).count()));
        const qint64 missingAfterThis = qint64(lives.MaxLife) - lives.Life - 1;
        m_notifications.ScheduleNotification(LocalNotifications::kEnergyFullId,
                                             Saturated(missingAfterThis, *period) + left, u"انرژی قهرمانت پر شده"_s,
                                             u"بیا یک بازی جدید شروع کن، همه منتظر فکت های خفنت هستن"_s);
    }
    return left;
}

std::optional<seconds> Schedules::PlanChatBan(const QDateTime& time)
{
    const auto& bans = m_player.u().CRP;
    const auto ban = std::find_if(bans.rbegin(), bans.rend(), [](const auto& entry) { return !entry.IsFinished; });
    if (ban == bans.rend()) {
        emit chatBanEnded();
        return std::nullopt;
    }

    const auto left = Between(time, ban->UnBanDate);
    if (!left)
        return std::nullopt;
    if (*left > 0ms)
        emit chatBanStarted();
    return std::chrono::duration_cast<seconds>(*left);
}

// The answer may find the same timer still overdue, so repeats are spaced out.
void Schedules::CheckOverdue()
{
    const auto check = [this] {
        m_nextOverdueCheck = m_clock.Elapsed() + kOverdueSpacing;
        CheckUserSchedules();
    };
    if (const milliseconds wait = m_nextOverdueCheck - m_clock.Elapsed(); wait > 0ms)
        m_clock.After(m_countdown, wait, check);
    else
        check();
}
