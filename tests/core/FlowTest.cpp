/*
 * Checks the coroutine tools: waits on a clock, cancel tokens, scopes that own running flows,
 * completions and locks. Most tests start flows in the fixture's scope, move the manual clock by
 * hand and compare the log, whose order shows when each flow was resumed or destroyed. Only the
 * last test runs a real event loop.
 */
#include "core/Await.h"
#include "core/Clock.h"
#include "core/Lock.h"
#include "support/Testing.h"

#include <QEventLoop>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Flows : testing::Test
{
    // The name and token are taken by value, because the frame outlives the call that started it
    // and a reference could dangle after the first wait.
    Task<> Step(QString name, Clock::Duration duration, CancelToken token = {})
    {
        // Runs when the frame goes, however that happens. A log with "ended" but neither "ran out"
        // nor "cancelled" therefore shows a flow that was dropped while waiting.
        const auto endStep = qScopeGuard([&] { log << name + u" ended"_s; });
        const bool ranOut = co_await clock.Wait(duration, token);
        log << name + (ranOut ? u" ran out"_s : u" cancelled"_s);
    }

    Task<> Fail(Clock::Duration delay)
    {
        co_await clock.Wait(delay);
        throw std::runtime_error("failed");
    }

    QStringList log;
    ManualClock clock;
    Scope scope;
};

TEST_F(Flows, WaitsEndAtTheirOwnMomentsAndInOrder)
{
    QList<qint64> ticks;
    clock.Every(scope, 400ms, [&] { ticks << clock.Elapsed().count(); });
    scope.Start(Step("late", 1s));
    scope.Start(Step("first", 500ms));
    scope.Start(Step("second", 500ms));

    // One millisecond short of "late", and before the third tick at 1200. The two steps due at 500
    // ms run in the order they were started.
    clock.Advance(999ms);
    EXPECT_THAT(log, ElementsAre("first ran out", "first ended", "second ran out", "second ended"));
    EXPECT_THAT(ticks, ElementsAre(400, 800));
}

TEST_F(Flows, ACancelIsSeenOnlyByTheWaitsThatAskForIt)
{
    CancelSource source;
    scope.Start(Step("asks", 1s, source.Token()));
    scope.Start(Step("deaf", 1s));
    const CancelToken spent = source.Token();
    // Renew cancels the tokens given out so far and returns one that is not cancelled. A wait that
    // starts with the spent token ends at once, without any move of the clock.
    const CancelToken fresh = source.Renew();
    scope.Start(Step("too late", 1s, spent));

    EXPECT_THAT(log, ElementsAre("asks cancelled", "asks ended", "too late cancelled", "too late ended"));
    EXPECT_FALSE(fresh.IsCancelled());
    clock.Advance(1s);
    // The four lines above, plus "deaf ran out" and "deaf ended".
    EXPECT_EQ(log.size(), 6);
    EXPECT_FALSE(scope.IsBusy());
}

TEST_F(Flows, ClearingDropsNestedFlowsWithoutResumingAny)
{
    CancelSource source;
    scope.Start(Step("waiter", 1s, source.Token()));
    scope.Start([&]() -> Task<> {
        // Clearing destroys this flow first, and its guard then cancels the token that "waiter"
        // still waits on. That must not resume "waiter" in the middle of the clearing, or "waiter
        // cancelled" would be in the log.
        const auto cancelOnExit = qScopeGuard([&] { source.Cancel(); });
        co_await WhenAll(Step("a", 1s), Step("b", 2s));
        log << "after";
    });

    scope.Clear();
    clock.Advance(5s);
    EXPECT_THAT(log, ElementsAre("b ended", "a ended", "waiter ended"));
}

TEST_F(Flows, AFlowThatDestroysItsOwnScopeStopsAtItsNextWait)
{
    auto own = std::make_unique<Scope>();
    // Kept in a variable because a coroutine lambda reads its captures through the closure object,
    // which has to outlive the suspended frame.
    const auto leave = [&]() -> Task<> {
        co_await clock.Wait(1s);
        // Destroys the scope that owns the running flow. The code up to the end of this task still
        // runs, but the caller that awaits it is not resumed.
        own.reset();
        log << "left";
    };
    own->Start([&]() -> Task<> {
        co_await leave();
        log << "resumed";
    });

    clock.Advance(5s);
    EXPECT_THAT(log, ElementsAre("left"));
}

TEST_F(Flows, AFailureReachesTheAwaiterAfterItsSiblingsHaveEnded)
{
    scope.Start([&]() -> Task<> {
        try {
            // The failure comes at 1 s, yet the catch block runs only at 2 s, when the sibling is
            // done.
            co_await WhenAll(Fail(1s), Step("sibling", 2s));
        } catch (const std::runtime_error& error) {
            log << error.what();
        }
        // This failure has no handler in the flow. It must not come out of Advance, and the scope
        // must still count the flow as finished.
        co_await Fail(0s);
    });

    clock.Advance(2s);
    EXPECT_THAT(log, ElementsAre("sibling ran out", "sibling ended", "failed"));
    EXPECT_FALSE(scope.IsBusy());
}

TEST_F(Flows, TasksThatEndAtOnceDoNotGrowTheStack)
{
    int sum = 0;
    const auto one = []() -> Task<int> { co_return 1; };
    scope.Start([&]() -> Task<> {
        // If each finished task resumed its awaiter through a nested call, the stack would deepen
        // with every round and overflow long before the end.
        for (int i = 0; i < 200'000; ++i)
            sum += co_await one();
    });
    EXPECT_EQ(sum, 200'000);
}

TEST_F(Flows, ACompletionKeepsItsFirstValueForEarlyAndLateWaiters)
{
    const Completion<QString> answer;
    CancelSource impatience;
    const auto wait = [&](CancelToken token) -> Task<> {
        // A cancelled wait yields an empty optional, logged as "nothing"; the completion itself
        // stays open for the other waiter.
        const auto value = co_await answer.Wait(token);
        log << value.value_or("nothing");
    };
    scope.Start(wait({}));
    scope.Start(wait(impatience.Token()));

    impatience.Cancel();
    answer.Set("first");
    answer.Set("second");
    scope.Start(wait({}));
    EXPECT_THAT(log, ElementsAre("nothing", "first", "first"));
}

TEST_F(Flows, ALockIsFreeWhenItsLastHoldGoesAndStaleHoldsDoNotCount)
{
    Lock lock;
    Lock::Hold stale = lock.Acquire();
    // Leaves "stale" as an object whose hold no longer counts. Resetting it later must not take
    // away one of the two holds acquired after this.
    lock.ReleaseAll();
    Lock::Hold first = lock.Acquire();
    Lock::Hold second = lock.Acquire();
    const auto isFree = [&] { return !lock.IsHeld(); };
    scope.Start([&]() -> Task<> {
        co_await Until(&lock, &Lock::heldChanged, isFree);
        log << "free";
    });

    stale.reset();
    first.reset();
    EXPECT_THAT(log, IsEmpty());
    second.reset();
    EXPECT_THAT(log, ElementsAre("free"));
}

TEST_F(Flows, TheSystemClockWakesFromTheEventLoopInDeadlineOrder)
{
    SystemClock system;
    QEventLoop loop;
    const Clock::Duration start = system.Elapsed();
    const auto wakeAt = [&](QString name, Clock::Duration offset) -> Task<> {
        // An offset of 0 ms is already due, but the flow is resumed from the event loop and not
        // inside Start, so the log is still empty before exec.
        co_await system.WaitUntil(start + offset);
        log << name;
        if (log.size() == 2)
            loop.quit();
    };
    scope.Start(wakeAt("sooner", 0ms));
    scope.Start(wakeAt("later", 2ms));

    EXPECT_THAT(log, IsEmpty());
    loop.exec();
    EXPECT_THAT(log, ElementsAre("sooner", "later"));
}

} // namespace
