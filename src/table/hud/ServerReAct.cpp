/*
 * Shows one sign at a time and hides it by a timer, by shrinking or by fading. The fading flag is
 * set before the shown flag changes.
 */
#include "table/hud/ServerReAct.h"

#include "core/Clock.h"

ServerReAct::ServerReAct(Clock& clock)
    : m_clock(clock)
{
}

void ServerReAct::ShowServerReAction(Answers::TableSign sign, std::chrono::milliseconds duration)
{
    if (sign == Answers::TableSign::Unknown)
        return;

    SetFading(false);
    m_sign = sign;
    m_isShown = true;
    emit changed();

    // Otherwise the timer of an earlier sign could hide this one too soon.
    m_timer.Clear();
    m_clock.After(m_timer, duration + 1s, [this] { Hide(); });
}

void ServerReAct::Hide()
{
    SetFading(false);
    m_isShown = false;
    emit changed();
}

void ServerReAct::Fade()
{
    // A Hide still pending would turn the fade back into a shrink.
    m_timer.Clear();
    if (!m_isShown)
        return;
    SetFading(true);
    m_isShown = false;
    emit changed();
}

void ServerReAct::SetFading(bool isFading)
{
    if (std::exchange(m_isFading, isFading) != isFading)
        emit fadingChanged();
}
