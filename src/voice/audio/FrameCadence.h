#pragma once

#include "voice/audio/AudioFrame.h"

#include <chrono>
#include <optional>

namespace Voice {

/// When a sound card is next due to give or take a frame, from when the last ones moved, so that the voice thread
/// can sleep until then rather than poll it.
class FrameCadence
{
public:
    using Clock = std::chrono::steady_clock;

    /// How often a card that is late, or has not yet moved a frame, is asked again.
    static constexpr auto kPoll = std::chrono::milliseconds(4);

    /// A frame has just moved.
    void Moved(Clock::time_point now);
    /// How long the card may be left alone.
    Clock::duration Until(Clock::time_point now) const;
    void Forget() { m_next.reset(); }

private:
    /// A wake-up as late as this still keeps the card's beat, so that the thread's own lateness does not add up.
    static constexpr auto kSlack = std::chrono::milliseconds(2);
    static constexpr auto kFrame = std::chrono::milliseconds(kFrameMs);

    std::optional<Clock::time_point> m_next;
};

} // namespace Voice
