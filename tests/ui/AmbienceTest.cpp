/*
 * Drives the ambience with a hand-moved clock and reads its steps, liveliness and rest at moments
 * close to the limits. Input reaches it in two ways: a mouse event sent to a watched window, and a
 * direct Stir. Time moves only through Advance, so every expectation belongs to an exact moment.
 */
#include "ui/kit/Ambience.h"
#include "support/Testing.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QWindow>

TEST(Ambience, StepsWhileThePlayerIsAboutAndComesToRestWithoutInput)
{
    ManualClock clock;
    QWindow window;
    Ambience ambience(clock);
    ambience.Watch(window);
    const QSignalSpy steps(&ambience, &Ambience::timeChanged);

    clock.Advance(Ambience::kStillAfter - 1ms);
    // The step due at kStillAfter itself is still 1 ms away, hence one fewer than the quotient.
    EXPECT_EQ(steps.count(), Ambience::kStillAfter / Ambience::kStep - 1);
    EXPECT_EQ(ambience.Liveliness(), 1);

    // The dust fades in steps, then nothing more is drawn.
    clock.Advance(Ambience::kSettling / 2 + 1ms);
    // The extra 1 ms completes kStillAfter, so this is half way through settling; the wide range
    // leaves room for a fade that moves in steps.
    EXPECT_GT(ambience.Liveliness(), 0.3);
    EXPECT_LT(ambience.Liveliness(), 0.7);
    EXPECT_FALSE(ambience.IsStill());
    clock.Advance(Ambience::kSettling);
    EXPECT_TRUE(ambience.IsStill());
    EXPECT_EQ(ambience.Liveliness(), 0);
    const qreal restedAt = ambience.Time();
    const qsizetype stepsAtRest = steps.count();
    clock.Advance(10min);
    EXPECT_EQ(steps.count(), stepsAtRest);

    // A touch wakes it, and it goes on from where it stood; the dust comes back in steps.
    QMouseEvent move(QEvent::MouseMove, {5, 5}, {5, 5}, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_FALSE(ambience.IsStill());
    clock.Advance(Ambience::kStep);
    EXPECT_DOUBLE_EQ(ambience.Time(), restedAt + 0.1);
    EXPECT_GT(ambience.Liveliness(), 0);
    EXPECT_LT(ambience.Liveliness(), 1);
    clock.Advance(Ambience::kSettling);
    EXPECT_EQ(ambience.Liveliness(), 1);
}

TEST(Ambience, InputWhileSettlingKeepsItMoving)
{
    ManualClock clock;
    Ambience ambience(clock);
    clock.Advance(Ambience::kStillAfter + Ambience::kSettling / 2);
    for (int i = 0; i < 3; ++i) {
        // Starts the idle count anew, and the wait after it ends 1 ms before settling could begin
        // again.
        ambience.Stir();
        clock.Advance(Ambience::kStillAfter - 1ms);
    }
    EXPECT_FALSE(ambience.IsStill());
    EXPECT_EQ(ambience.Liveliness(), 1);
}
