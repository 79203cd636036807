/*
 * Times the gaps between firings of a 1 ms timer: while its thread is busy or blocked the timer
 * cannot fire, so a long gap is how long other events waited too.
 */
#include "bench/support/StallMeter.h"

#include <ctime>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr double kTwoFramesMs = 33;

} // namespace

StallMeter::StallMeter()
{
    QObject::connect(&m_pulse, &QTimer::timeout, [this] {
        const double wall = double(m_sincePulse.nsecsElapsed()) / 1e6;
        const double processor = ThreadMs() - std::exchange(m_threadMs, ThreadMs());
        m_sincePulse.start();
        longestMs = std::max(longestMs, wall);
        busiestMs = std::max(busiestMs, processor);
        // The whole wait counts, not its excess: gaps of 20, 40 and 50 ms add 90.
        if (wall > kTwoFramesMs)
            frozenMs += wall;
    });
    m_sincePulse.start();
    m_pulse.setTimerType(Qt::PreciseTimer);
    m_pulse.start(1ms);
}

double StallMeter::ThreadMs()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}
