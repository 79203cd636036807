#include "ui/kit/Deadline.h"

#include "core/Clock.h"
#include "core/Literals.h"

Deadline::Deadline(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void Deadline::RunUntil(const QDateTime& end)
{
    m_ticks.Restart(Tick(end));
}

void Deadline::Stop()
{
    m_ticks.Clear();
    m_left = 0s;
    emit ticked();
}

Task<> Deadline::Tick(QDateTime end)
{
    for (;;) {
        m_left = LeftUntil(end);
        emit ticked();
        if (m_left <= 0s)
            break;
        // To the next whole second of what is left, so that the count never skips a number.
        const qint64 toNextSecond = (m_clock.Now().msecsTo(end) - 1) % 1000 + 1;
        co_await m_clock.Wait(std::chrono::milliseconds(toNextSecond));
    }
    emit reached();
}

std::chrono::seconds Deadline::LeftUntil(const QDateTime& end) const
{
    if (!end.isValid())
        return 0s;
    // Whole seconds, rounded up: "1" is shown until the moment itself.
    const qint64 ms = m_clock.Now().msecsTo(end);
    return std::chrono::seconds(ms <= 0 ? 0 : (ms + 999) / 1000);
}
