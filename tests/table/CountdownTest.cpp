/*
 * Runs turn countdowns and fixed bars on a clock that the tests move by hand, and reads back the
 * timer's fill, seconds and pulse. A countdown is started as a flow on the table, takes its token
 * from the shared cancel source and leaves its outcome in an optional, which stays empty while it
 * runs. Server time arrives as events and has to come before the start, since a running countdown
 * keeps the time it began with.
 */
#include "table/steps/Countdown.h"

#include "core/Dates.h"
#include "support/TableFixture.h"

namespace {

class CountdownTest : public TableFixture
{
protected:
    CountdownTest() { Watch(); }

    void Start(const Classes::TurnTimeData& time, Pulse pulse = Pulse::On)
    {
        end.reset();
        Table().flows.Start([this, time, pulse]() -> Task<> {
            const CancelToken token = cancel.Token();
            const TickHook onTick = [this](double fill) { lastFill = fill; };
            end = co_await Countdown(Table(), time, token, pulse, onTick);
        });
    }

    const HeadTimer& Timer() const { return Table().timer; }

    CancelSource cancel;
    std::optional<TurnEnd> end;
    // No real fill is negative, so a later zero proves that the hook ran.
    double lastFill = -1;
};

TEST_F(CountdownTest, RunsOnTheServersClockAsItWasAtTheStart)
{
    const QDateTime serverNow = clock.Now().addSecs(90);
    Event("SyncServerTime", Dates::Format(serverNow));
    Event("SyncServerTime", "soon");
    // Begun 30 s ago and 60 s long, so 30 s remain and the fill is 30 / 60 = 0.5.
    Start(TurnFrom(serverNow.addSecs(-30), 60s));
    EXPECT_DOUBLE_EQ(Timer().Fill(), 0.5);

    Event("SyncServerTime", Dates::Format(serverNow.addSecs(600)));
    // 30 - 18 leaves 12 without a pulse. At 11.9 the seconds round down to 11 and the pulse
    // begins.
    clock.Advance(18s);
    EXPECT_EQ(Timer().Seconds(), 12);
    EXPECT_FALSE(Timer().IsPulsing());
    clock.Advance(100ms);
    EXPECT_EQ(Timer().Seconds(), 11);
    EXPECT_TRUE(Timer().IsPulsing());

    clock.Advance(11900ms);
    EXPECT_EQ(end, TurnEnd::RanOut);
    EXPECT_EQ(lastFill, 0);
    EXPECT_FALSE(Timer().IsRunning() || Timer().IsPulsing());
    EXPECT_EQ(BoardText(), "");
}

TEST_F(CountdownTest, ADeadlineIsReadOnTheSyncedClockWhateverZoneItNames)
{
    Event("SyncServerTime", "3/21/2026 9:00:00 AM");
    for (const QString& zone : {u""_s, u"Z"_s, u"+03:30"_s, u"-08:00"_s}) {
        SCOPED_TRACE(zone.toStdString());
        // Each deadline reads 9:00:30 against a server time of 9:00:00. If the offset were
        // applied, the last two zones would miss the 30 s by hours.
        Event("NightPhase", uR"({"EndTime":"2026-03-21T09:00:30%1","Duration":60})"_s.arg(zone));
        EXPECT_EQ(Timer().Seconds(), 30);
    }
}

TEST_F(CountdownTest, OddTimesStillEndAtTheDeadline)
{
    // The deadline passed 10 s ago, so the flow ends inside Start, before the clock moves.
    Start(TurnFrom(clock.Now().addSecs(-40), 30s));
    EXPECT_EQ(end, TurnEnd::RanOut);

    Classes::TurnTimeData time = Turn(5s);
    // With no length there is no fill to show, yet the deadline 5 s ahead still decides the end.
    time.Duration = 0;
    Start(time, Pulse::Off);
    clock.Advance(4s);
    EXPECT_TRUE(Timer().IsRunning());
    EXPECT_EQ(Timer().Fill(), 0);
    EXPECT_FALSE(Timer().IsPulsing());
    clock.Advance(1s);
    EXPECT_EQ(end, TurnEnd::RanOut);

    // Years ahead: the longest that the clock can show, not the most that an int holds.
    Start(TurnFrom(clock.Now(), std::chrono::seconds(20LL * 365 * 24 * 3600)));
    EXPECT_EQ(Timer().Seconds(), 999);
    cancel.Cancel();
}

TEST_F(CountdownTest, ANewCountdownReplacesALooseOne)
{
    // Due at 10 s, which is one second into the countdown started at 9 s. If it lived on, its end
    // would disturb the timer that reads 55 below.
    SetupTimer(Table(), Turn(10s));
    clock.Advance(9s);
    EXPECT_FALSE(Timer().IsPulsing());

    Table().board.WritingOnBoard(u"نوبت"_s);
    Start(Turn(60s));
    clock.Advance(5s);
    EXPECT_EQ(Timer().Seconds(), 55);
    EXPECT_EQ(BoardText(), u"نوبت"_s);

    cancel.Cancel();
    EXPECT_EQ(end, TurnEnd::Interrupted);
    EXPECT_FALSE(Timer().IsRunning());
}

TEST_F(CountdownTest, AFixedBarDrainsFromWhereItStandsAndCountsTheSecondsToItsOwnEnd)
{
    std::optional<TurnEnd> barEnd;
    const auto run = [&](TimerBar bar) {
        barEnd.reset();
        Table().flows.Start([this, &barEnd, bar]() -> Task<> {
            const CancelToken token = cancel.Token();
            barEnd = co_await RunBar(Table(), bar, token);
        });
    };

    Table().board.WritingOnBoard(u"کلمه"_s);
    // Drains over 10 s, pulses from 4 s and ends at 6 s. At 3.9 s the fill is 1 - 0.39 = 0.61, and
    // the 2.1 s left show as 2.
    run(FixedBar(10s, 4s, 6s));
    EXPECT_EQ(Timer().Seconds(), 6);
    clock.Advance(3900ms);
    EXPECT_NEAR(Timer().Fill(), 0.61, 0.01);
    EXPECT_EQ(Timer().Seconds(), 2);
    EXPECT_FALSE(Timer().IsPulsing());
    clock.Advance(200ms);
    EXPECT_TRUE(Timer().IsPulsing());
    clock.Advance(1900ms);
    EXPECT_EQ(barEnd, TurnEnd::RanOut);
    EXPECT_FALSE(Timer().IsRunning());
    EXPECT_EQ(BoardText(), "کلمه");

    // Half drained, then a bar that goes on from there and stays empty at its end.
    run(FixedBar(10s, 10s, 10s));
    clock.Advance(5s);
    cancel.Cancel();
    EXPECT_EQ(barEnd, TurnEnd::Interrupted);
    // A cancelled source stays cancelled, so the next bar needs a fresh one to run at all.
    cancel = CancelSource();
    Table().timer.Show(0.5, 5, false);
    TimerBar rest = FixedBar(1s, 500ms, 1s);
    rest.fromCurrentFill = true;
    rest.staysAtEnd = true;
    run(rest);
    EXPECT_DOUBLE_EQ(Timer().Fill(), 0.5);
    clock.Advance(500ms);
    EXPECT_DOUBLE_EQ(Timer().Fill(), 0.25);
    clock.Advance(500ms);
    EXPECT_EQ(barEnd, TurnEnd::RanOut);
    EXPECT_TRUE(Timer().IsRunning() && Timer().IsPulsing());
    EXPECT_EQ(Timer().Fill(), 0);
}

} // namespace
