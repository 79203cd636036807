/*
 * Checks how long a sound card may be left alone between frames of 20 ms. Moved tells the cadence
 * when a frame went through, and Until gives the time to the next or the polling interval when
 * none can be foreseen. The time points are made up, so nothing waits.
 */
#include "voice/audio/FrameCadence.h"
#include "support/Testing.h"

using namespace Voice;
using namespace std::chrono_literals;

namespace {

struct Case
{
    const char* what;
    /// When frames moved, from the first.
    std::vector<std::chrono::milliseconds> moves;
    /// How long the card may then be left alone, asked at the last move.
    std::chrono::milliseconds until;
};

} // namespace

TEST(FrameCadence, SleepsUntilTheNextFrameAndKeepsTheCardsBeat)
{
    const std::vector<Case> cases = {
        {"a frame later", {0ms}, 20ms},
        {"woken late, the beat holds", {0ms, 21ms}, 19ms},
        {"late wake-ups do not add up", {0ms, 21ms, 41ms, 61ms, 81ms}, 19ms},
        {"found only by polling, the beat follows", {0ms, 25ms}, 20ms},
        {"found early, the beat follows", {0ms, 10ms}, 20ms},
    };
    const FrameCadence::Clock::time_point origin{};
    for (const Case& c : cases) {
        FrameCadence cadence;
        // A frame at 21 ms is taken as the beat of 20 woken late, so the next is due at 40, in 19
        // ms. One at 25 ms is too far off and becomes the new beat, with the next at 45.
        for (const auto move : c.moves)
            cadence.Moved(origin + move);
        EXPECT_EQ(cadence.Until(origin + c.moves.back()), c.until) << c.what;
    }
}

TEST(FrameCadence, PollsACardThatIsLateOrHasNotBegun)
{
    const FrameCadence::Clock::time_point origin{};
    FrameCadence cadence;
    EXPECT_EQ(cadence.Until(origin), FrameCadence::kPoll);
    cadence.Moved(origin);
    EXPECT_EQ(cadence.Until(origin + 15ms), 5ms);
    EXPECT_EQ(cadence.Until(origin + 20ms), FrameCadence::kPoll);
    EXPECT_EQ(cadence.Until(origin + 27ms), FrameCadence::kPoll);
    // Without this, the frame at 0 would still promise 19 ms.
    cadence.Forget();
    EXPECT_EQ(cadence.Until(origin + 1ms), FrameCadence::kPoll);
}
