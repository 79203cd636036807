/*
 * Measures time over several runs: Stop banks what has passed, Start notes a new beginning, and
 * Elapsed adds the two. While it runs, a task emits ticked so that the text is read again.
 */
#include "menu/room/Stopwatch.h"

#include "core/Clock.h"

Stopwatch::Stopwatch(Clock& clock, QString separator, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_separator(std::move(separator))
{
}

void Stopwatch::Start()
{
    if (m_runningSince)
        return;
    m_runningSince = m_clock.Elapsed();
    m_ticks.Start(Tick());
}

void Stopwatch::Stop()
{
    // Banked before m_runningSince is reset, since Elapsed needs it to count the current run.
    m_banked = Elapsed();
    m_runningSince.reset();
    m_ticks.Clear();
}

void Stopwatch::Reset()
{
    Stop();
    m_banked = 0ms;
    emit ticked();
}

QString Stopwatch::Text() const
{
    return Format(std::chrono::floor<std::chrono::seconds>(Elapsed()));
}

QString Stopwatch::Format(std::chrono::seconds time) const
{
    const qint64 seconds = std::max<qint64>(0, time.count());
    const auto twoDigits = [](qint64 number) { return QString::number(number).rightJustified(2, u'0'); };
    // Whole hours drop out: 3725 seconds are 62 minutes and 5 seconds, shown as 02 and 05.
    return twoDigits(seconds / 60 % 60) + m_separator + twoDigits(seconds % 60);
}

Task<> Stopwatch::Tick()
{
    for (;;) {
        // Waits only for the rest of the current second, 700 ms at 2.3 s, so late wake-ups do not
        // add up.
        co_await m_clock.Wait(1s - Elapsed() % 1s);
        emit ticked();
    }
}

Clock::Duration Stopwatch::Elapsed() const
{
    return m_runningSince ? m_banked + m_clock.Elapsed() - *m_runningSince : m_banked;
}
