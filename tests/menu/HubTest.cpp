/*
 * Checks what the menu's screens share: opening one another with an argument, the shortage dialog,
 * the reward panel, and the purchase flow that ties them together. Those dialogs are awaited as
 * coroutines, so a test starts a flow, answers the dialog by hand and then looks at the result. An
 * empty result means that the flow is still waiting. The pauses between steps give a dialog time
 * to close before the next one is asked for.
 */
#include "core/Preferences.h"
#include "menu/shell/Purchase.h"
#include "session/Router.h"
#include "support/MenuFixture.h"
#include "support/Reward.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/layers/LayerStack.h"
#include "ui/layers/PanelManager.h"
#include "ui/rewards/ClaimableRewards.h"

namespace {

using testing::ElementsAre;
using Outcome = Purchase::Outcome;

class Hub : public MenuFixture
{
protected:
    void SetUp() override
    {
        // Set before entering, because the purchase tests measure their prices of 80 and 101
        // against these 100 coins.
        account.Coin = 100;
        Enter();
    }

    /// Runs the flow and keeps what it gives.
    template <class T>
    void Run(std::optional<T>& result, Task<T> task)
    {
        // Cleared first, so that a value left from an earlier run cannot pass for the new answer.
        // The flow writes through the reference when it ends, so the optional has to live until
        // then.
        result.reset();
        flows.Start([&result, task = std::move(task)]() mutable -> Task<> { result = co_await std::move(task); });
    }

    // For orders that are settled within the call. One that stops at the confirmation must go
    // through Run with an optional kept by the test, because this one is gone on return.
    std::optional<Outcome> Buy(PurchaseOrder order)
    {
        std::optional<Outcome> outcome;
        Run(outcome, Get<Purchase>().Buy(std::move(order)));
        return outcome;
    }

    Scope flows;
};

TEST_F(Hub, ScreensOpenWithTheirArgument)
{
    QVariantList shop;
    QList<ReportSubject> reports;
    Menu().RegisterWith(MenuScreen::Shop, [&](const QVariant& tab) { shop << tab; });
    Menu().RegisterWith(MenuScreen::Report,
                        [&](const QVariant& subject) { reports << subject.value<ReportSubject>(); });
    Menu().OpenShop(2);
    Menu().Open(MenuScreen::Shop);
    Menu().OpenReport({u"Tag7"_s, 1, u"chat-3"_s});
    // Without an argument the screen still gets a QVariant, but an invalid one, which differs from
    // tab 0.
    EXPECT_THAT(shop, ElementsAre(QVariant(2), QVariant()));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].chatId, u"chat-3"_s);

    int accounts = 0;
    QStringList profiles;
    Menu().Register(MenuScreen::Account, [&] { ++accounts; });
    Menu().RegisterWith(MenuScreen::Profile, [&](const QVariant& tag) { profiles << tag.toString(); });
    Menu().Open_UserInfo();
    // Opened by tag, the player's own profile is shown as a profile; only Open_UserInfo goes to
    // the account screen.
    Menu().OpenProfile(account.Tag);
    Menu().OpenProfile(u"Other"_s);
    EXPECT_EQ(accounts, 1);
    EXPECT_EQ(profiles, (QStringList{account.Tag, u"Other"_s}));
}

TEST_F(Hub, TheShortageOpensTheShopsTabAndThenTheCallersAction)
{
    QVariantList tabs;
    QStringList steps;
    Menu().RegisterWith(MenuScreen::Shop, [&](const QVariant& tab) {
        tabs << tab;
        steps << u"shop"_s;
    });
    CurrencyLow& low = Get<CurrencyLow>();
    std::optional<bool> accepted;
    Run(accepted, low.Offer(u"Gem"_s));
    // Confirming opens the shop on the tab of the missing currency, 1 for gems and 3 for lives,
    // and resumes the waiting flow at once.
    low.Confirm();
    EXPECT_EQ(accepted, true);
    EXPECT_THAT(tabs, ElementsAre(QVariant(1)));

    clock.Advance(1s);
    // The caller's action runs after the shop has opened, not in its place.
    low.ShowLowCurrency(u"Life"_s, [&] { steps << u"action"_s; });
    low.Confirm();
    EXPECT_THAT(steps, ElementsAre(u"shop"_s, u"shop"_s, u"action"_s));
    EXPECT_THAT(tabs.last(), QVariant(3));

    clock.Advance(1s);
    Run(accepted, low.Offer(u"Coin"_s));
    clock.Advance(1s);
    // Leaving by the back key counts as a refusal; the flow must not be left waiting.
    services.layers.Back();
    clock.Advance(1s);
    EXPECT_EQ(accepted, false);
    // A currency without a shop tab is refused straight away, so no clock has to move before the
    // answer.
    Run(accepted, low.Offer(u"Rubies"_s));
    EXPECT_EQ(accepted, false);
}

TEST_F(Hub, TheRewardsAreAwaitedUntilCollectedOrClosed)
{
    ClaimableRewards& rewards = Get<ClaimableRewards>();
    std::optional<bool> collected;
    Run(collected, rewards.Claim({Reward(u"Coin"_s, u"10"_s)}));
    clock.Advance(1s);
    EXPECT_FALSE(collected);
    rewards.Collect();
    EXPECT_EQ(collected, true);

    clock.Advance(5s);
    Run(collected, rewards.Claim({Reward(u"Gem"_s, u"1"_s)}));
    std::optional<bool> later;
    // The panel holds one claim at a time. The new one ends the first with false, so that its flow
    // does not wait for ever.
    Run(later, rewards.Claim({Reward(u"Coin"_s, u"2"_s)}));
    EXPECT_EQ(collected, false) << "taken by the next rewards";
    clock.Advance(1s);
    // Closing the panel from outside resolves the claim just as a refusal would.
    flows.Start(services.layers.CloseAllPanels());
    clock.Advance(1s);
    EXPECT_EQ(later, false);
}

TEST_F(Hub, APurchaseChecksAsksHoldsAndSends)
{
    // Declared before the order, which keeps a pointer to it. It stays pending from the sending
    // until the named answer arrives.
    PendingRequest hold(services, {u"ResultBuyChampion"_s});
    const PurchaseOrder order{.currency = Words::Currency::Coin,
                              .price = 80,
                              .confirmation = ErrorPopup::Request{.title = u"خرید قهرمان"_s},
                              .hold = &hold,
                              .method = u"BuyChampion"_s,
                              .arguments = {u"Hero"_s},
                              .analyticsEvent = u"champion_buy"_s,
                              .analyticsParameters = {{u"name"_s, u"Hero"_s}}};

    PurchaseOrder dear = order;
    // One coin more than the account has. The balance is checked before the question, so the order
    // ends as Short and the shortage dialog opens instead.
    dear.price = 101;
    EXPECT_EQ(Buy(dear), Outcome::Short);
    EXPECT_EQ(LackingCurrency(), u"Coin"_s);
    clock.Advance(1s);
    services.layers.Back();
    clock.Advance(1s);

    // Without the check and the question, the same price goes straight to the server.
    dear.checkBalance = false;
    dear.confirmation.reset();
    EXPECT_EQ(Buy(dear), Outcome::Sent) << "the server judges";
    // No answer comes in this test, so the hold is released by hand; otherwise the next order
    // would be Busy.
    hold.End();

    std::optional<Outcome> declined;
    Run(declined, Get<Purchase>().Buy(order));
    EXPECT_EQ(PopupTitle(), u"خرید قهرمان"_s);
    services.errorPopup.Cancel();
    EXPECT_EQ(declined, Outcome::Declined);
    // The order at 101 has already sent one BuyChampion, which would spoil the count below.
    ClearSent();

    clock.Advance(1s);
    std::optional<Outcome> bought;
    Run(bought, Get<Purchase>().Buy(order));
    std::optional<Outcome> again;
    // The dialog serves one question at a time. The second order gives way and the first keeps its
    // own, so confirming sends a single request.
    Run(again, Get<Purchase>().Buy(order));
    EXPECT_EQ(again, Outcome::Declined) << "the dialog was taken";
    services.errorPopup.Confirm();
    EXPECT_EQ(bought, Outcome::Sent);
    ASSERT_EQ(Sent("BuyChampion").size(), 1);
    EXPECT_EQ(Sent("BuyChampion")[0].Raw(0), u"Hero"_s);
    EXPECT_TRUE(IsWaiting());
    EXPECT_EQ(platform.events.last(), u"champion_buy Hero"_s);
    // The hold is still pending, so the order is turned away before anything is asked.
    EXPECT_EQ(Buy(order), Outcome::Busy);

    Receive("ResultBuyChampion", {Personal(Reply(u"Successful"_s)), Personal(account)});
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(hold.IsPending());
}

TEST_F(Hub, OneBalanceRuleForEveryCurrencyAndNoneForAnUnknownOne)
{
    const Classes::User user{.Coin = 100, .Gem = 10, .Lifes = {.Life = 3}};
    using enum Words::Currency;
    const struct
    {
        Words::Currency currency;
        int price;
        // The exact price is payable and one more is not. Currencies without a balance in the
        // account pay nothing but a price of 0.
        bool payable;
    } cases[] = {
        {Coin, 100, true}, {Coin, 101, false},  {Gem, 10, true},   {Gem, 11, false},  {Life, 3, true},
        {Life, 4, false},  {Unknown, 1, false}, {Toman, 1, false}, {Event, 1, false}, {Unknown, 0, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((Words::Text(each.currency) + u' ' + QString::number(each.price)).toStdString());
        EXPECT_EQ(Purchase::CanPay(user, each.currency, each.price), each.payable);
    }
}

TEST_F(Hub, AnAnswerReachesAHiddenScreensModel)
{
    struct Letters : PanelManager
    {
        explicit Letters(Services& services)
            : PanelManager(services.layers, QUrl(u"qrc:/Letters.qml"_s))
        {
            // The handler belongs to the panel object, not to its visibility, so it still runs
            // after the panel was closed.
            services.router.On("ResultBuyChampion", *this,
                               [this, &services](const Message&) { coins = services.player.u().Coin; });
        }
        int coins = 0;
    } letters{services};
    letters.Open();
    clock.Advance(1s);
    letters.CloseFullScreen();
    clock.Advance(1s);

    Classes::User richer = account;
    richer.Coin = 500;
    Receive("ResultBuyChampion", {Personal(Reply(u"Successful"_s)), Personal(richer)});
    EXPECT_EQ(letters.coins, 500) << "after the account was applied";
}

} // namespace
