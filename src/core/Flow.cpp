/*
 * Runs a chain of coroutines and counts nested resumes, so that neither its end nor its
 * destruction is acted on until the outermost one has returned.
 */
#include "core/Flow.h"

#include <utility>

namespace Detail {

Flow::Flow(std::coroutine_handle<> root, std::function<void(Flow*)> onEnd)
    : m_root(root)
    , m_onEnd(std::move(onEnd))
{
}

Flow::~Flow()
{
    Destroy();
}

void Flow::Resume(std::coroutine_handle<> at)
{
    if (m_isDropped)
        return;

    // Code run from here may let go of the last other owner, and the members are still needed
    // afterwards.
    const auto keepAlive = shared_from_this();
    ++m_depth;
    at.resume();
    if (--m_depth > 0)
        return;

    if (m_isDropped)
        Destroy();
    else if (m_root.done())
        m_onEnd(this);
}

void Flow::Drop()
{
    m_isDropped = true;
    if (m_depth == 0)
        Destroy();
}

void Flow::Destroy()
{
    if (const auto root = std::exchange(m_root, {}))
        root.destroy();
}

} // namespace Detail
