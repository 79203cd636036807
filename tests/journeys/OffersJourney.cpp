/*
 * Checks that a new player is greeted with an offer that fades in at full size, and that buying it
 * costs 15 gems and leads to the rewards.
 */
#include "standin/shop/Shop.h"
#include "support/Journey.h"

#include <QQuickItem>

namespace {

class OffersJourney : public Journey
{
protected:
    // The constructor runs before the test body launches the client, so the greeting is already
    // switched on at login.
    OffersJourney() { server.Get<Standin::Shop>().greetWithOffer = true; }
};

TEST_F(OffersJourney, ANewcomerIsOfferedTheStarterBannerAndBuysIt)
{
    Gamer& gamer = LaunchToHome();
    // The offer comes by a fade alone: nothing grows.
    const QQuickItem* box = gamer.WaitFor(u"offer.box"_s);
    gamer.Pass(250ms);
    EXPECT_EQ(box->scale(), 1);
    EXPECT_LT(box->opacity(), 1);
    gamer.WaitFor(u"offer.buy"_s);
    gamer.Pass(1500ms);
    gamer.Shot(u"offer"_s);
    const int gems = gamer.services.player.u().Gem;

    gamer.Tap(u"offer.buy"_s);
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.WaitUntilGone(u"offer"_s);
    EXPECT_EQ(gamer.services.player.u().Gem, gems - 15);
    gamer.Tap(u"rewards.collect"_s);
    gamer.WaitUntilGone(u"rewards"_s);
}

} // namespace
