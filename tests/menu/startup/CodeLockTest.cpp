/*
 * Checks that the time of the last request lives in the store, shared by every lock on it, and
 * that a countdown reports each second once.
 */
#include "menu/shell/CodeLock.h"
#include "support/ClientFixture.h"

namespace {

using testing::ElementsAre;

class CodeLockTest : public ClientFixture
{
protected:
    CodeLock lock{clock, services.store};
};

TEST_F(CodeLockTest, TheLastRequestIsSharedAndTheCountdownReachesZero)
{
    EXPECT_FALSE(lock.SinceLast());
    lock.Remember();
    clock.Advance(30s);
    const CodeLock otherScreen(clock, services.store);
    EXPECT_EQ(otherScreen.SinceLast(), std::chrono::milliseconds(30s));

    QList<int> shown;
    int finished = 0;
    QObject::connect(&lock, &CodeLock::changed, [&] { shown << lock.SecondsLeft(); });
    QObject::connect(&lock, &CodeLock::finished, [&] { ++finished; });
    lock.CountDown(3s);
    // The old countdown has shown 3 and 2 by now; restarting at 2 changes nothing visible, so 2 is
    // listed once.
    clock.Advance(1500ms);
    lock.CountDown(2s);
    clock.Advance(600ms);
    // The old countdown would have 0.9 s left and show 1; the new one has 1.4 s, rounded up to 2.
    EXPECT_EQ(lock.SecondsLeft(), 2) << "the newer countdown replaces the older";
    clock.Advance(5s);
    EXPECT_THAT(shown, ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(finished, 1);

    lock.CountDown(5s);
    lock.Stop();
    EXPECT_EQ(lock.SecondsLeft(), 0);
    lock.Forget();
    EXPECT_FALSE(otherScreen.SinceLast());
}

} // namespace
