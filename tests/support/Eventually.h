#pragma once

#include "core/Scope.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>
#include <optional>

/// Runs the event loop until `holds` is true, for what comes over a real socket or from another process.
/// The deadline only keeps a failing test from hanging.
[[nodiscard]] inline bool Eventually(const std::function<bool()>& holds)
{
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    QTimer wakeUp;
    wakeUp.start(std::chrono::milliseconds(50));
    while (!holds()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

/// Starts a task and keeps its result. Destroying it drops the task.
template <typename T>
class Pending
{
public:
    explicit Pending(Task<T> task) { m_scope.Start(Keep(std::move(task))); }

    bool IsDone() const { return m_result.has_value(); }

    /// Runs the event loop until the task has ended.
    T Result()
    {
        if (!Eventually([this] { return IsDone(); }))
            throw std::runtime_error("The task never ended");
        return *m_result;
    }

private:
    Task<> Keep(Task<T> task) { m_result = co_await task; }

    std::optional<T> m_result;
    Scope m_scope;
};
