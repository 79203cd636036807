/*
 * Opens chests in three ways: by waiting, with a key and straight from the shop. One button per
 * space starts the opening, uses the key or collects, depending on the chest's state, so the test
 * waits for each state before it taps again.
 */
#include "menu/shell/UIController.h"
#include "menu/treasures/PanelTreasure.h"
#include "support/Journey.h"

namespace {

using TreasuresJourney = Journey;

TEST_F(TreasuresJourney, ANewcomerOpensAChestByWaitingAndOneWithAKey)
{
    Gamer& gamer = LaunchToHome();
    // Reads the panel afresh at each call, with spaces counted from 0; one beyond the list gives
    // an empty string. It needs the menu to be the current scene.
    const auto stateOf = [&](int space) {
        const auto* menu = qobject_cast<UIController*>(gamer.client.Scene());
        return menu->Find<PanelTreasure>()->Slots().value(space).toMap().value(u"state"_s).toString();
    };

    gamer.Tap(u"home.treasures"_s);
    gamer.WaitFor(u"treasures.space1"_s);
    gamer.Pass(1s);
    gamer.Shot(u"treasures"_s);

    gamer.Tap(u"treasures.button0"_s);
    gamer.WaitUntil(u"the wooden chest to open"_s, [&] { return stateOf(0) == u"opening"; });
    // The wooden chest is still opening, so this tap has to be refused.
    gamer.Tap(u"treasures.button1"_s);
    gamer.WaitForText(u"صندوق دیگری در حال باز شدن است"_s);
    gamer.Pass(2500ms);
    gamer.Shot(u"treasures-opening"_s);

    // The hour passes on the test's clock, not in real time.
    clock.Advance(1h);
    gamer.WaitUntil(u"the wooden chest to be ready"_s, [&] { return stateOf(0) == u"ready"; });
    gamer.Tap(u"treasures.button0"_s);
    gamer.Pass(700ms);
    gamer.Shot(u"treasures-collecting"_s);
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.Tap(u"rewards.collect"_s);
    gamer.WaitUntilGone(u"rewards"_s);
    EXPECT_EQ(stateOf(0), u"empty"_s);

    // The silver chest has its key.
    gamer.Tap(u"treasures.button1"_s);
    gamer.WaitUntil(u"the silver chest to open"_s, [&] { return stateOf(1) == u"opening"; });
    // The second tap on an opening chest spends the key, which is why no silver key is left below.
    gamer.Tap(u"treasures.button1"_s);
    gamer.WaitUntil(u"the key to open it"_s, [&] { return stateOf(1) == u"ready"; });
    EXPECT_EQ(gamer.services.player.u().Keys.SilverKeys, 0);
    gamer.Tap(u"treasures.button1"_s);
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.Tap(u"rewards.collect"_s);
    gamer.WaitUntilGone(u"rewards"_s);
    gamer.Pass(1s);
    gamer.Shot(u"treasures-empty"_s);
    gamer.Tap(u"treasures.close"_s);
    gamer.WaitUntilGone(u"treasures"_s);

    // A chest bought in the shop opens at once.
    gamer.Tap(u"home.shop"_s);
    gamer.WaitFor(u"shop.banner"_s);
    gamer.Tap(u"shop.buy.s1"_s);
    gamer.WaitFor(u"treasureUnlock"_s);
    gamer.Pass(1200ms);
    gamer.Shot(u"treasure-unlock"_s);
    // No tap on a space is needed here: the rewards follow the unlocking by themselves.
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.Pass(1s);
    gamer.Shot(u"treasure-unlock-rewards"_s);
    gamer.Tap(u"rewards.collect"_s);
    gamer.WaitUntilGone(u"treasureUnlock"_s);
}

} // namespace
