#pragma once

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <optional>

/// A bar whose times the client fixes rather than the server: it drains from full, or from where it stands,
/// to empty over `drain`, pulses from `pulseAfter`, and the wait ends at `end`, to which its seconds count.
struct TimerBar
{
    std::chrono::milliseconds drain{};
    std::chrono::milliseconds pulseAfter{};
    std::chrono::milliseconds end{};
    bool fromCurrentFill = false;
    /// Leaves the bar empty and pulsing at the end, until the head timer is reset.
    bool staysAtEnd = false;
};

/// The same bar for the three waits that most turns give: the fill, until the pulse, and until the end.
constexpr TimerBar FixedBar(std::chrono::milliseconds drain, std::chrono::milliseconds pulseAfter,
                            std::chrono::milliseconds end)
{
    using std::chrono::milliseconds;
    return {.drain = std::max(drain, milliseconds::zero()),
            .pulseAfter = std::max(pulseAfter, milliseconds::zero()),
            .end = std::max(end, milliseconds::zero())};
}

/// How the turn clock pulses once a turn is nearly over.
enum class ClockPulse {
    /// The seconds turn red and swell in a sine between 1 and 1.2, about two seconds long; a reset puts them back
    /// at once.
    Swell,
    /// The clock grows to 1.2 and back, half a second each way, for as long as it pulses, and settles back to 1
    /// over half a second.
    Beat,
};

/// How a table keeps its pace. The scheduler, the shared steps, the board and the announcements read it; every table
/// keeps the defaults but the all-in-one.
struct TablePace
{
    /// Events are handled one at a time in arrival order, and a handler that waits holds the next; a new turn
    /// abandons the running one, which winds down on its own, running its end steps. Else a turn awaits the end of
    /// the one before it, and the events beside turns are handled at once.
    bool handsOverInArrivalOrder = false;
    /// A flow that awaits an announcement waits its whole length, even when a newer one cuts it.
    bool waitsWholeClips = false;
    /// The board is one line, emptied and typed anew at every write, with no strip of phase icons under it; the end
    /// of a talk leaves it standing.
    bool hasOneLineBoard = false;
    /// A turn on a bar of fixed times that runs out ends once its buttons have faded over this.
    std::chrono::milliseconds buttonFade{};
    /// None sends a vote at the tap. Else it goes this long after, on a timer of its own that the turn's end cannot
    /// take back. The button fades away at the tap either way.
    std::chrono::milliseconds voteDelay{};
    /// None sends a skip at the tap. Else it goes this long after, and no event is handled meanwhile.
    std::chrono::milliseconds skipDelay{};
    /// None opens a night role's choice with its wake-up call. Else the call is heard out first, and the choice
    /// opens this long after it.
    std::optional<std::chrono::milliseconds> choiceAfterWakeUp{};
    ClockPulse clockPulse = ClockPulse::Swell;
    /// A seat's badges shrink away easing in and out, rather than only in.
    bool badgesEaseBothWays = false;
    /// A turn's buttons spring in without fading in with the spring.
    bool turnButtonsSpringAlone = false;
};
