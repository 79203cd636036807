/*
 * Opens the earlier pack lists from the shop, pictures them while loading, fills them by hand and
 * looks at a filled and an empty tab.
 */
#include "menu/shell/UIController.h"
#include "menu/shop/PanelShops.h"
#include "support/Journey.h"

namespace {

class PackListsJourney : public Journey
{
protected:
    PackListsJourney()
    {
        // Has to be in place before the launch in the test body.
        adjustSettings = [](Settings& settings) { settings.legacyPackLists = true; };
    }
};

TEST_F(PackListsJourney, ADeveloperOpensTheEarlierPackListsFromTheShop)
{
    Gamer& gamer = LaunchToHome();
    gamer.Tap(u"home.shop"_s);
    gamer.Tap(u"shop.legacy"_s);
    gamer.WaitFor(u"packLists"_s);
    gamer.Pass(1s);
    gamer.Shot(u"pack-lists-loading"_s);

    // No server answers the lists' request: a developer fills them.
    auto* menu = qobject_cast<UIController*>(gamer.client.Scene());
    // Semicolons part the packs and commas their fields. The six gem packs run from g0 to g5, so
    // pack5 is the last; the third list stays empty for the tab opened below.
    menu->Find<PanelShops>()->CreateShop(u"Gem,g0,1200 الماس,390000;Gem,g1,600 الماس,210000;Gem,g2,250 الماس,99000;"
                                         u"Gem,g3,120 الماس,49000;Gem,g4,50 الماس,22000;Gem,g5,20 الماس,9000"_s,
                                         u"Coin,c0,500 سکه,10;Coin,c1,1500 سکه,25"_s, {});
    gamer.WaitFor(u"packLists.pack5"_s);
    gamer.Pass(1s);
    gamer.Shot(u"pack-lists"_s);
    gamer.Tap(u"packLists.tabs.2"_s);
    gamer.Pass(1s);
    gamer.Shot(u"pack-lists-empty"_s);
    gamer.Tap(u"packLists.close"_s);
    gamer.WaitUntilGone(u"packLists"_s);
}

} // namespace
