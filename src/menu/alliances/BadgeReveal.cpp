/*
 * Lowers a ready flag, waits out the fade in the caller's scope, then raises it; readyChanged
 * fires only on a real change.
 */
#include "menu/alliances/BadgeReveal.h"

#include "core/Clock.h"
#include "core/Scope.h"

BadgeReveal::BadgeReveal(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void BadgeReveal::Start(Scope& whileShown)
{
    // A repeated showing finds the flag still raised from the last one.
    SetReady(false);
    whileShown.Start(Fade());
}

Task<> BadgeReveal::Fade()
{
    co_await m_clock.Wait(kFade);
    SetReady(true);
}

void BadgeReveal::SetReady(bool ready)
{
    if (ready == m_ready)
        return;
    m_ready = ready;
    emit readyChanged();
}
