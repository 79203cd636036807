#include "table/steps/Countdown.h"

#include "core/Clock.h"
#include "table/TableContext.h"

#include <QScopeGuard>

namespace {

constexpr auto kTick = 20ms;
constexpr double kPulseBelow = 0.2;

Task<TurnEnd> Tick(TableContext& table, Classes::TurnTimeData time, CancelToken token, Pulse pulse, TickHook onTick)
{
    // The deadline is on the same clock face as the server's time, which names no zone.
    time.EndTime.setTimeSpec(Qt::LocalTime);
    // The server's clock is read once, so a later sync does not move a running countdown.
    const auto end = table.clock.Elapsed() + std::chrono::milliseconds(table.CurrentTime().msecsTo(time.EndTime));

    while (!token.IsCancelled()) {
        const auto left = std::max(end - table.clock.Elapsed(), 0ms);
        const double seconds = std::chrono::duration<double>(left).count();
        const double fill = time.Duration > 0 ? std::min(seconds / time.Duration, 1.0) : 0.0;
        table.timer.Show(fill, int(std::min(seconds, double(INT_MAX))), pulse == Pulse::On && fill < kPulseBelow);
        if (onTick)
            onTick(fill);
        if (left == 0ms)
            co_return TurnEnd::RanOut;
        co_await table.clock.Wait(std::min(left, kTick), token);
    }
    co_return TurnEnd::Interrupted;
}

} // namespace

Task<TurnEnd> Countdown(TableContext& table, Classes::TurnTimeData time, CancelToken token, Pulse pulse,
                        TickHook onTick)
{
    table.looseCountdown.Clear();
    const auto reset = qScopeGuard([&table] { table.ClearBoardAndTimer(); });
    co_return co_await Tick(table, time, token, pulse, onTick);
}

void SetupTimer(TableContext& table, const Classes::TurnTimeData& time)
{
    // No end step here: whoever drops this countdown may have written the board already.
    table.looseCountdown.Restart([&table, time]() -> Task<> {
        const CancelToken never;
        const TickHook none;
        co_await Tick(table, time, never, Pulse::Off, none);
        table.ClearBoardAndTimer();
    });
}

Task<TurnEnd> RunBar(TableContext& table, TimerBar bar, CancelToken token)
{
    table.looseCountdown.Clear();
    HeadTimer& timer = table.timer;
    const double from = bar.fromCurrentFill && timer.IsRunning() ? timer.Fill() : 1.0;
    const auto start = table.clock.Elapsed();
    bool hasRunOut = false;
    const auto hide = qScopeGuard([&] {
        if (!(hasRunOut && bar.staysAtEnd))
            timer.Reset();
    });

    while (!token.IsCancelled()) {
        const auto gone = table.clock.Elapsed() - start;
        const double drained = bar.drain > 0ms ? std::min(double(gone.count()) / double(bar.drain.count()), 1.0) : 1.0;
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(std::max(bar.end - gone, 0ms));
        timer.Show(from * (1 - drained), int(left.count()), gone >= bar.pulseAfter);
        if (gone >= bar.end) {
            hasRunOut = true;
            co_return TurnEnd::RanOut;
        }
        co_await table.clock.Wait(std::min<std::chrono::milliseconds>(bar.end - gone, kTick), token);
    }
    co_return TurnEnd::Interrupted;
}
