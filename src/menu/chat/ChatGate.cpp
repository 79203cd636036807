/*
 * Decides when the player may send to the chat, from three separate conditions: a mute, a ban and
 * a question to staff that is still unanswered. A change in one of them ends in changed(), so a
 * listener reads the gate again instead of tracking the cause. Restore() takes up a stored mute,
 * and Space() starts one when a send comes too soon. A ban begins in Ban() and stays until Lift(),
 * whatever its countdown shows.
 */
#include "menu/chat/ChatGate.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Durations.h"
#include "core/Literals.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"
#include "ui/feedback/ErrorPopup.h"

#include <QScopeGuard>

namespace {

const QString kStaffBody = u"شما در حال ارسال پیام به عنوان ادمین هستید، از این بابت مطمئن هستید؟"_s;
constexpr std::chrono::seconds kBanGrace{10};

} // namespace

ChatGate::ChatGate(Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_spacing(services.clock, services.store)
    , m_mute(services.clock, this)
    , m_ban(services.clock, this)
{
    connect(&m_mute, &Deadline::ticked, this, &ChatGate::changed);
    connect(&m_ban, &Deadline::ticked, this, &ChatGate::CountBan);
}

void ChatGate::Restore()
{
    m_spacing.Restore();
    if (m_spacing.MuteLeft() > std::chrono::seconds{0})
        m_mute.RunUntil(m_spacing.MuteEnd());
    emit changed();
}

bool ChatGate::Space()
{
    if (m_spacing.Check())
        return true;
    m_mute.RunUntil(m_spacing.MuteEnd());
    emit changed();
    return false;
}

bool ChatGate::IsStaff() const
{
    return m_services.player.u().Rank != Words::AccountRank::Gamer && m_services.player.adm();
}

Task<bool> ChatGate::AskStaff(QString title, QString button)
{
    m_asking = true;
    emit changed();
    // The guard opens the gate again on any way out, also when the waiting coroutine is destroyed
    // before an answer.
    const auto answered = qScopeGuard([this] {
        m_asking = false;
        emit changed();
    });
    ErrorPopup::Request request{.title = title, .details = Markup::Plain(kStaffBody), .btnTitle = button};
    const bool confirmed = co_await m_services.errorPopup.Ask(request);
    co_return confirmed;
}

bool ChatGate::Ban()
{
    const auto& bans = m_services.player.u().CRP;
    const auto ban = std::find_if(bans.rbegin(), bans.rend(), [](const auto& entry) { return !entry.IsFinished; });
    if (ban == bans.rend())
        return false;
    const QDateTime end = Dates::Parse(ban->UnBanDate);
    // Without a readable end there is nothing to count down to, and the gate is left as it was.
    if (!end.isValid())
        return false;
    m_banned = true;
    m_banEnd = end.addSecs(kBanGrace.count());
    const QDateTime longest = m_services.clock.Now().addSecs(std::chrono::seconds(kLongestCountdown).count());
    // The countdown is capped but m_banEnd is not: for a ban of 20 hours the ticks stop after 12,
    // with about 8 still shown as left.
    m_ban.RunUntil(std::min(m_banEnd, longest));
    CountBan();
    return true;
}

void ChatGate::Lift()
{
    m_banned = false;
    m_ban.Stop();
    emit changed();
}

void ChatGate::CountBan()
{
    // Told from the ban's own end, also when the countdown stopped short of it.
    const auto left = std::chrono::seconds(std::max<qint64>(0, m_services.clock.Now().secsTo(m_banEnd)));
    m_banLeft = Durations::Span(
        left, {.numberFont = Markup::Fonts::PlayGold, .numberSize = u"24"_s, .secondsUnderAMinute = true});
    emit changed();
}
