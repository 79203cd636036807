/*
 * Follows rewards from the popup that shows them, through the icons that fly out of it, to the
 * counters and buttons where they land, and covers the shortage popup, the buy button and the
 * volume bars beside them. The fixture enters the menu with known balances and records every sound
 * started afterwards. Tests credit the account by message, show or burst rewards directly, then
 * advance the clock and compare counters, sounds and callbacks.
 */
#include "audio/Audio.h"
#include "core/Preferences.h"
#include "menu/home/HomeScreen.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "support/ClientFixture.h"
#include "support/Reward.h"
#include "ui/layers/LayerStack.h"
#include "ui/rewards/ButtonController.h"
#include "ui/rewards/ClaimableRewards.h"
#include "ui/rewards/CurrencyLow.h"
#include "ui/rewards/RewardBursts.h"
#include "ui/volume/VolumeBar.h"

using testing::ElementsAre;

class Rewards : public ClientFixture
{
protected:
    // The balances must be set before EnterMenu(), since the counters start from them. Sounds are
    // connected only after the menu has settled, so those of the entry do not disturb the counts.
    Rewards()
    {
        account.Coin = 100;
        account.Gem = 10;
        EnterMenu();
        clock.Advance(2s);
        menu = SceneAs<UIController>();
        QObject::connect(&services.audio.mixer, &Mixer::started, menu,
                         [this](auto, const QString& name) { sounds << name; });
    }

    ClaimableRewards& Popup() { return *menu->Find<ClaimableRewards>(); }
    RewardBursts& Bursts() { return *menu->Find<RewardBursts>(); }
    StatusBar& Status() { return menu->Status(); }

    UIController* menu = nullptr;
    QStringList sounds;
    int confirmed = 0;
    // Handed to screens as their callback; confirmed then tells whether it ran once, twice or not
    // at all.
    const std::function<void()> confirm = [this] { ++confirmed; };
};

TEST_F(Rewards, TilesAppearInTurnAndAreCollectedOnceIntoTheCounters)
{
    // With Burst off the tile is shown and collected like the others, but sends no icon and leaves
    // its counter as it was.
    Classes::OverallRewards staysPut = Reward(u"Life"_s, u"3"_s);
    staysPut.Burst = false;
    const int life = Status().Life()->Value();
    // The answer that brings them has credited the account.
    account.Coin = 150;
    account.Gem = 15;
    Receive("UpdateUserData", {Personal(account)});
    Popup().ShowRewards({Reward(u"Coin"_s, u"50"_s), staysPut, Reward(u"Gem"_s, u"5"_s)}, {}, confirm);
    // Each icon that lands knocks its counter's icon.
    QMap<const Counter*, int> knocks;
    for (const Counter* counter : {Status().Coin(), Status().Gem(), Status().Life()})
        QObject::connect(counter, &Counter::touched, menu, [&knocks, counter] { ++knocks[counter]; });
    EXPECT_EQ(Popup().Title(), u"جایزه های شما"_s);
    // Two of the three tiles are out at 599 ms, so this Collect is ignored. At 900 ms in total it
    // is accepted, and the repeated call must not confirm again.
    clock.Advance(599ms);
    EXPECT_EQ(Popup().ShownCount(), 2);
    Popup().Collect();
    EXPECT_EQ(confirmed, 0);

    clock.Advance(301ms);
    Popup().Collect();
    Popup().Collect();
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Status().IsLifted());
    clock.Advance(999ms);
    // The account already holds 150, yet the counter keeps its old target until icons land, or the
    // flight would have nothing left to add.
    EXPECT_EQ(Status().Coin()->Target(), 100) << "nothing has arrived yet";

    clock.Advance(10s);
    EXPECT_EQ(Status().Coin()->Value(), 150);
    EXPECT_EQ(Status().Gem()->Value(), 15);
    EXPECT_EQ(Status().Life()->Value(), life);
    EXPECT_FALSE(Status().IsLifted());
    EXPECT_TRUE(services.layers.Floating()->Screens().isEmpty());
    // One popup sound belongs to each tile. Coins and gems fly as ten icons each, whatever their
    // amounts of 50 and 5, which makes the twenty collecting sounds.
    EXPECT_EQ(sounds.count(DataSound::RewardItemsPopup), 3);
    EXPECT_EQ(sounds.count(DataSound::BurstReward), 1);
    EXPECT_EQ(sounds.count(DataSound::CollectCoin), 20);
    EXPECT_EQ(sounds.count(DataSound::ButtonClose), 0);
    EXPECT_EQ(knocks.value(Status().Coin()), 10);
    EXPECT_EQ(knocks.value(Status().Gem()), 10);
    EXPECT_EQ(knocks.value(Status().Life()), 0);
}

TEST_F(Rewards, ACounterThatShowsTheAccountAlreadyIsNotCountedPastIt)
{
    account.Coin = 150;
    Receive("UpdateUserData", {Personal(account)});
    Status().CountToAccount(0ms);
    Popup().ShowRewards({Reward(u"Coin"_s, u"50"_s)}, {});
    clock.Advance(1s);
    Popup().Collect();
    int most = 0;
    // The highest value is sampled over ten seconds, because a counter that ran to 200 and fell
    // back would look right at the end.
    for (int step = 0; step < 100; ++step) {
        clock.Advance(100ms);
        most = std::max(most, Status().Coin()->Value());
    }
    EXPECT_EQ(most, 150);
}

TEST_F(Rewards, AValueThatCannotFlyDoesNotLockTheScreen)
{
    // Zero, a word and a negative number give no icon to wait for. The popup therefore closes as a
    // plain one, with the closing sound and the bar left down, but still confirms.
    Popup().ShowRewards({Reward(u"Coin"_s, u"0"_s), Reward(u"Frame"_s, u"Golden"_s), Reward(u"Trophy"_s, u"-4"_s)}, {},
                        confirm);
    clock.Advance(1s);
    services.layers.Back();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(sounds.last(), DataSound::ButtonClose);
    EXPECT_FALSE(Status().IsLifted());
    clock.Advance(1s);
    EXPECT_FALSE(Popup().IsShown());
}

TEST_F(Rewards, TheConfirmActionMayShowTheNextRewards)
{
    // The action refills the same popup while that popup is finishing its first collection. The
    // closing already begun must not take the second set down with it.
    Popup().ShowRewards({Reward(u"Coin"_s, u"1"_s)}, {},
                        [this] { Popup().ShowRewards({Reward(u"Gem"_s, u"1"_s)}, u"بعدی"_s, confirm); });
    clock.Advance(1s);
    Popup().Collect();
    clock.Advance(1s);
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().Title(), u"بعدی"_s);
    Popup().Collect();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Rewards, EachTypeFliesInItsOwnWay)
{
    // The icon count follows type and amount: five lives send five icons, thirty trophies ten,
    // four golden treasures two. The last row shows that a huge amount of an unlisted type stays
    // at twenty.
    const struct
    {
        QString type, value;
        int icons;
        bool liftsTheBar;
        QRgb trail;
        // Each icon knocks the treasures' button as it lands there.
        bool kept;
    } cases[] = {
        {u"Trophy"_s, u"30"_s, 10, false, 0xFFC94A, false},
        {u"Life"_s, u"1"_s, 1, true, 0xC070FF, false},
        {u"Life"_s, u"5"_s, 5, true, 0xC070FF, false},
        {u"GoldenTreasure"_s, u"4"_s, 2, false, 0xFFC94A, true},
        {u"LegendaryTreasure"_s, u"3"_s, 2, false, 0xC070FF, true},
        {u"SilverKey"_s, u"4"_s, 4, false, 0x58B8FF, true},
        {u"WoodenKey"_s, u"2"_s, 2, false, 0xB8793F, true},
        {u"Unlisted"_s, u"2000000000"_s, 20, false, 0xFF5560, false},
    };
    int knocks = 0;
    QObject::connect(&menu->Home(), &HomeScreen::stashTouched, menu, [&knocks] { ++knocks; });
    for (const auto& [type, value, icons, liftsTheBar, trail, kept] : cases) {
        SCOPED_TRACE(qPrintable(type));
        knocks = 0;
        Bursts().DoBurst({300, 900}, {Reward(type, value)}, RewardBursts::Occasion::Collected);
        ASSERT_EQ(Bursts().Particles().size(), icons);
        const RewardParticle icon = Bursts().Particles().first();
        EXPECT_EQ(icon.trail, QColor(trail));
        EXPECT_EQ(icon.At(icon.departure), QPointF(300, 900));
        EXPECT_EQ(icon.At(icon.arrival), icon.to);
        EXPECT_EQ(Status().IsLifted(), liftsTheBar);
        // Four seconds let the whole burst land, so the next row starts with no particles and a
        // lowered bar.
        clock.Advance(4s);
        EXPECT_EQ(knocks, kept ? icons : 0);
    }
}

TEST_F(Rewards, ARechargedEnergyFliesIn)
{
    const int life = Status().Life()->Value();
    Status().StartRechargeTimer(2);
    clock.Advance(6s);
    EXPECT_EQ(Status().Life()->Value(), life + 1);
}

TEST_F(Rewards, AShortageLeadsToItsTabOfTheShop)
{
    CurrencyLow& low = *menu->Find<CurrencyLow>();
    QList<int> tabs;
    int shopOpened = 0;
    QObject::connect(&low, &CurrencyLow::shopRequested, [&](int tab) { tabs << tab; });
    // Confirming twice may act only once. A type without a shop tab, such as Other, just closes
    // the popup: four types are tried, but three tabs, openings and confirmations are counted.
    const auto confirmShortage = [&](const QString& type) {
        low.ShowLowCurrency(type, confirm);
        low.Confirm();
        low.Confirm();
        clock.Advance(1s);
        EXPECT_FALSE(low.IsShown());
    };

    menu->Register(MenuScreen::Shop, [&] { ++shopOpened; });
    for (const QString& type : {u"Gem"_s, u"Coin"_s, u"Life"_s, u"Other"_s})
        confirmShortage(type);
    EXPECT_THAT(tabs, ElementsAre(1, 2, 3));
    EXPECT_EQ(shopOpened, 3);
    EXPECT_EQ(confirmed, 3);
}

TEST_F(Rewards, ABuyButtonRunsOnlyItsLatestAction)
{
    ButtonController button(services.toasts);
    // The action replaces itself on the button before it has returned, and still calls confirm
    // afterwards, so the button has to keep the running callable alive. The second click then
    // reaches the disabled state and only shows its toast.
    const auto buy = [&] {
        button.SetDisableButton(u"خرید"_s, u"خریده شده"_s, false, u"20"_s, u"Gem"_s);
        confirm();
    };
    button.SetActiveButton(buy, u"خرید"_s, u"20"_s, u"Gem"_s);
    button.Click();
    button.Click();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(ToastText(), u"خریده شده"_s);
    EXPECT_TRUE(button.Currency().isEmpty());
}

TEST_F(Rewards, AVolumeBarIsHeardAtOnceAndStoredWhenItGoes)
{
    Preferences& preferences = services.preferences;
    preferences.SetFloat(u"music_sound_size"_s, 0.7);
    {
        VolumeBar music(services.audio.volumes, Mixer::Channel::Music);
        VolumeBar announcer(services.audio.volumes, Mixer::Channel::Announcer);
        // The stored fraction 0.7 is step 7 on the bar. Changing to 2.2 rounds up to step 3, heard
        // as 0.3, while step 11 of the announcer is stored as 11 and not as 1.1.
        EXPECT_EQ(music.Value(), 7);
        music.Change(2.2);
        announcer.Change(11);
        EXPECT_FLOAT_EQ(services.audio.mixer.Volume(Mixer::Channel::Music), 0.3F);
        EXPECT_EQ(announcer.Color(), QColor(0xFF6A00));
        // Storing waits for the bars to be destroyed at the end of this scope; until then the old
        // preference stands.
        EXPECT_DOUBLE_EQ(preferences.GetFloat(u"music_sound_size"_s), 0.7);
    }
    EXPECT_DOUBLE_EQ(preferences.GetFloat(u"music_sound_size"_s), 0.3);
    EXPECT_DOUBLE_EQ(preferences.GetFloat(u"announcer_sound_size"_s), 11);
}
