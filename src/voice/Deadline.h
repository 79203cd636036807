#pragma once

#include "core/Clock.h"

namespace Voice {

/// A token that is cancelled when the time is up, or together with `parent`.
class Deadline
{
public:
    Deadline(Clock& clock, Clock::Duration duration, const CancelToken& parent = {})
    {
        auto cancel = [source = m_source]() mutable { source.Cancel(); };
        m_parent = parent.OnCancel(cancel);
        clock.After(m_timer, duration, cancel);
        if (parent.IsCancelled())
            cancel();
    }

    CancelToken Token() const { return m_source.Token(); }

private:
    CancelSource m_source;
    CancelSubscription m_parent;
    Scope m_timer;
};

} // namespace Voice
