#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/TablePace.h"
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

/// Runs the bar; however it ends, the bar is hidden unless `staysAtEnd` and it ran out. The board is left alone.
Task<TurnEnd> RunBar(TableContext& table, TimerBar bar, CancelToken token);
