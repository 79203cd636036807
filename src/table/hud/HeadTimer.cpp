#include "table/hud/HeadTimer.h"

void HeadTimer::Show(double fill, int seconds, bool isPulsing)
{
    m_isRunning = true;
    m_fill = fill;
    m_seconds = seconds;
    m_isPulsing = isPulsing;
    emit changed();
}

void HeadTimer::Reset()
{
    m_isRunning = false;
    m_fill = 1;
    m_seconds = 0;
    m_isPulsing = false;
    emit changed();
}
