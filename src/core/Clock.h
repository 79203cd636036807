#pragma once

#include "core/Cancel.h"
#include "core/Literals.h"
#include "core/Scope.h"

#include <QDateTime>
#include <QObject>

/// The one source of time. Flows wait on it, never on an animation or a drawn frame.
class Clock : public QObject
{
    Q_OBJECT

public:
    using Duration = std::chrono::milliseconds;

    ~Clock() override;

    /// The local date and time.
    virtual QDateTime Now() const = 0;
    /// Time since the clock was made. It never goes back, and includes time spent suspended.
    virtual Duration Elapsed() const = 0;

    /// How much faster than real time animations should run to keep up.
    double Pace() const { return m_pace; }

    /// True when the time ran out, false when cancelled first. A wait of 0 or less still yields.
    Task<bool> Wait(Duration duration, CancelToken token = {});
    /// The same, up to a value of Elapsed().
    Task<bool> WaitUntil(Duration elapsed, CancelToken token = {});

    /// Calls `action` once, unless the scope is cleared first.
    void After(Scope& scope, Duration delay, std::function<void()> action);
    /// Calls `action` after each `interval`, until the scope is cleared.
    void Every(Scope& scope, Duration interval, std::function<void()> action);

protected:
    explicit Clock(double pace);

    /// When the earliest wait ends, as a value of Elapsed().
    std::optional<Duration> NextDeadline() const;
    /// Ends the earliest wait. Those with one deadline end in the order they began.
    void WakeNext();
    virtual void DeadlineAdded() {}

private:
    using Sleepers = std::map<std::pair<Duration, quint64>, std::function<void()>>;

    const double m_pace;
    quint64 m_nextId = 0;
    const std::shared_ptr<Sleepers> m_sleepers = std::make_shared<Sleepers>();
};

class QTimer;

/// Real time, optionally sped up.
class SystemClock final : public Clock
{
public:
    explicit SystemClock(double pace = 1);

    QDateTime Now() const override;
    Duration Elapsed() const override;

private:
    void DeadlineAdded() override;
    void WakeDue();

    const Duration m_origin;
    QTimer* const m_timer;
};

/// Time that moves only when told to.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(QDateTime start = QDateTime({2026, 3, 21}, {20, 0}), double pace = 1);

    QDateTime Now() const override { return m_start.addMSecs(m_elapsed.count()); }
    Duration Elapsed() const override { return m_elapsed; }

    /// Moves on, ending each wait at its own moment and delivering posted events in between.
    void Advance(Duration duration);

private:
    const QDateTime m_start;
    Duration m_elapsed{};
};
