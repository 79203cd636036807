#include "core/Dates.h"
#include "menu/shell/UIController.h"
#include "menu/shop/PanelShop.h"
#include "menu/statusbar/StatusBar.h"
#include "standin/Peer.h"
#include "standin/shop/Shop.h"
#include "support/Journey.h"

namespace {

class ShopJourney : public Journey
{
protected:
    static UIController& MenuOf(Gamer& gamer) { return *qobject_cast<UIController*>(gamer.client.Scene()); }

    /// Once nothing flies and nothing counts, every counter shows what the stand-in holds.
    void ExpectCountersTrue(Gamer& gamer, const char* step)
    {
        SCOPED_TRACE(step);
        StatusBar& status = MenuOf(gamer).Status();
        gamer.WaitUntilGone(u"rewardBursts"_s);
        gamer.Pass(2s);
        gamer.WaitUntil(u"the counters at rest"_s, [&] {
            return !status.Coin()->IsCounting() && !status.Gem()->IsCounting() && !status.Life()->IsCounting();
        });
        const Classes::User& account = PeerOf(gamer).User();
        EXPECT_EQ(status.Coin()->Value(), account.Coin);
        EXPECT_EQ(status.Gem()->Value(), account.Gem);
        EXPECT_EQ(status.Life()->Value(), account.Lifes.Life);
    }

    void Collect(Gamer& gamer)
    {
        gamer.WaitFor(u"rewards.collect"_s);
        gamer.Pass(1s);
        gamer.Tap(u"rewards.collect"_s);
        gamer.WaitUntilGone(u"rewards"_s);
    }
};

TEST_F(ShopJourney, ANewcomerClaimsHisDayAndTheGiftAndBuysGems)
{
    server.Get<Standin::Shop>().catalogue.LifeProducts.clear();
    Gamer& gamer = LaunchToHome();

    // The timed banner's thumbnail names it and counts down its hours past a day.
    gamer.WaitFor(u"home.supply.0.expiry"_s);
    gamer.WaitForText(u"بسته شروع"_s);
    gamer.WaitForText(u"29:59:"_s);
    gamer.Shot(u"home-banners"_s);

    gamer.Tap(u"home.shop"_s);
    gamer.Shot(u"shop-loading"_s);
    gamer.WaitFor(u"shop.banner"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-special"_s);
    // Each day says what it gives, and the whole week shows without scrolling.
    gamer.WaitForText(u"250 سکه"_s);
    gamer.ExpectInside(u"shop.day.7"_s, u"shop.special"_s);
    gamer.Tap(u"shop.nextBanner"_s);
    gamer.WaitForText(u"قهرمان سهراب"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-banner-champion"_s);

    gamer.Tap(u"shop.claim.1"_s);
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-weekly-reward"_s);
    gamer.Tap(u"rewards.collect"_s);
    gamer.WaitUntilGone(u"rewards"_s);
    gamer.WaitForText(u"جایزه روز بعد"_s);
    ExpectCountersTrue(gamer, "the weekly day");

    // Three days on, the fourth day's tag hangs below it, clear of its claim and its words, and the days taken
    // are dimmed, the seventh faded.
    const QString dayAgo = Dates::Format(clock.Now().addSecs(-25 * 3600));
    for (Classes::URewardWeek& day : PeerOf(gamer).User().URewardWeek) {
        if (day.DayNumber <= 3)
            day.ReceivedData = dayAgo;
    }
    gamer.Tap(u"shop.close"_s);
    gamer.WaitUntilGone(u"shop"_s);
    gamer.Tap(u"home.shop"_s);
    gamer.WaitFor(u"shop.dayClaim.4"_s);
    gamer.Pass(1s);
    gamer.ExpectClear(u"shop.tag.4"_s, {u"shop.dayClaim.4"_s, u"shop.dayLabel.4"_s, u"shop.dayTitle.4"_s});
    gamer.Shot(u"shop-weekly-fourth-day"_s);

    gamer.Tap(u"shop.buy.s0"_s);
    Collect(gamer);
    gamer.Pass(1s);
    gamer.Shot(u"shop-gift-waiting"_s);
    gamer.ExpectInside(u"shop.buy.s0"_s, u"shop.supply.s0"_s);
    ExpectCountersTrue(gamer, "the free gift");

    gamer.Tap(u"shop.tabs.1"_s);
    gamer.WaitFor(u"shop.pack.g1"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-gems"_s);
    const int coins = gamer.services.player.u().Coin;
    gamer.Tap(u"shop.buy.g1"_s);
    gamer.Shot(u"shop-buying"_s);
    Collect(gamer);
    EXPECT_EQ(gamer.services.player.u().Coin, coins - 400);
    ExpectCountersTrue(gamer, "the first gem pack, with its gift");
    EXPECT_EQ(PeerOf(gamer).User().Gem, 20 + 2 + 10 + 5);

    // Money is not taken on this device: the tap is told so, and nothing else happens.
    gamer.Tap(u"shop.buy.g2"_s);
    gamer.WaitForText(u"پرداخت با تومان روی این دستگاه ممکن نیست"_s);
    gamer.Shot(u"shop-no-money-payments"_s);

    gamer.Tap(u"shop.tabs.2"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-coins"_s);
    gamer.Tap(u"shop.tabs.3"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-energy-empty"_s);
    gamer.Tap(u"shop.close"_s);
    gamer.WaitUntilGone(u"shop"_s);
}

TEST_F(ShopJourney, GemsAreSpentOnlyOnASecondWordAndEveryCounterEndsAtTheAccount)
{
    Gamer& gamer = LaunchToHome();
    PanelShop& shop = *MenuOf(gamer).Find<PanelShop>();
    gamer.Tap(u"home.shop"_s);
    gamer.WaitFor(u"shop.banner"_s);
    gamer.Pass(1s);

    // The silver chest: 420 coins for 200 coins and 2 gems, opened at once.
    gamer.Tap(u"shop.buy.s1"_s);
    gamer.WaitFor(u"treasureUnlock"_s);
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.Pass(1s);
    gamer.Tap(u"rewards.collect"_s);
    // While they fly in, the counters lifted above the layers lie over the shop's own, clear of its tabs.
    gamer.WaitFor(u"status.lifted"_s);
    gamer.Shot(u"shop-rewards-flying"_s);
    gamer.ExpectClear(u"status.lifted"_s, {u"shop.tabs"_s, u"shop.close"_s});
    gamer.ExpectInside(u"status.lifted"_s, u"shop.wallet"_s);
    gamer.ExpectInside(u"shop.wallet"_s, u"status.lifted"_s);
    gamer.WaitUntilGone(u"rewards"_s);
    gamer.WaitUntilGone(u"treasureUnlock"_s);
    ExpectCountersTrue(gamer, "the silver chest");

    // 280 coins cannot pay the 400 of the gem pack: told in the shop, which turns to the coins.
    gamer.Tap(u"shop.tabs.1"_s);
    gamer.WaitFor(u"shop.buy.g1"_s);
    gamer.Pass(1s);
    const int sent = PeerOf(gamer).User().Coin;
    gamer.Tap(u"shop.buy.g1"_s);
    gamer.WaitForText(u"سکه های شما کافی نیست"_s);
    gamer.WaitUntil(u"the coins tab"_s, [&] { return shop.Tabs()->Current() == PanelShop::Coins; });
    gamer.Pass(1s);
    gamer.Shot(u"shop-too-few-coins"_s);
    EXPECT_EQ(PeerOf(gamer).User().Coin, sent);

    // 500 coins for 10 gems: asked first; closed once, unpaid, and then confirmed.
    gamer.Tap(u"shop.buy.c1"_s);
    gamer.WaitFor(u"errorPopup.confirm"_s);
    gamer.WaitForText(u"آیا از پرداخت"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-confirm-gems"_s);
    gamer.Tap(u"errorPopup.close"_s);
    gamer.WaitUntilGone(u"errorPopup"_s);
    gamer.Pass(1s);
    EXPECT_EQ(PeerOf(gamer).User().Gem, 22);
    gamer.Tap(u"shop.buy.c1"_s);
    gamer.WaitFor(u"errorPopup.confirm"_s);
    gamer.Pass(500ms);
    gamer.Tap(u"errorPopup.confirm"_s);
    Collect(gamer);
    ExpectCountersTrue(gamer, "500 coins for 10 gems");
    EXPECT_EQ(PeerOf(gamer).User().Gem, 12);

    // The frame supply, named with its days, for 25 gems: 12 are too few.
    gamer.Tap(u"shop.tabs.0"_s);
    gamer.WaitFor(u"shop.buy.s3"_s);
    gamer.Pass(1s);
    gamer.Tap(u"shop.buy.s3"_s);
    gamer.WaitForText(u"الماس های شما کافی نیست"_s);
    gamer.WaitUntil(u"the gems tab"_s, [&] { return shop.Tabs()->Current() == PanelShop::Gems; });

    // 1500 coins for 25 gems once the gem pack has brought 15.
    gamer.Pass(1s);
    gamer.Tap(u"shop.buy.g1"_s);
    Collect(gamer);
    ExpectCountersTrue(gamer, "the gem pack");
    gamer.Tap(u"shop.tabs.0"_s);
    gamer.WaitFor(u"shop.buy.s3"_s);
    gamer.Pass(1s);
    gamer.Tap(u"shop.buy.s3"_s);
    gamer.WaitUntil(u"the frame's days in the question"_s, [&] {
        return gamer.services.errorPopup.Details().Text().contains(u"برای خرید قاب پلاتینی 3 روزه"_s);
    });
    gamer.Pass(1s);
    gamer.Shot(u"shop-confirm-frame"_s);
    gamer.Tap(u"errorPopup.confirm"_s);
    gamer.WaitForText(u"عملیات خرید موفقیت آمیز"_s);
    ExpectCountersTrue(gamer, "the frame");
    EXPECT_EQ(PeerOf(gamer).User().Gem, 2);
    gamer.Pass(1s);
    gamer.Shot(u"shop-frame-bought"_s);
}

} // namespace
