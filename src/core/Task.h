#pragma once

#include "core/Flow.h"

#include <exception>
#include <optional>
#include <utility>

template <class T>
class Task;

namespace Detail {

struct PromiseBase
{
    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        void await_resume() const noexcept {}

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> self) const noexcept
        {
            const PromiseBase& promise = self.promise();
            if (promise.awaiter && !promise.flow->IsDropped())
                promise.awaiter.resume();
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    Flow* flow = nullptr;
    /// Set only once the task has really suspended. One that ends at once returns to its caller instead of
    /// resuming it, which keeps the stack flat in unoptimised builds too.
    std::coroutine_handle<> awaiter;
    std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase
{
    Task<T> get_return_object();
    void return_value(T result) { value = std::move(result); }

    std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase
{
    Task<void> get_return_object();
    void return_void() const {}
};

} // namespace Detail

/// A coroutine that does nothing until it is awaited, or started by a Scope. An exception reaches the awaiter.
///
/// Take parameters by value: the caller's may be gone after the first wait.
template <class T = void>
class [[nodiscard]] Task
{
public:
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle)
        : m_handle(handle)
    {
    }

    Task(Task&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }

    Task& operator=(Task&& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }

    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    struct Awaiter
    {
        bool await_ready() const noexcept { return false; }

        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> awaiter)
        {
            Detail::Flow* flow = awaiter.promise().flow;
            if (flow->IsDropped())
                return true;

            task.promise().flow = flow;
            task.resume();
            if (task.done())
                return flow->IsDropped();

            task.promise().awaiter = awaiter;
            return true;
        }

        T await_resume()
        {
            promise_type& promise = task.promise();
            if (promise.error)
                std::rethrow_exception(promise.error);
            if constexpr (!std::is_void_v<T>)
                return std::move(*promise.value);
        }

        Handle task;
    };

    Awaiter operator co_await() const { return {m_handle}; }

private:
    friend class Scope;

    Handle m_handle;
};

template <class T>
Task<T> Detail::Promise<T>::get_return_object()
{
    return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> Detail::Promise<void>::get_return_object()
{
    return Task<void>(Task<void>::Handle::from_promise(*this));
}
