#include "voice/audio/FrameCadence.h"

namespace Voice {

void FrameCadence::Moved(Clock::time_point now)
{
    // Found when it was expected: the card keeps time. Found early, or only after polling: its beat has moved.
    const bool onTime = m_next && now >= *m_next && now - *m_next < kSlack;
    m_next = onTime ? *m_next + kFrame : now + kFrame;
}

FrameCadence::Clock::duration FrameCadence::Until(Clock::time_point now) const
{
    if (!m_next || now >= *m_next)
        return kPoll;
    return *m_next - now;
}

} // namespace Voice
