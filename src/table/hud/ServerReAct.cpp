#include "table/hud/ServerReAct.h"

#include "core/Clock.h"

ServerReAct::ServerReAct(Clock& clock)
    : m_clock(clock)
{
}

void ServerReAct::ShowServerReAction(const QString& reActName, std::chrono::milliseconds duration)
{
    if (reActName != u"HandCuff" && reActName != u"Positive" && reActName != u"Negative")
        return;

    m_reaction = reActName;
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
