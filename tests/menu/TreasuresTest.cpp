/*
 * Checks the treasure shelf, from its pricing rules up to the panels that open chests.
 * TreasureSlots is called directly; the rest runs through a menu whose clock, account and incoming
 * messages the tests control. A tap that is allowed sends a TreasureWork message and keeps the
 * shelf busy until Answer() delivers a result, while StartOpening() sets a chest's end time
 * through a plain account update. Both helpers send the fixture's account as it stands, so a test
 * edits the account before calling them. The last test opens won chests one after another in a
 * panel of their own.
 */
#include "audio/Audio.h"
#include "audio/DataSound.h"
#include "core/Dates.h"
#include "menu/statusbar/StatusBar.h"
#include "menu/treasures/PanelTreasure.h"
#include "menu/treasures/PanelTreasureUnlock.h"
#include "support/MenuFixture.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/rewards/ClaimableRewards.h"
#include "wire/Json.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

namespace {

TEST(TreasureSlots, SpacesByLevelPricesAndTimesLeft)
{
    // The third space comes at level 10 and the fourth at level 20; each limit is tried just below
    // and exactly on it.
    EXPECT_EQ(TreasureSlots::ShownCount(9), 2);
    EXPECT_EQ(TreasureSlots::ShownCount(10), 3);
    EXPECT_EQ(TreasureSlots::ShownCount(19), 3);
    EXPECT_EQ(TreasureSlots::ShownCount(20), 4);

    // The second added to the server's end counts.
    EXPECT_EQ(TreasureSlots::QuickOpenPrice(10min + 1s), 6);
    EXPECT_EQ(TreasureSlots::QuickOpenPrice(90s + 1s), 1);
    // The expected prices fit one gem for each two minutes begun: 10801 s / 120 is just over 90,
    // so 91, and 601 s / 120 is just over 5, so 6. A single second left still costs 1.
    EXPECT_EQ(TreasureSlots::QuickOpenPrice(3h + 1s), 91);
    EXPECT_EQ(TreasureSlots::QuickOpenPrice(1s), 1);

    // Less than a minute rounds up, 45 s giving 1 minute; full hours leave the minutes out, and
    // hours run past 24 instead of turning into days.
    const struct
    {
        std::chrono::seconds left;
        QString text;
    } times[] = {
        {2h + 5min, u"2 ساعت و 5 دقیقه"_s},
        {2h, u"2 ساعت"_s},
        {45s, u"1 دقیقه"_s},
        {26h + 30min, u"26 ساعت و 30 دقیقه"_s},
    };
    for (const auto& each : times)
        EXPECT_EQ(TreasureSlots::TimeLeft(each.left).Text(), each.text);

    // The three counts differ, so a mixed-up metal shows: a wooden chest takes the 3 bronze keys,
    // and a legendary one finds no key at all.
    const Classes::Keys keys{.GoldenKeys = 1, .SilverKeys = 2, .BronzeKeys = 3};
    EXPECT_EQ(TreasureSlots::KeysFor(keys, u"WoodenTreasure"_s), 3);
    EXPECT_EQ(TreasureSlots::KeysFor(keys, u"LegendaryTreasure"_s), 0);
}

class Treasures : public MenuFixture
{
protected:
    Treasures()
    {
        // 30 gems cover space 2 at 25 but not space 3 at 80, and level 12 keeps space 3 off the
        // shelf.
        account.Gem = 30;
        account.Level.Level = 12;
        // Fits the golden chest in space 1 but not the wooden one in space 0, which is left to
        // gems.
        account.Keys = {.GoldenKeys = 1};
        account.TreasuresSpace = {Space(0, u"WoodenTreasure"_s),
                                  Space(1, u"GoldenTreasure"_s),
                                  {.Space = 2, .Type = Words::ChestSpace::Locked, .IsEmpty = true, .UnlockPrice = 25},
                                  {.Space = 3, .Type = Words::ChestSpace::Locked, .IsEmpty = true, .UnlockPrice = 80}};
        catalogues.Treasures = {{.NameEn = u"WoodenTreasure"_s, .NameFa = u"صندوق چوبی"_s, .RequiredTime = 1},
                                {.NameEn = u"GoldenTreasure"_s, .NameFa = u"صندوق طلایی"_s, .RequiredTime = 8}};
        Enter();
        // The panel is the context object, so the connection ends with it. Sounds are logged by
        // name, which lets the hammer test count its blows.
        QObject::connect(&services.audio.mixer, &Mixer::started, &Panel(),
                         [this](auto, const QString& name) { sounds << name; });
    }
    QStringList sounds;

    static Classes::TreasuresSpace Space(int number, const QString& treasure)
    {
        return {
            .Space = number, .Type = Words::ChestSpace::Open, .Treasure = treasure, .EndOpeningTime = u"NotStarted"_s};
    }

    PanelTreasure& Panel() const { return Get<PanelTreasure>(); }
    void Open()
    {
        Menu().Open(MenuScreen::Treasures);
        clock.Advance(1s);
        // Drops what was sent up to here, so that Sent() and Work() see only a test's own actions.
        ClearSent();
    }
    QVariantMap SlotOf(int space) const { return Panel().Slots().value(space).toMap(); }
    QVariantMap ButtonOf(int space) const { return SlotOf(space).value(u"button"_s).toMap(); }
    // Reads the latest message only, and gives an empty list when nothing was sent. Its fields are
    // the kind of work and the space number as text.
    QStringList Work() const
    {
        const QList<Message> sent = Sent("TreasureWork");
        return sent.isEmpty() ? QStringList() : sent.last().Personal<QStringList>(0);
    }
    void Answer(const QString& kind, const QString& result, int space, const QString& data2 = {})
    {
        // Answers to all four kinds of work come under this one message name and are told apart by
        // the kind in front.
        Receive("TreasureWork",
                {Personal(kind), Personal(account), Personal(Reply(result, QString::number(space), data2))});
        clock.Advance(100ms);
    }
    // A negative time puts the end in the past, which gives a chest that is ready to collect.
    void StartOpening(int space, std::chrono::seconds left)
    {
        account.TreasuresSpace[space].EndOpeningTime = Dates::Format(clock.Now().addSecs(left.count()));
        Receive("UpdateUserData", {Personal(account)});
        clock.Advance(100ms);
    }
};

} // namespace

TEST_F(Treasures, EachSpaceShowsWhatItsRecordAndTheClockSay)
{
    Open();
    EXPECT_THAT(platform.events, Contains(u"treasure_panel open"_s));
    ASSERT_EQ(Panel().Slots().size(), 3) << "level 12 shows three spaces";
    EXPECT_EQ(SlotOf(0).value(u"name"_s), u"صندوق چوبی"_s);
    EXPECT_EQ(SlotOf(0).value(u"timer"_s).value<Markup>().Text(), u"1 ساعت"_s);
    EXPECT_EQ(ButtonOf(0).value(u"text"_s), u"باز کردن صندوق"_s);
    EXPECT_EQ(SlotOf(2).value(u"status"_s), u"جایگاه قفل"_s);
    EXPECT_EQ(ButtonOf(2).value(u"price"_s), u"25"_s);
    // The look is 0 when the account can pay, here 25 of its 30 gems; with too few gems it is 2.
    EXPECT_EQ(ButtonOf(2).value(u"look"_s), 0);

    // A golden chest with a golden key in hand, fourteen hours from its end: more than any countdown holds.
    StartOpening(1, 14h);
    EXPECT_EQ(SlotOf(1).value(u"state"_s), u"opening"_s);
    EXPECT_EQ(SlotOf(1).value(u"animation"_s), u"breaking"_s);
    EXPECT_EQ(SlotOf(1).value(u"timer"_s).value<Markup>().Text(), u"14 ساعت"_s);
    EXPECT_EQ(ButtonOf(1).value(u"currency"_s), u"GoldenKey"_s);
    EXPECT_EQ(ButtonOf(1).value(u"price"_s), u"1"_s);
    // The other chest may not start meanwhile, and says why.
    EXPECT_EQ(ButtonOf(0).value(u"text"_s), u"غیر فعال"_s);
    Panel().Tap(0);
    EXPECT_EQ(ToastText(), u"صندوق دیگری در حال باز شدن است"_s);
    EXPECT_THAT(Sent("TreasureWork"), IsEmpty());

    clock.Advance(13h);
    EXPECT_EQ(SlotOf(1).value(u"state"_s), u"opening"_s) << "the end, not a 12-hour cap, makes it ready";
    // With the 0.1 s spent in StartOpening(), 14 h and 1.1 s have now passed, which is beyond the
    // end even with the second added to it.
    clock.Advance(1h + 1s);
    EXPECT_EQ(SlotOf(1).value(u"state"_s), u"ready"_s);
    EXPECT_EQ(ButtonOf(1).value(u"text"_s), u"دریافت جوایز"_s);
    EXPECT_EQ(ButtonOf(0).value(u"text"_s), u"باز کردن صندوق"_s) << "its button comes back on its own";
}

TEST_F(Treasures, ABreakingLockRestsThenTakesThreeBlowsThatAreSeenAndHeardTogether)
{
    Open();
    StartOpening(1, 2h);
    // Second by second over two cycles: the hammer going down, and the blows struck.
    QString swings, blows;
    for (int second = 0; second < 2 * PanelTreasure::kHammerCycleSeconds; ++second) {
        // Sounds and blows are compared within each second, so a sound that comes early or late
        // fails even when the totals agree.
        const qsizetype heard = sounds.count(DataSound::TreasureLockBreaking);
        const int struck = Panel().Strikes();
        clock.Advance(1s);
        swings += Panel().IsHammerDown() ? u'v' : u'.';
        blows += QString::number(Panel().Strikes() - struck);
        EXPECT_EQ(sounds.count(DataSound::TreasureLockBreaking) - heard, Panel().Strikes() - struck);
    }
    // A cycle is seven seconds: one at rest, then three times a second down and a second up. The
    // blow counts as the hammer comes back up: it goes down in seconds 2, 4 and 6 and strikes in
    // 3, 5 and 7.
    EXPECT_EQ(swings, u".v.v.v..v.v.v."_s);
    EXPECT_EQ(blows, u"00101010010101"_s);

    // An opened chest leaves the hammer up and silent.
    clock.Advance(2h);
    const qsizetype heard = sounds.count(DataSound::TreasureLockBreaking);
    // Longer than one seven-second cycle, so a hammer still at work would strike in this time.
    clock.Advance(8s);
    EXPECT_FALSE(Panel().IsHammerDown());
    EXPECT_EQ(sounds.count(DataSound::TreasureLockBreaking), heard);
}

TEST_F(Treasures, WithoutAKeyTheGemsPayAndTooFewOfferTheShop)
{
    account.Keys = {};
    account.Gem = 5;
    Open();
    StartOpening(1, 10min);
    // Ten minutes cost 6 gems and the account has 5, so the tap leads to the shop and sends no
    // work.
    EXPECT_EQ(ButtonOf(1).value(u"price"_s).toString(), u"6"_s)
        << ButtonOf(1).value(u"currency"_s).toString().toStdString();
    EXPECT_EQ(ButtonOf(1).value(u"look"_s), 2) << "short of gems";
    Panel().Tap(1);
    clock.Advance(1s);
    EXPECT_EQ(LackingCurrency(), u"Gem"_s);
    EXPECT_THAT(Sent("TreasureWork"), IsEmpty());

    // With the second already waited, about 90 s remain; the price drops to 1 and 5 gems are
    // enough.
    clock.Advance(8min + 30s);
    EXPECT_EQ(ButtonOf(1).value(u"price"_s), u"1"_s);
    EXPECT_EQ(ButtonOf(1).value(u"look"_s), 0);
}

TEST_F(Treasures, ATapSendsItsWorkAndHoldsTheShelfUntilTheAnswer)
{
    Open();
    Panel().Tap(0);
    EXPECT_THAT(Work(), ElementsAre(u"TreasureTimerStart"_s, u"0"_s));
    EXPECT_TRUE(Panel().IsBusy());
    Panel().Tap(0);
    EXPECT_EQ(Sent("TreasureWork").size(), 1);
    // The end time is in place before the answer, so the next tap on the same space means quick
    // opening. Half an hour costs 16 gems, which the 30 in the account cover.
    StartOpening(0, 30min);
    Answer(u"ResultTreasureTimerStart"_s, u"TreasureTimerStarted"_s, 0);
    EXPECT_FALSE(Panel().IsBusy());

    Panel().Tap(0);
    EXPECT_THAT(Work(), ElementsAre(u"TreasureQuickOpen"_s, u"0"_s));
    Answer(u"ResultTreasureQuickOpen"_s, u"Error"_s, 0);

    // A locked space is bought after a question, and not when it is declined.
    Panel().Tap(2);
    clock.Advance(1s);
    EXPECT_TRUE(services.errorPopup.IsShown());
    EXPECT_TRUE(PopupText().contains(u"25"_s));
    services.errorPopup.Cancel();
    clock.Advance(1s);
    EXPECT_FALSE(Panel().IsBusy());
    // Work() reads the last message sent, so the earlier quick opening has to be cleared away
    // first.
    ClearSent();
    Panel().Tap(2);
    clock.Advance(1s);
    services.errorPopup.Confirm();
    clock.Advance(1s);
    EXPECT_THAT(Work(), ElementsAre(u"TreasureSpaceUnlock"_s, u"2"_s));
}

TEST_F(Treasures, EveryAnswerSaysItsWordAndFreesTheShelf)
{
    const QString trouble = u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s;
    const struct
    {
        QString kind;
        QString word;
        QString toast;
    } cases[] = {
        {u"ResultTreasureTimerStart"_s, u"TreasureTimerStarted"_s, {}},
        {u"ResultTreasureTimerStart"_s, u"AlreadyStarted"_s, u"صندوق در حال باز شدن است"_s},
        {u"ResultTreasureTimerStart"_s, u"EmptySpace"_s, u"هیچ صندوقی در این جایگاه نیست"_s},
        {u"ResultTreasureTimerStart"_s, u"TreasureUnderUnlocking"_s, u"صندوق دیگری در حال باز شدن است"_s},
        {u"ResultTreasureTimerStart"_s, u"LowLevel"_s, u"سطح شما برای استفاده از این جایگاه کافی نیست"_s},
        {u"ResultTreasureTimerStart"_s, u"Error"_s, trouble},
        {u"ResultTreasureQuickOpen"_s, u"Successful"_s, u"قفل صندوق باز شد"_s},
        {u"ResultTreasureQuickOpen"_s, u"NotStarted"_s, u"صندوق باید در حال باز شدن باشد"_s},
        {u"ResultTreasureQuickOpen"_s, u"EmptySpace"_s, u"صندوقی در این جایگاه نیست"_s},
        {u"ResultTreasureQuickOpen"_s, u"Error"_s, trouble},
        {u"ResultTreasureRewardsCollect"_s, u"NotUnlockedTreasure"_s, u"هنوز قفل صندوق باز نشده"_s},
        {u"ResultTreasureRewardsCollect"_s, u"EmptySpace"_s, u"صندوقی در این جایگاه نیست"_s},
        {u"ResultTreasureRewardsCollect"_s, u"Error"_s, trouble},
        {u"ResultTreasureSpaceUnlock"_s, u"Successful"_s, u"قفل جایگاه صندوق باز شد"_s},
        {u"ResultTreasureSpaceUnlock"_s, u"AlreadyOpen"_s, u"این جایگاه باز است"_s},
        {u"ResultTreasureSpaceUnlock"_s, u"LowLevel"_s, u"سطح شما برای استفاده از این جایگاه کافی نیست"_s},
        {u"ResultTreasureSpaceUnlock"_s, u"Error"_s, trouble},
        {u"ResultTreasureSpaceUnlock"_s, u"x01TS_UNKNOWN"_s, {}},
    };
    Open();
    for (const auto& each : cases) {
        SCOPED_TRACE((each.kind + u' ' + each.word).toStdString());
        clock.Advance(3s);
        // Space 0 stays unstarted in the account, so the tap is a timer start whatever kind the
        // row answers with. It is needed to make the shelf busy; without it, finding the shelf
        // free afterwards would prove nothing.
        Panel().Tap(0);
        ASSERT_TRUE(Panel().IsBusy());
        Answer(each.kind, each.word, 0);
        EXPECT_EQ(ToastText(), each.toast);
        EXPECT_FALSE(Panel().IsBusy());
    }
}

TEST_F(Treasures, PaymentsMoveTheGemCounterButKeysOnlyThePanel)
{
    Open();
    StatusBar& status = Menu().Status();
    StartOpening(1, 1h);
    Panel().Tap(1);
    account.Keys.GoldenKeys = 0;
    // Two seconds back, so the chest is past its end even with the added second.
    account.TreasuresSpace[1].EndOpeningTime = Dates::Format(clock.Now().addSecs(-2));
    Answer(u"ResultTreasureQuickOpen"_s, u"Successful"_s, 1, u"Key"_s);
    EXPECT_EQ(Panel().GoldenKeys(), 0);
    EXPECT_EQ(SlotOf(1).value(u"state"_s), u"ready"_s);

    Panel().Tap(2);
    clock.Advance(1s);
    services.errorPopup.Confirm();
    // 30 gems less 25 leave the 5 that the counter has to reach.
    account.Gem -= 25;
    account.TreasuresSpace[2] = {.Space = 2, .Type = Words::ChestSpace::Open, .IsEmpty = true};
    Answer(u"ResultTreasureSpaceUnlock"_s, u"Successful"_s, 2);
    clock.Advance(3s);
    EXPECT_EQ(status.Gem()->Value(), 5);
    EXPECT_EQ(SlotOf(2).value(u"state"_s), u"empty"_s);

    ClearSent();
    Answer(u"ResultTreasureSpaceUnlock"_s, u"GemLow"_s, 3);
    clock.Advance(1s);
    EXPECT_EQ(LackingCurrency(), u"Gem"_s);
}

TEST_F(Treasures, ACollectedChestOpensOnItsSpaceAndThenShowsWhatItHeld)
{
    Open();
    StartOpening(0, -1h);
    Panel().Tap(0);
    EXPECT_THAT(Work(), ElementsAre(u"TreasureRewardsCollect"_s, u"0"_s));

    const Classes::OverallRewards coins{.RewardName = u"Coin"_s, .Value = u"80"_s};
    // The account in the answer already has the coins and an empty space, yet the slot keeps its
    // chest and the shelf stays busy until the opening has played.
    account.Coin += 80;
    account.TreasuresSpace[0] = {
        .Space = 0, .Type = Words::ChestSpace::Open, .IsEmpty = true, .EndOpeningTime = u"NotStarted"_s};
    Answer(u"ResultTreasureRewardsCollect"_s, u"RewardsCollecting"_s, 0, Json::Write(QList{coins}));
    EXPECT_EQ(SlotOf(0).value(u"chest"_s), u"WoodenTreasure"_s) << "the chest stays while it opens";
    EXPECT_EQ(SlotOf(0).value(u"animation"_s), u"opening"_s);
    EXPECT_TRUE(Panel().IsBusy());
    EXPECT_FALSE(Get<ClaimableRewards>().IsOpen());

    clock.Advance(PanelTreasure::kOpening);
    EXPECT_TRUE(Get<ClaimableRewards>().IsOpen());
    EXPECT_EQ(Get<ClaimableRewards>().Rewards().value(0).Value, u"80"_s);
    EXPECT_EQ(SlotOf(0).value(u"state"_s), u"empty"_s);
    EXPECT_FALSE(Panel().IsBusy());
}

TEST_F(Treasures, ChestsWonAtOnceOpenInTurnAndTheLastConfirmationClosesThePanelThenRunsTheAction)
{
    PanelTreasureUnlock& unlock = Get<PanelTreasureUnlock>();
    ClaimableRewards& popup = Get<ClaimableRewards>();
    const auto chest = [](const QString& name) {
        return Classes::TreasuresAndRewards{name, {{.RewardName = u"Coin"_s, .Value = u"5"_s}}};
    };
    // What the panel shows, with the tenth of a second it began, until `until` holds.
    const auto watch = [&](const std::function<bool()>& until) {
        QStringList seen;
        // The condition is asked before each step, and a change in the step that fulfils it is
        // still noted. The limit of 100 steps, ten seconds, ends a wait that is never met.
        for (int tenth = 1; tenth <= 100 && !until(); ++tenth) {
            const QString before = unlock.Animation();
            clock.Advance(100ms);
            if (unlock.Animation() != before)
                seen << unlock.Animation() + u'@' + QString::number(tenth);
        }
        return seen;
    };
    int opened = 0, confirmed = 0;
    unlock.SetupTreasures(
        {chest(u"SilverTreasure"_s), chest(u"GoldenTreasure"_s)}, [&] { ++confirmed; }, [&] { ++opened; });
    EXPECT_EQ(opened, 1) << "as the panel opens";
    EXPECT_EQ(unlock.Animation(), u"popping"_s);
    // Popping lasts 0.5 s and opening 1 s. Popping is not in the list because it was already on
    // when the watch began.
    EXPECT_THAT(watch([&] { return popup.IsOpen(); }), ElementsAre(u"opening@5"_s, u"open@15"_s));
    EXPECT_EQ(unlock.Left(), 1);

    clock.Advance(1s); // the tiles come in
    popup.Collect();
    // The chest is checked too, because the first chest's popup may still be open right after
    // Collect(). Counted from there: 2 s until it leaves, 0.5 s leaving, 0.5 s popping and 1 s
    // opening.
    EXPECT_THAT(watch([&] { return unlock.Chest() == u"GoldenTreasure" && popup.IsOpen(); }),
                ElementsAre(u"leaving@20"_s, u"popping@25"_s, u"opening@30"_s, u"open@40"_s));

    clock.Advance(1s);
    popup.Collect();
    // The last chest has no leaving animation: the panel hides 2 s after its rewards are
    // collected, and the action has run exactly once by then.
    EXPECT_THAT(watch([&] { return !unlock.IsShown(); }), ElementsAre(u"hidden@20"_s));
    EXPECT_EQ(confirmed, 1);
    clock.Advance(5s);
    EXPECT_EQ(confirmed, 1);
}
