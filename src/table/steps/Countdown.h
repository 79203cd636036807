#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "wire/records/Table.h"

#include <functional>

class TableContext;

enum class TurnEnd { RanOut, Interrupted };
enum class Pulse { Off, On };

/// Called at every tick with the share of the turn that is left.
using TickHook = std::function<void(double fill)>;

/// Counts the head timer down to the server's deadline, pulsing in the last fifth. However it ends,
/// the timer is hidden and the board emptied.
///
/// Put `onTick` into a named TickHook before the co_await: GCC 12 frees a temporary lambda twice.
Task<TurnEnd> Countdown(TableContext& table, Classes::TurnTimeData time, CancelToken token, Pulse pulse = Pulse::On,
                        TickHook onTick = {});

/// A countdown without pulse that runs on across turns, until it runs out, another one starts or
/// the head timer is reset.
void SetupTimer(TableContext& table, const Classes::TurnTimeData& time);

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
TimerBar FixedBar(std::chrono::milliseconds drain, std::chrono::milliseconds pulseAfter, std::chrono::milliseconds end);

/// Runs the bar; however it ends, the bar is hidden unless `staysAtEnd` and it ran out. The board is left alone.
Task<TurnEnd> RunBar(TableContext& table, TimerBar bar, CancelToken token);
