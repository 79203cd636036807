/*
 * Runs a figure from one value to another in a coroutine that reads the clock at each tick, so a
 * late tick skips ahead and does not stretch the count. Count and Reset both act on m_count, which
 * holds the one run.
 */
#include "table/panels/end/ResultCounter.h"

#include "audio/DataSound.h"
#include "core/Clock.h"

#include <QScopeGuard>

namespace {

constexpr auto kTick = 50ms;

} // namespace

ResultCounter::ResultCounter(Clock& clock, DataSound& sounds)
    : m_clock(clock)
    , m_sounds(sounds)
{
}

void ResultCounter::Count(int from, int to, std::chrono::milliseconds time, Flourish flourish)
{
    m_count.Restart(Run(from, to, time, flourish));
}

void ResultCounter::Reset()
{
    m_count.Clear();
    Show(0, false);
}

Task<> ResultCounter::Run(int from, int to, std::chrono::milliseconds time, Flourish flourish)
{
    const bool beeps = flourish == Flourish::PulseAndBeep;
    if (beeps)
        m_sounds.PlayLoopSound(DataSound::Beep, true);
    // The loop would outlive a table that is left in the middle of the count.
    const auto silence = qScopeGuard([this, beeps] {
        if (beeps)
            m_sounds.DisableLoopClearMode();
    });

    const auto start = m_clock.Elapsed();
    // A time of zero skips the loop, and with it the division, and goes straight to the end value.
    for (auto passed = 0ms; passed < time; passed = m_clock.Elapsed() - start) {
        // From 0 to 300 in 2000 ms, 500 ms give 300 * 500 / 2000 = 75. The product is 64 bits
        // wide.
        Show(int(from + (qint64(to) - from) * passed.count() / time.count()), flourish != Flourish::None);
        co_await m_clock.Wait(std::min(kTick, time - passed));
    }
    Show(to, false);
}

void ResultCounter::Show(int value, bool isPulsing)
{
    m_value = value;
    m_isPulsing = isPulsing;
    emit changed();
}
