/*
 * Drives the home page, its status bar and its badges from outside. A test prepares the fixture's
 * account, enters the menu, feeds in server messages and moves the clock by hand, then reads what
 * the widgets show and what the client sent. The account must be changed before the message that
 * carries it, because the helpers send it as it stands at the call. Spied screens write to one
 * shared list, so the order in which they open can be checked. The Notices tests at the end need
 * no scene and call the counting functions directly.
 */
#include "audio/Audio.h"
#include "core/Dates.h"
#include "core/Preferences.h"
#include "menu/home/HomeScreen.h"
#include "menu/home/Notices.h"
#include "menu/levelup/LevelUp.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "session/Authorization.h"
#include "session/SceneLoader.h"
#include "support/ClientFixture.h"
#include "support/Reward.h"
#include "ui/Shell.h"
#include "ui/kit/Kit.h"
#include "ui/layers/PanelManager.h"
#include "wire/CPrefs.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Home : public ClientFixture
{
protected:
    // The scene is looked up at each call and dereferenced, so it has to be loaded first, by
    // EnterMenu or ReturnFromGame. Page and Status go through the same lookup.
    UIController& Hub() const { return *SceneAs<UIController>(); }
    HomeScreen& Page() const { return Hub().Home(); }
    StatusBar& Status() const { return Hub().Status(); }

    /// Registers a screen that only notes that it was opened.
    void Spy(MenuScreen::Id id, Layer* layer = nullptr)
    {
        // The spy puts nothing on the layer stack. That is why the back key test can expect the
        // exit popup alone on the stack after a spied screen was opened.
        Hub().Register(
            id, [this, id] { opened << id; }, layer);
    }

    // Opens and closes a throwaway panel, because it is the closing of the last panel that makes
    // the home page compare its bar with the account.
    void ClosePanel()
    {
        PanelManager panel(services.layers);
        panel.Open();
        panel.CloseFullScreen();
    }

    // Sends the current account along with the result, so set its new level, coins and lives
    // before calling. The level list covers 6 and 7 only, with 150 and 220 points to fill, and one
    // name is unlocked.
    void AnswerLevelUp(const char* result)
    {
        Receive("ResultCheckLevelUp",
                {Personal(result), Personal(account),
                 Personal(R"([{"Level": 6, "MaxDecimal": 150}, {"Level": 7, "MaxDecimal": 220}])"),
                 Personal(R"(["Sohrab"])")});
    }

    // Signs in with the account as it stands after the game, then loads the menu with the rewards
    // that the game brought. The account must therefore already contain those rewards.
    void ReturnFromGame(const QList<std::pair<QString, QString>>& lines)
    {
        QList<Classes::OverallRewards> rewards;
        for (const auto& [name, value] : lines)
            rewards.append({.RewardName = name, .Value = value});
        SignIn();
        services.scenes.LoadMenuScene(rewards);
        // Small steps, 5 seconds at most, stop the clock as soon as the update goes out, so the
        // caller can still read the counters before they start to run.
        for (int step = 0; step < 500 && Sent("UpdateDataAfterGame").isEmpty(); ++step)
            clock.Advance(10ms);
        // A failed ASSERT leaves this helper only; the calling test carries on after it.
        ASSERT_EQ(Sent("UpdateDataAfterGame").size(), 1);
    }

    // Grows over a whole test and is never cleared, so a later expectation has to list the earlier
    // openings too.
    QList<MenuScreen::Id> opened;
};

TEST_F(Home, StartUpPopupsWaitForEachOther)
{
    // A full bar makes the menu ask for a level check on entry. Until that is answered, the
    // start-up popups are held back.
    account.Level.Decimal = account.Level.MaxDecimal;
    gameSettings.SvReferralData.MaxRegisterLevel = 6;
    services.preferences.SetInt(u"HomeTutorial"_s, 0);
    EnterMenu();
    EXPECT_EQ(player.playerState(), PlayerInfo::PlayerState::InLobby);
    EXPECT_EQ(Status().Coin()->Value(), 500);
    EXPECT_THAT(SentMethods(), testing::IsSupersetOf({u"CheckLevelUp"_s, u"GetLastLobbyMessages"_s}));

    // A real popup with its layer, not a spy, because the tutorial has to wait until this one is
    // closed. Registering after entry is early enough, since the level check is still unanswered.
    PopupManager referral(services.layers);
    Hub().Register(
        MenuScreen::Referral, [&referral] { referral.Open(); }, &referral);
    Spy(MenuScreen::HomeTutorial);
    Spy(MenuScreen::Offers);
    clock.Advance(5s);
    EXPECT_FALSE(referral.IsShown());

    // A failed check also ends the wait: the referral opens, and the tutorial stays behind it even
    // after 5 more seconds.
    AnswerLevelUp("Failed");
    clock.Advance(5s);
    EXPECT_TRUE(referral.IsShown());
    EXPECT_THAT(opened, IsEmpty());

    referral.Close();
    clock.Advance(1s);
    EXPECT_THAT(opened, ElementsAre(MenuScreen::HomeTutorial));

    // With both popups marked as seen, a second round passes over them and reaches the offers. It
    // gets its own answer to the level check first.
    services.preferences.SetInt(u"Referral"_s, 1);
    services.preferences.SetInt(u"HomeTutorial"_s, 1);
    Hub().FirstUpdate();
    AnswerLevelUp("Failed");
    clock.Advance(1s);
    EXPECT_THAT(opened, ElementsAre(MenuScreen::HomeTutorial, MenuScreen::Offers));
}

TEST_F(Home, ClosingTheLastPanelCatchesUpOnExperience)
{
    EnterMenu();
    account.Level.Decimal = 60;
    Receive("UpdateUserData", {Personal(account)});
    // The new account alone does not move the bar; it stays at 10 until a panel closes, then runs
    // to 60.
    EXPECT_EQ(Page().Bar()->Value(), 10);
    ClosePanel();
    clock.Advance(2s);
    EXPECT_EQ(Page().Bar()->Value(), 60);
    EXPECT_THAT(Sent("CheckLevelUp"), IsEmpty());

    // 100 points fill the level, so this time closing the panel asks the server and the page waits
    // for the answer. At 60 nothing was sent.
    account.Level.Decimal = 100;
    Receive("UpdateUserData", {Personal(account)});
    ClosePanel();
    EXPECT_EQ(Sent("CheckLevelUp").size(), 1);
    EXPECT_TRUE(Page().IsLevelUpWait());

    // A lost connection can bring no answer any more, so it has to end the wait, or the page would
    // stay in it.
    services.connection.CloseConnection();
    EXPECT_FALSE(Page().IsLevelUpWait());
}

TEST_F(Home, ALevelUpPlaysEveryLevelThenHandsOver)
{
    // 280 points are 100 for level 5, 150 for level 6 and 30 left over in level 7. The bar cannot
    // show more than its maximum, so it starts at 100/100.
    account.Level.Decimal = 280;
    EnterMenu();
    LevelBar& bar = *Page().Bar();
    EXPECT_EQ(u"%1/%2"_s.arg(bar.Value()).arg(bar.Maximum()), u"100/100"_s);
    // The receiver of all three connections, so they end together with it.
    Scope spies;
    QStringList steps;
    // A star is a flash that returns, a dash the last one, after which the bar moves to the next
    // level. Each level is thus written as two stars, a dash and the new level with its maximum.
    QObject::connect(&bar, &LevelBar::flashed, &spies, [&](bool returns) { steps << (returns ? u"*"_s : u"-"_s); });
    QObject::connect(&bar, &LevelBar::levelGained, &spies,
                     [&] { steps << u"%1/%2"_s.arg(bar.Level()).arg(bar.Maximum()); });
    QObject::connect(&Page(), &HomeScreen::levelUpPlayed, &spies,
                     [&](int oldLevel, const QList<Classes::Levels>&, const QStringList& unlocked, int oldMaxLife) {
                         steps << u"from %1, %2, %3"_s.arg(oldLevel).arg(oldMaxLife).arg(unlocked.join(u' '));
                     });

    // The account jumps two levels at once, and the bar still has to pass through level 6. The
    // signal reports the old values, level 5 and 5 lives, which the account no longer holds by
    // then.
    account.Level = {7, 30, 220};
    account.Lifes.MaxLife = 6;
    account.Coin = 900;
    AnswerLevelUp("Successful");
    clock.Advance(5s);
    // Still playing after 5 seconds; 10 more are enough for both levels.
    EXPECT_TRUE(Page().IsLevelUpWait());
    clock.Advance(10s);
    EXPECT_EQ(steps.join(u' '), u"* * - 6/150 * * - 7/220 from 5, 5, Sohrab"_s);
    EXPECT_EQ(bar.Value(), 30);
    EXPECT_FALSE(Page().IsLevelUpWait());
    EXPECT_TRUE(Hub().IsShown(MenuScreen::LevelUp)) << "which counts the rewards in";
}

TEST_F(Home, AnAbsurdLevelUpDoesNotHoldTheMenuForEver)
{
    EnterMenu();
    // The answer describes levels 6 and 7 only, so playing each level up to this one would never
    // come to an end. The wait must be over within a minute.
    account.Level.Level = std::numeric_limits<int>::max();
    AnswerLevelUp("Successful");
    clock.Advance(60s);
    EXPECT_FALSE(Page().IsLevelUpWait());
}

TEST_F(Home, TheRechargeBubbleStaysThreeSecondsAfterUnrollingAndTakesNoSecondPressMeanwhile)
{
    EnterMenu();
    Status().EnergyTimerButton();
    EXPECT_TRUE(Status().IsRechargeInfoOpen());
    // Half a second to unroll and 3 seconds at rest make 3500 ms. The press at 3499 ms neither
    // closes the bubble nor extends its stay, so it is gone one millisecond later.
    clock.Advance(3499ms);
    Status().EnergyTimerButton();
    EXPECT_TRUE(Status().IsRechargeInfoOpen());
    clock.Advance(1ms);
    EXPECT_FALSE(Status().IsRechargeInfoOpen());
    Status().EnergyTimerButton();
    EXPECT_FALSE(Status().IsRechargeInfoOpen()) << "not before it has rolled up";
    // Rolling up takes another half second, and a press counts again only after that.
    clock.Advance(500ms);
    Status().EnergyTimerButton();
    EXPECT_TRUE(Status().IsRechargeInfoOpen());
}

TEST_F(Home, AfterAGameTheCountersRunFromBeforeTheRewardsToTheAccount)
{
    account.Cup.CurrentCup = 95;
    // Counters start at the account minus the rewards: 500 - 100 - 50 = 350 coins, with both coin
    // lines added up. A loss is a negative reward, so the trophies start at 95 + 5 = 100 and count
    // down. The gem value is no number and counts as nothing.
    ReturnFromGame({{u"Coin"_s, u"100"_s}, {u"Coin"_s, u"50"_s}, {u"Gem"_s, u"many"_s}, {u"Trophy"_s, u"-5"_s}});
    EXPECT_FALSE(services.sceneLoading.IsActive());
    EXPECT_EQ(Status().Coin()->Value(), 350);
    EXPECT_EQ(Status().Trophy()->Value(), 100);

    clock.Advance(3s);
    EXPECT_EQ(Status().Trophy()->Value(), 95);
    clock.Advance(15s);
    EXPECT_EQ(Status().Coin()->Value(), 500);
    EXPECT_EQ(Status().Gem()->Value(), 20);
    EXPECT_FALSE(Status().IsLifted());
}

TEST_F(Home, AWonGameAndALevelUpReachEachCounterOnceAtTheAccount)
{
    // 610 already includes the game's 100 coins, so the counter starts at 510. The full bar of 100
    // out of 100 brings on the level check.
    account.Coin = 610;
    account.Gem = 9;
    account.Level = {5, 100, 100};
    ReturnFromGame({{u"Coin"_s, u"100"_s}});
    EXPECT_EQ(Status().Coin()->Value(), 510);

    // The level's rewards are credited with its answer, long before they fly.
    account.Level = {6, 0, 150};
    // 610 + 200 coins and 9 + 4 gems. If the account and the flying rewards were both added, the
    // counters would pass 810 and 13.
    account.Coin = 810;
    account.Gem = 13;
    const QList<Classes::Levels> levels{
        {.Level = 6,
         .MaxDecimal = 150,
         .Rewards = {.RewardsList = {Reward(u"Coin"_s, u"200"_s), Reward(u"Gem"_s, u"4"_s)}, .MaxLife = 5}}};
    Receive("ResultCheckLevelUp", {Personal(u"Successful"_s), Personal(account), Personal(levels), Personal(u"[]"_s)});
    LevelUp& panel = *Hub().Find<LevelUp>();
    int mostCoins = 0;
    int mostGems = 0;
    int coinsBeforeTheLevel = -1;
    // Runs a whole minute in steps of 100 ms and keeps the highest values, because an overshoot
    // that is corrected later would not show in the final balance.
    for (int step = 0; step < 600; ++step) {
        clock.Advance(100ms);
        mostCoins = std::max(mostCoins, Status().Coin()->Value());
        mostGems = std::max(mostGems, Status().Gem()->Value());
        if (panel.IsContinuable()) {
            coinsBeforeTheLevel = Status().Coin()->Value();
            panel.Continue();
        }
    }
    EXPECT_EQ(coinsBeforeTheLevel, 610) << "the game's coins are in, the level's are yet to fly";
    EXPECT_EQ(mostCoins, 810);
    EXPECT_EQ(mostGems, 13);
    EXPECT_EQ(Status().Coin()->Value(), 810);
    EXPECT_EQ(Status().Gem()->Value(), 13);
}

TEST_F(Home, ThePlayButtonAndTheBackKeyRespectQueueAndRoom)
{
    EnterMenu();
    Spy(MenuScreen::ScenarioSelector);
    Hub().SetInQueue(true);
    Hub().JoinRankedMatchButton();
    EXPECT_EQ(ToastText(), u"در حال جستجوی بازیکن برای بازی امتیازی"_s);

    // With both flags set, the room's message wins over the queue's.
    Hub().SetRoomOpen(true);
    Hub().JoinRankedMatchButton();
    EXPECT_TRUE(ToastText().startsWith(u"زمانی که در لابی"));
    Hub().Open_UserInfo();
    EXPECT_EQ(ToastText(), u"زمانی که در لابی بازی دوستانه هستید، نمی توانید وارد پروفایل حساب خود شوید"_s);
    // Back opens no exit popup while the player is in a queue or a room; once both flags are
    // cleared, the same key does.
    client.GetShell()->Back();
    EXPECT_THAT(services.layers.OpenLayers(), IsEmpty());
    EXPECT_THAT(opened, IsEmpty());

    Hub().SetInQueue(false);
    Hub().SetRoomOpen(false);
    Hub().JoinRankedMatchButton();
    EXPECT_THAT(opened, ElementsAre(MenuScreen::ScenarioSelector));
    client.GetShell()->Back();
    EXPECT_THAT(services.layers.OpenLayers(), ElementsAre(Hub().Find<ExitPopup>()));
}

TEST_F(Home, APauseDisconnectsOnlyInARoom)
{
    EnterMenu();
    // The same pause comes twice. Outside a room the connection stays up; inside one it is closed
    // and the error panel tells why.
    emit platform.suspendedChanged(true);
    EXPECT_TRUE(services.connection.IsConnected());

    Hub().SetRoomOpen(true);
    emit platform.suspendedChanged(true);
    EXPECT_FALSE(services.connection.IsConnected());
    EXPECT_TRUE(services.errorPanel.Details().Text().contains(u"مینیمایز"));
}

TEST_F(Home, ChatIsLockedBelowItsLevel)
{
    // The account is at level 5, one below the required 6. The lobby messages are then not even
    // fetched on entry, which they otherwise are.
    gameSettings.ConfigData.RqLvChatRoom = 6;
    EnterMenu();
    Spy(MenuScreen::Chat);
    Hub().ButtonChat();
    EXPECT_EQ(ToastText(), u"دسترسی به اتاق گفتگو در سطح 6 آزاد میشه"_s);
    EXPECT_THAT(Sent("GetLastLobbyMessages"), IsEmpty());

    // Trial mode lifts the lock although the level is still too low.
    player.SetTrialMode(true);
    Hub().ButtonChat();
    EXPECT_THAT(opened, ElementsAre(MenuScreen::Chat));
}

TEST_F(Home, TheOwnAvatarAndThePlateOpenTheAccountAndAnothersAvatarHisProfile)
{
    EnterMenu();
    Spy(MenuScreen::Account);
    Spy(MenuScreen::Profile);
    // The player's own tag leads to the account screen, just as the plate does; a foreign tag
    // leads to the profile.
    Hub().GetPlayerInfo(account.Tag);
    Hub().Open_UserInfo();
    Hub().GetPlayerInfo(u"OTHER"_s);
    EXPECT_THAT(opened, ElementsAre(MenuScreen::Account, MenuScreen::Account, MenuScreen::Profile));
}

TEST_F(Home, BadgesFollowTheAccountAndSurviveAnUnreadableStore)
{
    gameSettings.GameNews = {{.Id = u"a"_s}, {.Id = u"b"_s}};
    services.store.Set(u"StoredNews"_s, Utility::SerializeObject(QStringList{u"a"_s}, true));
    EnterMenu();
    EXPECT_EQ(Page().Badge(MenuScreen::News)->Count(), 1);

    // Of the two news items one is stored as read, which leaves 1. Taking the unreadable text for
    // an empty list would raise the badge to 2.
    services.store.Set(u"StoredNews"_s, u"garbage"_s);
    account.Letters = {{.Read = true}, {}, {}};
    account.PlayHistories = {{}};
    Receive("UpdateUserData", {Personal(account)});
    EXPECT_EQ(Page().Badge(MenuScreen::News)->Count(), 1);
    EXPECT_EQ(Page().Badge(MenuScreen::Letters)->Count(), 2);
    EXPECT_EQ(Page().Badge(MenuScreen::History)->Count(), 1);
}

TEST_F(Home, OnlyLiveOffersGetAThumbnailAndEachGoesWhenItsBannerEnds)
{
    const auto in = [this](int seconds) { return Dates::Format(clock.Now().addSecs(seconds)); };
    // A purchased banner with an end is dropped, while a purchased one without an end stays. Of
    // the running ones, 4 seconds left are too few for a thumbnail and 5 are just enough.
    shopData.SupplyBanners = {{.Id = u"bought"_s, .Purchased = true, .Expiry = true, .ExpireDate = in(60)},
                              {.Id = u"ending"_s, .Expiry = true, .ExpireDate = in(4)},
                              {.Id = u"live"_s, .SupplyNameFa = u"بسته شروع"_s, .Expiry = true, .ExpireDate = in(5)},
                              {.Id = u"long"_s, .Expiry = true, .ExpireDate = in(30 * 3600)},
                              {.Id = u"lasting"_s, .Purchased = true}};
    EnterMenu();
    const auto thumbs = [this] {
        QStringList ids;
        for (const QVariant& thumb : Page().SupplyThumbs())
            ids << thumb.value<BannerThumb*>()->Id();
        return ids;
    };
    EXPECT_THAT(thumbs(), ElementsAre(u"live"_s, u"long"_s, u"lasting"_s));
    auto* live = Page().SupplyThumbs().first().value<BannerThumb*>();
    EXPECT_EQ(live->Name(), u"بسته شروع"_s);
    EXPECT_EQ(live->Left()->SecondsLeft(), 5);
    // A day and more is told in hours, and runs to the banner's end, not to the half day that a tween could hold.
    auto* lasting = Page().SupplyThumbs().at(1).value<BannerThumb*>();
    EXPECT_EQ(lasting->Left()->SecondsLeft(), 30 * 3600);
    EXPECT_FALSE(Page().SupplyThumbs().last().value<BannerThumb*>()->IsTimed());

    int changes = 0;
    QObject::connect(&Page(), &HomeScreen::supplyThumbsChanged, [&] { ++changes; });
    clock.Advance(5s);
    EXPECT_THAT(thumbs(), ElementsAre(u"long"_s, u"lasting"_s));
    // One banner ends, so the list is announced once and not with each tick.
    EXPECT_EQ(changes, 1);
    // After 12 hours the long banner still has most of its 30 to go. The further 18 take the clock
    // past its end.
    clock.Advance(std::chrono::hours(12));
    EXPECT_THAT(thumbs(), ElementsAre(u"long"_s, u"lasting"_s));
    clock.Advance(std::chrono::hours(18));
    EXPECT_THAT(thumbs(), ElementsAre(u"lasting"_s));
}

TEST_F(Home, ABannerYearsAheadCountsDownTheLongestClockRatherThanNothing)
{
    // Both dates are more than 2147483647 seconds away, about 68 years, so the seconds stop at the
    // largest int instead of wrapping round to a negative number.
    const auto at = [](int year) { return Dates::Format(QDateTime(QDate(year, 1, 1), QTime(0, 0))); };
    shopData.SupplyBanners = {{.Id = u"far"_s, .Expiry = true, .ExpireDate = at(2100)},
                              {.Id = u"farthest"_s, .Expiry = true, .ExpireDate = at(9999)}};
    EnterMenu();
    ASSERT_EQ(Page().SupplyThumbs().size(), 2);
    for (const QVariant& thumb : Page().SupplyThumbs()) {
        const Deadline* left = thumb.value<BannerThumb*>()->Left();
        EXPECT_EQ(left->SecondsLeft(), std::numeric_limits<int>::max());
        EXPECT_EQ(Kit::TimeText(left->SecondsLeft(), true), u"99:59:59"_s);
        // At rest the view rounds up to the minute, past what an int holds.
        EXPECT_EQ(Kit::TimeText((qint64(left->SecondsLeft()) / 60 + 1) * 60, true), u"99:59:59"_s);
    }
}

TEST_F(Home, CountsAddUpAndTheBarStaysLiftedForTheLongest)
{
    EnterMenu();
    Counter& coin = *Status().Coin();
    coin.CountBy(100, 2s);
    coin.CountBy(50, 2s);
    clock.Advance(1s);
    // The first 100 are in already and half of the 50 has been counted: 500 + 100 + 25. The second
    // call must not throw away what the first had still to add.
    EXPECT_EQ(coin.Value(), 625);

    Status().CounterTot(*Status().Gem(), 500, 2s);
    Status().CounterTot(*Status().Life(), 1, 1s);
    clock.Advance(1s);
    EXPECT_EQ(coin.Value(), 650);
    // The life counter is done after 1 second, but the gems take 2, and the bar comes down with
    // the later of them.
    EXPECT_TRUE(Status().IsLifted());
    clock.Advance(1s);
    EXPECT_EQ(Status().Gem()->Value(), 500);
    EXPECT_FALSE(Status().IsLifted());
}

TEST_F(Home, EnergyIsCountedOnceWithOrWithoutItsTimer)
{
    account.Lifes.Life = 2;
    EnterMenu();
    Status().StartRechargeTimer(10);
    // The second timer replaces the first. Had the 10 seconds gone on, there would be a third life
    // before the 64 seconds are over.
    Status().StartRechargeTimer(65);
    clock.Advance(64s);
    EXPECT_EQ(Status().RechargeSeconds(), 1);
    EXPECT_EQ(Status().Life()->Value(), 2);
    clock.Advance(10s);
    EXPECT_EQ(Status().Life()->Value(), 3);

    // A fresh account sets the balance, so the counter ends at 5 and adds nothing of its own on
    // top.
    account.Lifes.Life = 5;
    Receive("UserSchedules", {Personal(account), Personal(Dates::Format(clock.Now())), Personal("3/21/2026")});
    clock.Advance(1s);
    EXPECT_EQ(Status().Life()->Value(), 5);
}

TEST_F(Home, EnergyFromOneEndOfAnIntToTheOtherIsCountedWhole)
{
    // The two balances lie 4294967294 apart, which no int holds, so the difference has to be taken
    // in a wider type.
    account.Lifes.Life = -std::numeric_limits<int>::max();
    EnterMenu();
    account.Lifes.Life = std::numeric_limits<int>::max();
    Receive("UserSchedules", {Personal(account), Personal(Dates::Format(clock.Now())), Personal("3/21/2026")});
    clock.Advance(1s);
    EXPECT_EQ(Status().Life()->Value(), std::numeric_limits<int>::max());

    // Counting on from the largest int stays there instead of overflowing.
    Status().Life()->CountBy(5, 1s);
    clock.Advance(1s);
    EXPECT_EQ(Status().Life()->Value(), std::numeric_limits<int>::max());
}

TEST_F(Home, ABalanceBelowNothingShowsAsNothing)
{
    account.Coin = -1;
    account.Gem = -5;
    account.Lifes.Life = -5;
    account.Lifes.MaxLife = -7;
    EnterMenu();
    clock.Advance(2s);
    for (const Counter* counter : {Status().Coin(), Status().Gem(), Status().Life()})
        EXPECT_EQ(counter->Value(), 0);
    EXPECT_EQ(Status().MaxLife(), 0);

    Status().Coin()->CountBy(-10, 1s);
    // The smallest int has no positive counterpart in an int, which makes it the hardest target to
    // count down to.
    Status().CounterTot(*Status().Gem(), std::numeric_limits<int>::min(), 1s);
    clock.Advance(500ms);
    EXPECT_EQ(Status().Coin()->Value(), 0) << "no minus on the way down either";
    EXPECT_EQ(Status().Gem()->Value(), 0);
}

TEST(Notices, TreasuresCountUnlessOneIsStillOpening)
{
    const QDateTime now({2026, 3, 21}, {20, 0});
    Classes::User u;
    // The empty space is not counted, although its time reads the same as that of the filled one.
    // This leaves 1.
    u.TreasuresSpace = {{.IsEmpty = true, .EndOpeningTime = u"NotStarted"_s}, {.EndOpeningTime = u"NotStarted"_s}};
    EXPECT_EQ(Notices::Treasures(u, now), 1);
    // A chest whose time ends exactly now is still opening and silences the whole badge. One
    // second later it is ready and counts together with the waiting one.
    u.TreasuresSpace.append({.EndOpeningTime = Dates::Format(now)});
    EXPECT_EQ(Notices::Treasures(u, now), 0);
    EXPECT_EQ(Notices::Treasures(u, now.addSecs(1)), 2);
}

TEST(Notices, TheShopCountsTheWeeklyDayADayAfterTheLastClaimAndFreeSupplies)
{
    const QString monday = u"3/2/2026 12:00:00 AM"_s;
    const QString mondayEvening = u"3/2/2026 8:00:00 PM"_s;
    const QString tuesday = u"3/3/2026 12:00:00 AM"_s;
    Classes::UserShopData shop;
    // The 9 supplies for gems are left out and the 2 free ones counted, so each case expects 2, or
    // 3 when a day of the week can be claimed.
    shop.SupplyProducts = {{.CurrencyType = Words::Currency::Gem, .Available = 9},
                           {.CurrencyType = Words::Currency::Free, .Available = 2}};
    // Claimed on Monday evening, the next day's tile waits until Tuesday evening, and so does the badge.
    const std::tuple<QString, QString, QString, int> cases[] = {{{}, {}, monday, 3},
                                                                {monday, {}, monday, 2},
                                                                {monday, {}, tuesday, 3},
                                                                {mondayEvening, {}, tuesday, 2},
                                                                {monday, monday, tuesday, 2}};
    for (const auto& [first, second, today, expected] : cases) {
        SCOPED_TRACE((first + u" / "_s + today).toStdString());
        Classes::User u;
        u.URewardWeek = {{1, first}, {2, second}};
        EXPECT_EQ(Notices::Shop(u, shop, Dates::Parse(today)), expected);
    }
}

} // namespace
