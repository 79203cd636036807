#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

#include <QCoreApplication>
#include <QObject>
#include <QScopeGuard>
#include <QThreadPool>

#include <variant>
#include <vector>

namespace Detail {

/// Waits for one event, or for a cancel. Gives true for the event.
class [[nodiscard]] EventWait : private Suspension
{
public:
    using Wake = std::function<void()>;
    /// Arranges for `wake` to be called later; destroying what it returns takes that back.
    using Subscribe = std::function<std::shared_ptr<void>(Wake wake)>;

    EventWait(Subscribe subscribe, CancelToken token);

    bool await_ready() const { return m_token.IsCancelled(); }
    bool await_resume() const { return m_happened; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        if (Attach(handle))
            Arm();
    }

private:
    void Arm();
    void Finish(bool happened);

    Subscribe m_subscribe;
    CancelToken m_token;
    std::shared_ptr<void> m_event;
    CancelSubscription m_cancel;
    bool m_happened = false;
};

std::shared_ptr<void> OwnConnection(QMetaObject::Connection connection);

} // namespace Detail

/// Waits for the signal's next emission, and goes on from inside it. False when cancelled first.
template <class Sender, class Signal>
Task<bool> NextSignal(const Sender* sender, Signal signal, CancelToken token = {})
{
    Detail::EventWait wait(
        [=](Detail::EventWait::Wake wake) {
            return Detail::OwnConnection(QObject::connect(sender, signal, std::move(wake)));
        },
        token);
    co_return co_await wait;
}

/// Waits until `holds` is true, asking now and after each emission of the signal. False when cancelled first.
///
/// Name the predicate first: GCC 12 destroys a lambda written inside a co_await expression twice.
template <class Sender, class Signal, class Predicate>
Task<bool> Until(const Sender* sender, Signal signal, Predicate holds, CancelToken token = {})
{
    while (!holds()) {
        const bool emitted = co_await NextSignal(sender, signal, token);
        if (!emitted)
            co_return false;
    }
    co_return true;
}

/// Waits for the cancel itself.
Task<> Cancelled(CancelToken token);

/// Runs the tasks side by side until all have ended, then rethrows the first failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Rest>
Task<> WhenAll(Task<> first, Rest... rest)
{
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAll(std::move(tasks));
}

/// A value that arrives once, for any number of waiters. Copies share it.
template <class T = std::monostate>
class Completion
{
public:
    bool IsSet() const { return m_state->value.has_value(); }

    /// The first call wins. Waiters run on before it returns.
    void Set(T value = {}) const
    {
        if (IsSet())
            return;
        m_state->value = std::move(value);
        m_state->arrival.Cancel();
    }

    /// The value, or nothing when cancelled first.
    Task<std::optional<T>> Wait(CancelToken token = {}) const { return WaitFor(m_state, std::move(token)); }

private:
    struct State
    {
        std::optional<T> value;
        CancelSource arrival;
    };

    static Task<std::optional<T>> WaitFor(std::shared_ptr<State> state, CancelToken token)
    {
        if (!state->value) {
            Detail::EventWait wait(
                [&](Detail::EventWait::Wake wake) { return state->arrival.Token().OnCancel(std::move(wake)); }, token);
            co_await wait;
        }
        co_return state->value;
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// Runs `work` on a pool thread and goes on with its result on the application's thread, by way of its event loop, so
/// that the window keeps drawing meanwhile. A flow dropped in between lets the work end unseen.
///
/// Name the work first: GCC 12 destroys a lambda written inside a co_await expression twice.
template <class T>
Task<T> OffThread(std::function<T()> work)
{
    Completion<T> done;
    QThreadPool::globalInstance()->start([done, work]() mutable {
        T result = work();
        // The completion goes with the call, so that it is only ever touched on the application's thread. Past the
        // application's end nothing waits any more.
        QCoreApplication* const application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [done = std::move(done), result = std::move(result)]() mutable { done.Set(std::move(result)); },
            Qt::QueuedConnection);
    });
    std::optional<T> result = co_await done.Wait();
    co_return std::move(*result);
}
