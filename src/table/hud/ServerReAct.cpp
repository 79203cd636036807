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

    m_sign = sign;
    m_isShown = true;
    emit changed();

    m_timer.Clear();
    m_clock.After(m_timer, duration + 1s, [this] { Hide(); });
}

void ServerReAct::Hide()
{
    m_isShown = false;
    emit changed();
}
