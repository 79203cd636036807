#include "standin/shop/Shop.h"
#include "support/Journey.h"

namespace {

using ShopJourney = Journey;

TEST_F(ShopJourney, ANewcomerClaimsHisDayAndTheGiftAndBuysGems)
{
    server.Get<Standin::Shop>().catalogue.LifeProducts.clear();
    Gamer& gamer = LaunchToHome();

    gamer.Tap(u"home.shop"_s);
    gamer.Shot(u"shop-loading"_s);
    gamer.WaitFor(u"shop.banner"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-special"_s);

    gamer.Tap(u"shop.claim.1"_s);
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-weekly-reward"_s);
    gamer.Tap(u"rewards.collect"_s);
    gamer.WaitUntilGone(u"rewards"_s);
    gamer.WaitForText(u"فردا"_s);

    gamer.Tap(u"shop.buy.s0"_s);
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.Tap(u"rewards.collect"_s);
    gamer.WaitUntilGone(u"rewards"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-gift-waiting"_s);

    gamer.Tap(u"shop.tabs.1"_s);
    gamer.WaitFor(u"shop.pack.g1"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-gems"_s);
    const int coins = gamer.services.player.u().Coin;
    gamer.Tap(u"shop.buy.g1"_s);
    gamer.Shot(u"shop-buying"_s);
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.Tap(u"rewards.collect"_s);
    gamer.WaitUntilGone(u"rewards"_s);
    EXPECT_EQ(gamer.services.player.u().Coin, coins - 400);

    gamer.Tap(u"shop.tabs.2"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-coins"_s);
    gamer.Tap(u"shop.tabs.3"_s);
    gamer.Pass(1s);
    gamer.Shot(u"shop-energy-empty"_s);
    gamer.Tap(u"shop.close"_s);
    gamer.WaitUntilGone(u"shop"_s);
}

} // namespace
