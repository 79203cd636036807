/*
 * Runs the bar that shows a queued player the waiting time and how many players are still needed.
 * SetupQueueView marks the hub as queued and starts the stopwatch afresh, reports then come in
 * through UpdateCounter, and LeaveQueue hides the bar at once but unqueues the player only when
 * the fade is over. Entering and leaving share m_fade, which also keeps AskToLeave from acting
 * while it is busy.
 */
#include "menu/matchmaking/MatchFinder.h"

#include "core/Clock.h"
#include "core/Guarded.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "ui/feedback/ErrorPopup.h"

namespace {

constexpr auto kFade = 500ms;

} // namespace

MatchFinder::MatchFinder(UIController& hub, QObject* parent)
    : Screen(ViewAt(u"menu/matchmaking/MatchFinderView.qml"), parent)
    , m_hub(hub)
    , m_waited(hub.services.clock, u":"_s, this)
    , m_leaveRequest(hub.services)
{
    hub.Docked()->Add(this);
}

MatchFinder::~MatchFinder()
{
    Retire();
}

void MatchFinder::SetupQueueView()
{
    m_hub.SetInQueue(true);
    m_shown = true;
    m_waited.Reset();
    m_waited.Start();
    // Restarting drops a removal that LeaveQueue still has waiting; otherwise it would unqueue a
    // player who has just joined again.
    m_fade.Restart(m_hub.services.clock.Wait(kFade));
    UpdateCounter(0);
}

void MatchFinder::UpdateCounter(int rqPlayers)
{
    m_needed = std::max(0, rqPlayers);
    emit changed();
}

void MatchFinder::LeaveQueue()
{
    m_shown = false;
    m_fade.Clear();
    m_hub.services.clock.After(m_fade, kFade, [this] {
        m_waited.Reset();
        m_hub.SetInQueue(false);
    });
    emit changed();
}

void MatchFinder::SetCovered(bool covered)
{
    if (std::exchange(m_covered, covered) != covered)
        emit changed();
}

void MatchFinder::AskToLeave()
{
    if (!IsShown() || m_fade.IsBusy())
        return;
    const auto leave = Guarded(this, [this] {
        m_leaveRequest.Begin();
        m_hub.services.connection.Send("LeaveQueue");
    });
    m_hub.services.errorPopup.SetupConfirmPopupWithSa(
        u"جستجوگر بازی امتیازی"_s,
        u"شما در حال ترک لیست انتظار شروع بازی امتیازی هستید، در صورتی که این عملیات مورد تایید شماست، کلید زیر را "
        "لمس کنید."_s,
        u"تایید"_s, leave);
}

Markup MatchFinder::Counter() const
{
    return Markup::FromTags(u"بازیکنان مورد نیاز : <b>"_s) +
           Markup::StringFont(m_needed, Markup::Fonts::NEXON, u"#FFE600"_s) + Markup::FromTags(u"</b> نفر"_s);
}
