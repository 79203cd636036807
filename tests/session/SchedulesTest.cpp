/*
 * Checks when the client asks the server to look at its timers again, and which local reminders it
 * plans. A schedules message brings the account and the server's time; the client turns the end
 * dates into delays on its own clock, counts down energy and chat bans, and sends
 * CheckUserSchedules when the nearest timer is due. The reminder tests fill the account and shop
 * first, since the login delivers them, and then read the planned notifications from the fake
 * platform by id.
 */
#include "session/Schedules.h"

#include "core/Dates.h"
#include "core/Preferences.h"
#include "session/LocalNotifications.h"
#include "support/ClientFixture.h"

#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SchedulesTest : public ClientFixture
{
protected:
    /// The server's clock is an hour off, which must not matter.
    QString ServerTime(int secondsAhead = 0) const { return Dates::Format(clock.Now().addSecs(3600 + secondsAhead)); }
    // Sends the server's present time along with the account, from which the client can work out
    // the hour between the two clocks.
    void ReceiveSchedules()
    {
        Receive("UserSchedules", {Personal(account), Personal(ServerTime()), Personal("today")});
    }
    qsizetype Checks() const { return Sent("CheckUserSchedules").size(); }

    // Pins the check to the millisecond: none just before the delay ends, exactly one when it
    // does. Checks already recorded would break the first count, so clear them beforehand.
    void ExpectCheckAfter(std::chrono::seconds delay)
    {
        clock.Advance(delay - 1ms);
        EXPECT_EQ(Checks(), 0);
        clock.Advance(1ms);
        EXPECT_EQ(Checks(), 1);
    }
};

TEST_F(SchedulesTest, NothingIsAskedWithoutATimer)
{
    // Permanent is no date, so this frame must not start a timer.
    account.Frames.CollectedChatFrame = {{u"Default"_s, u"Permanent"_s}};
    SignIn();

    ReceiveSchedules();
    clock.Advance(100h);

    EXPECT_EQ(Checks(), 0);
    EXPECT_EQ(player.Today(), u"today"_s);
}

TEST_F(SchedulesTest, AsksTenSecondsBeforeTheNearestFrameExpires)
{
    SignIn();
    // On its own this frame would cause a check after 20s. The second message replaces it, and the
    // nearest end is then 100s away, less the lead of ten: 90s. A timer left over from the first
    // message would fail the test.
    account.Frames.CollectedAvatarFrame = {{u"Gold"_s, ServerTime(30)}};
    ReceiveSchedules();
    account.Frames.CollectedAvatarFrame = {{u"Gold"_s, ServerTime(500)}};
    account.Frames.CollectedChatFrame = {{u"Ruby"_s, ServerTime(100)}};
    ReceiveSchedules();

    ExpectCheckAfter(90s);
}

TEST_F(SchedulesTest, EnergyCountsDownAndPlansItsReminder)
{
    // If both rows counted, 120 per cent would leave nothing to wait for; the countdown below
    // requires that they do not add up here.
    champions[0].EnergyRecovery = {{1, 60}, {2, 60}};
    SignIn();
    const QSignalSpy started(&services.schedules, &Schedules::rechargeStarted);
    // One energy takes four hours, 14400s. The current one began 13400s ago, so 1000s are left.
    account.Lifes = {3, 5, ServerTime(-13400)};

    ReceiveSchedules();

    EXPECT_THAT(started, ElementsAre(QVariantList{1000}));
    // Two energies are short of the maximum. The first comes after 1000s and the second a full
    // period later, and the reminder waits for both.
    EXPECT_EQ(platform.notifications.value(20).delay, 1000s + 14400s);
    clock.Advance(400s);
    EXPECT_EQ(services.schedules.RechargeLeft(), 600s);
    ExpectCheckAfter(600s);

    // Losing the connection drops the countdown instead of letting it run on.
    hub.Cut();
    EXPECT_FALSE(services.schedules.RechargeLeft()) << "the next menu would count an energy that the login brings";
}

TEST_F(SchedulesTest, HostileEnergyNumbersNeitherOverflowNorCountForAges)
{
    SignIn();
    const QSignalSpy started(&services.schedules, &Schedules::rechargeStarted);
    // The gap is 2 * 2147483647 = 4294967294 energies, which does not fit an int. All but the
    // first take a full period, hence the factor 4294967293 below.
    account.Lifes = {-std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), ServerTime(-13400)};
    ReceiveSchedules();
    EXPECT_EQ(platform.notifications.value(20).delay, (4'294'967'293LL * 14400 + 1000) * 1s);

    // A start 500 years ahead would give a wait of centuries; it is held to one full period.
    account.Lifes = {3, 5, Dates::Format(clock.Now().addYears(500))};
    ReceiveSchedules();
    EXPECT_THAT(started, ElementsAre(QVariantList{1000}, QVariantList{14400}));
    EXPECT_EQ(services.schedules.RechargeLeft(), 4h);
}

TEST_F(SchedulesTest, HostileRecoveryNumbersAreHeldToAPeriodOfFourHoursAtMostAndNothingAtLeast)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    struct Case
    {
        QList<std::pair<int, int>> recovery; ///< Required level and per cent.
        int life;
        int maxLife;
        std::optional<int> counted; ///< The countdown started, if any.
        std::optional<std::chrono::seconds> reminder;
    };
    // A negative per cent would stretch the period, so it is held to four hours and 1000s remain
    // as usual. 50 and 49 make 99, which still leaves the full period. In the second row the gap
    // is 2147483647 + 2147483648 = 4294967295, one more than an unsigned 32-bit sum of two maxima,
    // so the arithmetic needs 64 bits.
    const Case cases[] = {
        {{{1, kLeast}}, 0, kMost, 1000, (qint64(kMost - 1) * 14400 + 1000) * 1s},
        {{{1, kLeast}, {1, kLeast}, {1, kLeast}}, kLeast, kMost, 1000, (4'294'967'294LL * 14400 + 1000) * 1s},
        {{{1, -100}}, 3, 5, 1000, 1000s + 14400s},
        {{{1, 50}, {1, 49}}, 3, 5, 1000, 1000s + 14400s},
        // A hundred per cent and more leave nothing to wait for: the server is asked.
        {{{1, kMost}, {1, kMost}, {1, kMost}}, 3, 5, std::nullopt, std::nullopt},
        {{{1, 100}}, 3, 5, std::nullopt, std::nullopt},
    };
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recovery.value(0).second);
        champions[0].EnergyRecovery.clear();
        for (const auto& [level, value] : c.recovery)
            champions[0].EnergyRecovery.append({.RequiredLevel = level, .Value = value});
        // The changed recovery rows reach the client only with a login, and the active champion is
        // then worked out anew from them.
        ReceiveLogin();
        player.RefreshActiveChamp();
        // Emptied so that an entry under id 20 can only come from this round.
        platform.notifications.clear();
        // Past the spacing of overdue checks.
        clock.Advance(2s);
        // Comes after the advance, so that a check sent during those two seconds is not counted.
        ClearSent();
        const QSignalSpy started(&services.schedules, &Schedules::rechargeStarted);
        account.Lifes = {c.life, c.maxLife, ServerTime(-13400)};
        ReceiveSchedules();

        EXPECT_EQ(started.isEmpty() ? std::nullopt : std::optional(started[0][0].toInt()), c.counted);
        const auto reminder = platform.notifications.value(20, {});
        EXPECT_EQ(platform.notifications.contains(20) ? std::optional(reminder.delay) : std::nullopt, c.reminder);
        // With no countdown the energy is already due, so the client asks at once; otherwise it
        // waits.
        EXPECT_EQ(Checks(), c.counted ? 0 : 1);
    }
}

TEST_F(SchedulesTest, AChatBanIsAnnouncedAndCheckedAtItsEnd)
{
    SignIn();
    const QSignalSpy started(&services.schedules, &Schedules::chatBanStarted);
    const QSignalSpy ended(&services.schedules, &Schedules::chatBanEnded);
    account.CRP.resize(2);
    account.CRP[0].UnBanDate = ServerTime(40);
    // The finished entry must not count as a ban. Only the first one starts a ban, and it is
    // checked right at its end, without the ten seconds of lead that frames have.
    account.CRP[1].IsFinished = true;

    ReceiveSchedules();
    ExpectCheckAfter(40s);
    account.CRP[0].IsFinished = true;
    ReceiveSchedules();

    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(ended.size(), 1);
}

TEST_F(SchedulesTest, AnOverdueTimerAsksAtOnceButNeverFloods)
{
    SignIn();
    // Eight seconds are less than the lead of ten, so the check is already overdue by two.
    account.Frames.CollectedAvatarFrame = {{u"Gold"_s, ServerTime(8)}};

    ReceiveSchedules();
    EXPECT_EQ(Checks(), 1);

    ClearSent();
    // Two more overdue messages at the same moment share a single check, held back until a second
    // after the last one.
    ReceiveSchedules();
    ReceiveSchedules();
    ExpectCheckAfter(1s);
}

class RemindersTest : public ClientFixture
{
protected:
    QString In(std::chrono::seconds time) const { return Dates::Format(clock.Now().addSecs(time.count())); }
    void AddSlot(int space, bool isEmpty, const QString& end)
    {
        account.TreasuresSpace.append({.Space = space,
                                       .Type = Words::ChestSpace::Open,
                                       .IsEmpty = isEmpty,
                                       .Treasure = u"Wooden"_s,
                                       .EndOpeningTime = end});
    }
    // Call it after the test has filled the account and the shop, because the login carries them
    // to the client. The catalogue needs the Wooden entry that the slots refer to.
    void Plan()
    {
        catalogues.Treasures = {{.NameEn = u"Wooden"_s, .NameFa = u"چوبی"_s}};
        SignIn();
        services.notifications.SetupNotifications();
    }
};

TEST_F(RemindersTest, OffersAreRecalledTwoHoursBeforeTheirEnd)
{
    // Two hours before the end of the first offer is right now, so it is too late to plan. The
    // second leaves 121 - 120 = 1 minute, and the third does not expire, whatever its date says.
    shopData.SupplyBanners = {{.Expiry = true, .ExpireDate = In(120min)},
                              {.Expiry = true, .ExpireDate = In(121min)},
                              {.Expiry = false, .ExpireDate = In(9h)}};
    Plan();

    EXPECT_THAT(platform.notifications.keys(), ElementsAre(1, 2, 3, 11));
    EXPECT_EQ(platform.notifications[11].delay, 1min);
    EXPECT_EQ(platform.notifications[3].title, u"کاوه دل تنگته"_s);
    EXPECT_EQ(platform.channels.size(), 1);
}

TEST_F(RemindersTest, AChestReminderNeverReplacesAFixedOne)
{
    // Only this slot is being opened: the next one is empty and the last has not been started. Its
    // reminder goes under 2006, well away from the fixed reminder 26.
    AddSlot(6, false, In(300s));
    AddSlot(1, true, u"NotStarted"_s);
    AddSlot(2, false, u"NotStarted"_s);
    Plan();

    EXPECT_THAT(platform.notifications.keys(), ElementsAre(1, 2, 3, 26, 2006));
    EXPECT_EQ(platform.notifications[2006].delay, 300s);

    // One second past the end of the opening, so planning again finds no chest in progress.
    clock.Advance(301s);
    services.notifications.SetupNotifications();
    EXPECT_TRUE(platform.notifications.value(25).foreground) << "the unlocker is idle now";
}

TEST_F(RemindersTest, NothingIsPlannedWhenSwitchedOff)
{
    // Set before planning; with the switch off not even the notification channel is created.
    services.preferences.SetString(u"notification_status"_s, u"False"_s);
    Plan();

    EXPECT_THAT(platform.notifications, IsEmpty());
    EXPECT_THAT(platform.channels, IsEmpty());
}

} // namespace
