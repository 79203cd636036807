/*
 * Follows a player through his mailbox: deleting a letter is refused while its rewards wait,
 * collecting them raises his coins by 300, and after that the letter can be deleted and the rest
 * cleared. The coin count is read before anything is tapped, since the later check is relative to
 * it.
 */
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "support/Journey.h"

namespace {

class MailJourney : public Journey
{
};

TEST_F(MailJourney, APlayerCollectsALettersRewardsAndEmptiesHisMailbox)
{
    Gamer& gamer = LaunchToHome();
    const int coins = gamer.services.player.u().Coin;
    gamer.Tap(u"home.letters"_s);
    gamer.WaitFor(u"letters.collect"_s);
    gamer.Pass(2s);
    gamer.Shot(u"letters"_s);

    gamer.Tap(u"letters.delete"_s);
    gamer.WaitForText(u"هنوز جوایز داخل پیام رو نگرفتی!"_s);
    // The rewards fly to the mailbox's own counters, which it docks while shown.
    const StatusBar& status = qobject_cast<UIController*>(gamer.client.Scene())->Status();
    ASSERT_NE(status.Dock(), nullptr);
    EXPECT_EQ(status.Dock()->objectName(), u"letters.wallet"_s);
    gamer.Tap(u"letters.collect"_s);
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.Pass(3s);
    gamer.Tap(u"rewards.collect"_s);
    gamer.Pass(700ms);
    gamer.Shot(u"letters-rewards-flying"_s);
    gamer.WaitFor(u"letters.collected"_s);
    EXPECT_EQ(gamer.services.player.u().Coin, coins + 300);
    gamer.Pass(2s);
    gamer.Shot(u"letters-collected"_s);

    gamer.Tap(u"letters.delete"_s);
    gamer.WaitForText(u"پیام انتخابی حذف شد"_s);
    gamer.Pass(5s);
    // The first deletion removes the selected letter; this button clears the read ones, after
    // which the list has to be empty, both now and once the mailbox is closed.
    gamer.Tap(u"letters.deleteRead"_s);
    gamer.WaitForText(u"نامه‌ای برای نمایش نیست"_s);
    gamer.Pass(5s);
    gamer.Shot(u"letters-empty"_s);
    EXPECT_TRUE(gamer.services.player.u().Letters.isEmpty());
    gamer.Tap(u"letters.close"_s);
    gamer.Pass(1s);
    EXPECT_EQ(gamer.services.player.u().Letters.size(), 0);
}

} // namespace
