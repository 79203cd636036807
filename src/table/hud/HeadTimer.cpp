#include "table/hud/HeadTimer.h"

#include "table/TablePace.h"

#include <algorithm>

HeadTimer::HeadTimer(const TablePace& pace)
    : m_pace(pace)
{
}

bool HeadTimer::Beats() const
{
    return m_pace.clockPulse == ClockPulse::Beat;
}

void HeadTimer::Show(double fill, int seconds, bool isPulsing)
{
    m_isRunning = true;
    m_fill = fill;
    m_seconds = std::clamp(seconds, 0, kLongest);
    m_isPulsing = isPulsing;
    emit changed();
}

void HeadTimer::Reset()
{
    // The last reading stays, or the clock would jump to zero while it shrinks away.
    m_isRunning = false;
    m_isPulsing = false;
    emit changed();
}
