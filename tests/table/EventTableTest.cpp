/*
 * Drives the event table with named test events and checks in what order handlers start, end and
 * overlap. The constructor adds rows for several dispatch modes, and their handlers write to a
 * shared log: a+ when one begins, a- when its frame is left, and the bare item for those that
 * finish at once. Feed turns a short text into an encrypted message and hands it to the table, and
 * the manual clock then lets the waits expire. The tests compare the log at chosen moments, under
 * both ways of pacing the hand-overs.
 */
#include "table/events/EventTable.h"

#include "core/Clock.h"
#include "support/TableEvents.h"
#include "support/Testing.h"

#include <QScopeGuard>

using testing::ElementsAre;

namespace {

/// The event table alone, with handlers that write down what happens to them.
class EventTableTest : public testing::Test
{
protected:
    EventTableTest()
    {
        // Ends on a cancel, but takes a second to wind down.
        events.On(u"Slow"_s, Dispatch::Turn, [this](TableEvent event, CancelToken token) -> Task<> {
            // The guard needs a name: without one it would be destroyed at the end of this
            // statement and log the end mark straight away.
            const auto end = Begin(event);
            // A cancel makes this wait return rather than throw, so the code goes on to the next
            // one. That one takes no token and costs its full second.
            co_await clock.Wait(10s, token);
            co_await clock.Wait(1s);
        });
        events.On(u"Prompt"_s, Dispatch::Turn, [this](TableEvent event, CancelToken token) -> Task<> {
            const auto end = Begin(event);
            co_await clock.Wait(10s, token);
        });
        events.On(u"Failing"_s, Dispatch::Turn, [this](TableEvent event, CancelToken token) -> Task<> {
            const auto end = Begin(event);
            co_await clock.Wait(10s, token);
            // The event has no item 9, so this throws once the wait is over or cancelled, well
            // after the begin mark.
            event.Number(9);
        });
        // Takes no token, so a later turn cannot shorten its 5 s.
        events.On(u"After"_s, Dispatch::AfterTurn, [this](TableEvent event) -> Task<> {
            const auto end = Begin(event);
            co_await clock.Wait(5s);
        });
        events.On(u"Beside"_s, Dispatch::Beside, [this](const TableEvent& event) { log << event.Text(1); });
        events.On(u"Skip"_s, Dispatch::BesideThenEndTurn, [this](const TableEvent& event) { log << event.Text(1); });
        // The test feeds an item that is no number, so the read throws, and the turn has to be
        // ended all the same.
        events.On(u"Broken"_s, Dispatch::BesideThenEndTurn, [](const TableEvent& event) { event.Number(1); });
    }

    /// "Slow:a" is the event "Slow" with the item "a".
    void Feed(const QString& nameAndItem)
    {
        // The name itself becomes item 0, which is why the handlers read their own item at 1.
        QJsonArray arguments;
        for (const QString& item : nameAndItem.split(u':'))
            arguments.append(m_keys.Encrypt(item, Utility::Sm::GameRoom));
        events.Handle(TableEvent(Message(u"GameMapsCtr"_s, arguments, m_keys)));
    }

protected:
    // Logs the begin mark and returns a guard that logs the end mark when the handler's frame is
    // left, by finishing or by throwing. The label is copied into the guard, which then needs the
    // event no more. An event without an item fails at the first line, before anything is logged.
    QScopeGuard<std::function<void()>> Begin(const TableEvent& event)
    {
        const QString label = event.Text(1);
        log << label + u'+';
        return QScopeGuard<std::function<void()>>([this, label] { log << label + u'-'; });
    }

    const KeySets m_keys = RoomKeys();

protected:
    ManualClock clock;
    QStringList log;
    // Declared after the clock and the log, hence destroyed before them: a frame that goes down
    // with the table can still write its end mark.
    EventTable events;
};

TEST_F(EventTableTest, ModesOrderOverlappingAndFailingTurns)
{
    struct Case
    {
        const char* what;
        /// All arrive at one moment.
        QString arriving;
        QString atOnce;
        QString afterThreeSeconds;
    };
    // Take the four queued turns: a winds down until 1 s, b starts then with others already
    // waiting and winds down until 2 s, and c and d follow in that same moment. At three seconds d
    // is still running, without an end mark.
    const Case cases[] = {
        {"a prompt hand-over", u"Prompt:a Prompt:b"_s, u"a+ a- b+"_s, u"a+ a- b+"_s},
        {"waiting for a slow end", u"Slow:a Prompt:b"_s, u"a+"_s, u"a+ a- b+"_s},
        {"queued turns all run, one at a time", u"Slow:a Slow:b Prompt:c Prompt:d"_s, u"a+"_s,
         u"a+ a- b+ b- c+ c- d+"_s},
        {"beside does not wait", u"Slow:a Prompt:b Beside:c"_s, u"a+ c"_s, u"a+ c a- b+"_s},
        {"beside does not cancel", u"Prompt:a Beside:b"_s, u"a+ b"_s, u"a+ b"_s},
        {"after the turn is no turn", u"Slow:a After:b Prompt:c"_s, u"a+"_s, u"a+ a- b+ c+"_s},
        {"beside, then the end", u"Prompt:a Skip:b"_s, u"a+ b a-"_s, u"a+ b a-"_s},
        {"no turn to end", u"Skip:a Prompt:b"_s, u"a b+"_s, u"a b+"_s},
        {"a failing turn hands over", u"Failing:a Prompt:b"_s, u"a+ a- b+"_s, u"a+ a- b+"_s},
        {"a turn that fails at once", u"Slow:a Prompt Prompt:c"_s, u"a+"_s, u"a+ a- c+"_s},
        {"a failing skip still ends the turn", u"Prompt:a Broken:x"_s, u"a+ a-"_s, u"a+ a-"_s},
        {"unknown names", u"Prompt:a prompt:b Nothing:c"_s, u"a+"_s, u"a+"_s},
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        for (const QString& event : test.arriving.split(u' '))
            Feed(event);
        // The log is kept between the two checks, so the second text begins with the first.
        EXPECT_EQ(log.join(u' '), test.atOnce);
        clock.Advance(3s);
        EXPECT_EQ(log.join(u' '), test.afterThreeSeconds);

        // Outlasts the waits of the last turn, so that the next case starts with none running.
        clock.Advance(1min);
        EXPECT_FALSE(events.IsTurnRunning());
        log.clear();
    }
}

TEST_F(EventTableTest, HooksStandAroundTheHandOver)
{
    EventHooks hooks;
    hooks.gate = [](const TableEvent& event) { return event.Flag(1); };
    hooks.before = [this] { log << u"before"_s; };
    hooks.onInterrupt = [this] { log << u"interrupt"_s; };
    hooks.afterHandOver = [this] { log << u"after"_s; };
    events.On(
        u"Hooked"_s, Dispatch::Turn, [this] { log << u"run"_s; }, hooks);

    Feed(u"Hooked:True"_s);
    // No turn was running, so the interrupt hook stays out. The exchange also empties the log for
    // the next step.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("before", "after", "run"));

    Feed(u"Slow:a"_s);
    // The gate says no, so a is not cancelled: its end mark, which would come after one second, is
    // still missing after two.
    Feed(u"Hooked:False"_s);
    clock.Advance(2s);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("a+"));

    // The first two hooks run on arrival. Then a takes its second to wind down, and the last hook
    // and the handler follow.
    Feed(u"Hooked:True"_s);
    clock.Advance(2s);
    EXPECT_THAT(log, ElementsAre("before", "interrupt", "a-", "after", "run"));
}

TEST_F(EventTableTest, ARowCanBeReplacedOrOmittedWhileItRuns)
{
    // Precedence never hangs on which module was built first: a second row must say that it replaces.
    EXPECT_THROW(events.On(u"Slow"_s, Dispatch::Beside, [] {}), std::logic_error);
    EXPECT_THROW(events.Replace(u"Unknown"_s, Dispatch::Beside, [] {}), std::logic_error);

    Feed(u"Slow:a"_s);
    // The running a stays with the handler it started in and still logs its end mark. The new row
    // applies from the next such event on, here c, which ends a first and then runs.
    events.Replace(u"Slow"_s, Dispatch::AfterTurn, [this] { log << u"new"_s; });
    events.Omit(u"Beside"_s);
    Feed(u"Beside:b"_s);
    Feed(u"Slow:c"_s);
    clock.Advance(1s);

    EXPECT_THAT(log, ElementsAre("a+", "a-", "new"));
}

TEST_F(EventTableTest, AWrappedRowKeepsItsModeAndDecidesWhenTheInnerHandlerRuns)
{
    EXPECT_THROW(events.Wrap(u"Unknown"_s, {}), std::logic_error);

    events.Wrap(u"Slow"_s, [this](TableEvent event, CancelToken token, EventTable::Flow inner) -> Task<> {
        log << u"w+"_s;
        // The token has to be passed on, or a cancel would not reach the wait of the inner
        // handler.
        co_await inner(event, token);
        log << u"w-"_s;
    });
    events.Wrap(u"Beside"_s, [](TableEvent event, CancelToken token, EventTable::Flow inner) -> Task<> {
        if (event.Text(1) != u"hidden"_s)
            co_await inner(event, token);
    });

    // Still a turn: the next one cancels it, and waits for the inner handler's end step and the decoration's.
    Feed(u"Slow:a"_s);
    Feed(u"Beside:hidden"_s);
    Feed(u"Beside:b"_s);
    Feed(u"Prompt:c"_s);
    clock.Advance(2s);

    EXPECT_THAT(log, ElementsAre("w+", "a+", "b", "a-", "w-", "c+"));
}

TEST_F(EventTableTest, ATurnThatAHandlerStartsOrAbandonsHandsOverAsARowsWould)
{
    events.On(u"Starting"_s, Dispatch::BesideThenTurn, [this](TableEvent event) -> Task<TurnFlow> {
        // The label is copied into the closure, because the turn runs after this coroutine and its
        // event parameter are gone.
        TurnFlow turn = [this, label = event.Text(1)](CancelToken token) -> Task<> {
            log << label + u'+';
            const auto end = qScopeGuard([this, label] { log << label + u'-'; });
            co_await clock.Wait(10s, token);
        };
        co_return turn;
    });
    events.On(u"Ending"_s, Dispatch::Beside, [this](const TableEvent&) { events.AbandonTurn(); });

    Feed(u"Slow:a"_s);
    Feed(u"Starting:b"_s);
    // b waits for the slow end of a.
    EXPECT_THAT(log, ElementsAre("a+"));
    clock.Advance(1s);
    EXPECT_THAT(log, ElementsAre("a+", "a-", "b+"));

    // The turn of b waits with its token and has no wind-down step, so abandoning it logs the end
    // mark at once, with the clock standing still.
    Feed(u"Ending:x"_s);
    EXPECT_THAT(log, ElementsAre("a+", "a-", "b+", "b-"));
    EXPECT_FALSE(events.IsTurnRunning());
}

TEST_F(EventTableTest, FirstInFirstOutHoldsTheQueueDuringACaseAndAbandonedFlowsStillEnd)
{
    events.Follow(TablePace{.handsOverInArrivalOrder = true});
    events.On(u"Holding"_s, Dispatch::BesideThenTurn, [this](TableEvent event) -> Task<TurnFlow> {
        log << event.Text(1) + u'+';
        co_await clock.Wait(500ms);
        // Given back by the case, it becomes the running flow as a Turn row's would.
        TurnFlow turn = [this, label = event.Text(1)](CancelToken token) -> Task<> {
            const auto end = qScopeGuard([this, label] { log << label + u'-'; });
            co_await clock.Wait(10s, token);
        };
        co_return turn;
    });

    // Four events at one moment. The handler of b holds the queue for 500 ms while a still runs,
    // so c and d have not even begun.
    Feed(u"Prompt:a"_s);
    Feed(u"Holding:b"_s);
    Feed(u"Beside:c"_s);
    Feed(u"Prompt:d"_s);
    // The case holds what came after it, and the running flow goes on meanwhile.
    EXPECT_THAT(log, ElementsAre("a+", "b+"));
    EXPECT_TRUE(events.IsTurnRunning());

    clock.Advance(500ms);
    // The flow that b started abandons a, whose end step runs before anything new; d abandons b's in turn.
    EXPECT_THAT(log, ElementsAre("a+", "b+", "a-", "c", "b-", "d+"));

    // The first six entries were checked above. Here e starts as soon as d has ended, and being no
    // turn it leaves none running.
    Feed(u"After:e"_s);
    EXPECT_THAT(log.mid(6), ElementsAre("d-", "e+"));
    clock.Advance(5s);
    EXPECT_THAT(log.mid(8), ElementsAre("e-"));
    EXPECT_FALSE(events.IsTurnRunning());
}

TEST_F(EventTableTest, EachModeSaysWhenItsHandlerRunsAtEitherScheduler)
{
    // Holds a second, beside the turn.
    events.On(u"Waiting"_s, Dispatch::Beside, [this](TableEvent event) -> Task<> {
        const auto end = Begin(event);
        co_await clock.Wait(1s);
    });
    // Holds a second, then gives back a turn of ten seconds; "Idle" gives back none.
    const auto lead = [this](bool givesTurn) {
        // Copies the flag into the handler, which outlives this call.
        return [this, givesTurn](TableEvent event) -> Task<TurnFlow> {
            log << event.Text(1) + u'>';
            co_await clock.Wait(1s);
            // An empty flow means that there is no turn to start, so the running one is left
            // alone.
            if (!givesTurn)
                co_return {};
            TurnFlow turn = [this, event](CancelToken token) -> Task<> {
                const auto end = Begin(event);
                co_await clock.Wait(10s, token);
            };
            co_return turn;
        };
    };
    events.On(u"Leading"_s, Dispatch::BesideThenTurn, lead(true));
    events.On(u"Idle"_s, Dispatch::BesideThenTurn, lead(false));

    // A handler must fit its mode.
    EXPECT_THROW(events.On(u"Unfit"_s, Dispatch::BesideThenTurn, [] {}), std::logic_error);
    EXPECT_THROW(events.On(u"Unfit"_s, Dispatch::Beside, lead(true)), std::logic_error);
    EXPECT_THROW(events.Wrap(u"Leading"_s, {}), std::logic_error);

    struct Case
    {
        const char* what;
        /// All arrive at one moment.
        QString arriving;
        /// What happens when, in seconds, over the first twelve.
        QString handingOver;
        QString inArrivalOrder;
    };
    // In the second case, handing over makes b and c both wait for a and start at 1 s, so they end
    // at 6 s and 11 s. In arrival order b starts at 0 and holds c back until 5 s, and the end of c
    // at 15 s lies past the twelve seconds watched.
    const Case cases[] = {
        {"a turn awaits the one it ends, or lets it wind down beside it", u"Slow:a Prompt:b"_s,
         u"a+@0 a-@1 b+@1 b-@11"_s, u"a+@0 b+@0 a-@1 b-@10"_s},
        {"after the turn, no turn, and holding the queue in arrival order", u"Slow:a After:b Prompt:c"_s,
         u"a+@0 a-@1 b+@1 c+@1 b-@6 c-@11"_s, u"a+@0 b+@0 a-@1 b-@5 c+@5"_s},
        {"beside the turn, and holding the queue in arrival order", u"Prompt:a Waiting:w Beside:c"_s,
         u"a+@0 w+@0 c@0 w-@1 a-@10"_s, u"a+@0 w+@0 w-@1 c@1 a-@10"_s},
        {"beside, then the turn's end", u"Slow:a Skip:s Prompt:b"_s, u"a+@0 s@0 a-@1 b+@1 b-@11"_s,
         u"a+@0 s@0 b+@0 a-@1 b-@10"_s},
        {"beside, then the turn given back, ahead of later hand-overs", u"Prompt:a Leading:l Beside:c Prompt:b"_s,
         u"a+@0 l>@0 c@0 a-@1 l+@1 l-@1 b+@1 b-@11"_s, u"a+@0 l>@0 a-@1 l+@1 c@1 l-@1 b+@1 b-@11"_s},
        {"no turn given back leaves the running one", u"Prompt:a Idle:i Prompt:b"_s, u"a+@0 i>@0 a-@1 b+@1 b-@11"_s,
         u"a+@0 i>@0 a-@1 b+@1 b-@11"_s},
    };

    for (const bool inArrivalOrder : {false, true}) {
        events.Follow(TablePace{.handsOverInArrivalOrder = inArrivalOrder});
        for (const Case& test : cases) {
            SCOPED_TRACE(test.what);
            for (const QString& event : test.arriving.split(u' '))
                Feed(event);
            QStringList timeline;
            // Looks 25 times, half a second apart. The first look comes before the clock moves, so
            // what happened on arrival is stamped @0. Whole seconds print without decimals, and a
            // half would show as .5.
            for (auto at = 0ms; at <= 12s; at += 500ms) {
                if (at > 0ms)
                    clock.Advance(500ms);
                for (const QString& entry : std::as_const(log))
                    timeline << entry + u'@' + QString::number(double(at.count()) / 1000);
                log.clear();
            }
            EXPECT_EQ(timeline.join(u' '), inArrivalOrder ? test.inArrivalOrder : test.handingOver);

            // Runs the table dry before the next case, and before the pace is switched for the
            // second round.
            clock.Advance(1min);
            EXPECT_FALSE(events.IsTurnRunning());
            log.clear();
        }
    }
}

TEST_F(EventTableTest, AHandlerTakesItsPayloadDecodedAndAnEventThatDoesNotDecodeIsDropped)
{
    struct Payload
    {
        QString first;
        int second = 0;

        // Lets the table decode the event before the handler is called. An item that is no number
        // makes the read fail, and the handler is not run.
        static Payload Read(const TableEvent& event) { return {event.Text(1), event.Number(2)}; }
    };
    events.On(u"Typed"_s, Dispatch::Turn, [this](Payload payload, CancelToken token) -> Task<> {
        log << payload.first + QString::number(payload.second);
        co_await clock.Wait(10s, token);
    });
    events.On(u"TypedBeside"_s, Dispatch::Beside,
              [this](const Payload& payload) { log << payload.first + QString::number(payload.second); });

    Feed(u"Typed:a:1"_s);
    Feed(u"TypedBeside:b:2"_s);
    Feed(u"Typed:c:three"_s);
    Feed(u"Prompt:d"_s);
    clock.Advance(1s);

    // The typed turn logs no end mark, so its hand-over to d leaves no trace here. The event with
    // c is missing because "three" does not decode.
    EXPECT_THAT(log, ElementsAre("a1", "b2", "d+"));
}

TEST_F(EventTableTest, ClearingRunsTheEndStepAndStartsNothingThatWaited)
{
    Feed(u"Slow:a"_s);
    Feed(u"Prompt:b"_s);
    // At this point a is running and b is waiting for it. Clearing still lets a reach its end
    // mark, but b must not start, even with a minute to do so.
    events.Clear();
    clock.Advance(1min);

    EXPECT_THAT(log, ElementsAre("a+", "a-"));
}

} // namespace
