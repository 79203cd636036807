#pragma once

// First, because moc cannot parse <concepts> before it has seen the standard library's macros.
#include <QtGlobal>

#include <coroutine>
#include <functional>
#include <memory>

/// The machinery beneath Task and Scope. Only those who write a new awaitable need it.
namespace Detail {

/// One chain of coroutines, from the task that a scope started down to the wait it stands at.
class Flow : public std::enable_shared_from_this<Flow>
{
public:
    /// Takes ownership of `root`; `onEnd` is called when it has run to its end, unless it was dropped.
    Flow(std::coroutine_handle<> root, std::function<void(Flow*)> onEnd);
    ~Flow();

    void Start() { Resume(m_root); }
    void Resume(std::coroutine_handle<> at);

    /// Destroys the chain: at once, or at its next suspension if it is the one that is running.
    void Drop();
    /// The first half of Drop: the chain will not run again.
    void MarkDropped() { m_isDropped = true; }
    bool IsDropped() const { return m_isDropped; }

private:
    void Destroy();

    std::coroutine_handle<> m_root;
    std::function<void(Flow*)> m_onEnd;
    int m_depth = 0;
    bool m_isDropped = false;
};

/// Base of the awaitables that wait for something outside their flow.
class Suspension
{
public:
    Suspension() = default;
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

protected:
    /// Call first in await_suspend. False when the flow has been dropped: stay suspended and arm nothing.
    template <class Promise>
    bool Attach(std::coroutine_handle<Promise> handle)
    {
        m_flow = handle.promise().flow;
        m_handle = handle;
        return !m_flow->IsDropped();
    }

    /// Runs the flow on. The awaitable is gone when this returns.
    void Resume() { m_flow->Resume(m_handle); }

private:
    Flow* m_flow = nullptr;
    std::coroutine_handle<> m_handle;
};

} // namespace Detail
