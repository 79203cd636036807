#include "menu/statusbar/Counter.h"

namespace {
constexpr auto kTick = 40ms;
}

Counter::Counter(Clock& clock)
    : m_clock(clock)
{
}

void Counter::CountTo(int target, Clock::Duration duration)
{
    // A balance below nothing is the server's fault; a wallet shows it as empty rather than with a stray minus.
    const int from = std::exchange(m_target, std::max(target, 0));
    m_flow.Restart(Count(from, duration));
}

void Counter::CountBy(qint64 amount, Clock::Duration duration)
{
    const qint64 target = m_target + amount;
    CountTo(int(std::clamp<qint64>(target, 0, std::numeric_limits<int>::max())), duration);
}

Task<> Counter::Count(int from, Clock::Duration duration)
{
    const auto start = m_clock.Elapsed();
    for (Clock::Duration elapsed{}; elapsed < duration; elapsed = m_clock.Elapsed() - start) {
        m_counting = true;
        m_value = int(from + (qint64(m_target) - from) * elapsed.count() / duration.count());
        emit changed();
        co_await m_clock.Wait(std::min(kTick, duration - elapsed));
    }
    m_counting = false;
    m_value = m_target;
    emit changed();
}
