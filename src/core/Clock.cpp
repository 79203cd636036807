/*
 * Keeps waits in a map ordered by deadline and then by start, and wakes them as time moves. A wait
 * puts its wake there and takes it out again when its subscription ends. The real clock reaches
 * deadlines through a single-shot timer, restarted when a wait is added; the manual clock steps
 * from deadline to deadline inside Advance. After and Every are small flows in the caller's scope,
 * built on Wait.
 */
#include "core/Clock.h"

#include "core/Await.h"

#include <QCoreApplication>
#include <QTimer>

#include <ctime>

namespace {

/// Unlike the steady clock, this one goes on while the device sleeps.
Clock::Duration TimeSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::duration_cast<Clock::Duration>(std::chrono::seconds(now.tv_sec) +
                                                       std::chrono::nanoseconds(now.tv_nsec));
}

} // namespace

Clock::Clock(double pace)
    : m_pace(pace)
{
}

Clock::~Clock() = default;

Task<bool> Clock::Wait(Duration duration, CancelToken token)
{
    co_return co_await WaitUntil(Elapsed() + duration, token);
}

Task<bool> Clock::WaitUntil(Duration elapsed, CancelToken token)
{
    const auto subscribe = [&](Detail::EventWait::Wake wake) {
        // A deadline already past is raised to the present, so it queues behind the waits that are
        // due earlier; the id keeps equal deadlines apart and in order.
        const Sleepers::key_type key(std::max(elapsed, Elapsed()), m_nextId++);
        m_sleepers->emplace(key, std::move(wake));
        DeadlineAdded();
        // The subscription shares the map and not the clock, so it can end after the clock is
        // gone. Erasing a key that WakeNext has already taken out does nothing.
        return std::shared_ptr<void>(nullptr, [sleepers = m_sleepers, key](void*) { sleepers->erase(key); });
    };
    Detail::EventWait wait(subscribe, token);
    co_return co_await wait;
}

void Clock::After(Scope& scope, Duration delay, std::function<void()> action)
{
    scope.Start([this, delay, action = std::move(action)]() -> Task<> {
        co_await Wait(delay);
        action();
    });
}

void Clock::Every(Scope& scope, Duration interval, std::function<void()> action)
{
    // With an interval of 0 each new wait would be due at once, and ManualClock::Advance would
    // never reach its end.
    Q_ASSERT(interval > 0ms);
    scope.Start([this, interval, action = std::move(action)]() -> Task<> {
        while (true) {
            // The interval is measured anew after each action, so a late wake pushes back those
            // that follow.
            co_await Wait(interval);
            action();
        }
    });
}

std::optional<Clock::Duration> Clock::NextDeadline() const
{
    if (m_sleepers->empty())
        return {};
    return m_sleepers->begin()->first.first;
}

void Clock::WakeNext()
{
    m_sleepers->extract(m_sleepers->begin()).mapped()();
}

SystemClock::SystemClock(double pace)
    : Clock(pace)
    , m_origin(TimeSinceBoot())
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SystemClock::WakeDue);
}

QDateTime SystemClock::Now() const
{
    // What the pace has added to real time: at pace 2, 10 real seconds make 20 elapsed, so the
    // date runs 10 seconds ahead of the device's.
    const Duration gained = Elapsed() - (TimeSinceBoot() - m_origin);
    return QDateTime::currentDateTime().addMSecs(gained.count());
}

Clock::Duration SystemClock::Elapsed() const
{
    return std::chrono::duration_cast<Duration>((TimeSinceBoot() - m_origin) * Pace());
}

// Clock time is divided by the pace to get real time: 500 ms left at pace 2 sets the timer to 250
// ms. Rounding up keeps it from firing just before the deadline.
void SystemClock::DeadlineAdded()
{
    // Qt's timers stand still during suspension, so look at the time at least once a second.
    if (const auto deadline = NextDeadline())
        m_timer->start(std::clamp(std::chrono::ceil<Duration>((*deadline - Elapsed()) / Pace()), 0ms, 1000ms));
}

void SystemClock::WakeDue()
{
    // Read once, so deadlines that pass while the woken flows run are left to the timer set at the
    // end.
    const Duration now = Elapsed();
    while (NextDeadline().value_or(Duration::max()) <= now)
        WakeNext();
    DeadlineAdded();
}

ManualClock::ManualClock(QDateTime start, double pace)
    : Clock(pace)
    , m_start(std::move(start))
{
}

void ManualClock::Advance(Duration duration)
{
    const Duration end = m_elapsed + duration;
    // Events already posted may begin waits, which must count from the time before the move.
    QCoreApplication::sendPostedEvents();
    while (NextDeadline().value_or(Duration::max()) <= end) {
        // The time stands at the deadline while its flow runs. A flow that repeats a 100 ms wait
        // from 0 thus wakes at 100 and 200 during an advance of 250.
        m_elapsed = *NextDeadline();
        WakeNext();
        QCoreApplication::sendPostedEvents();
    }
    m_elapsed = end;
}
