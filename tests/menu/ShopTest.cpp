/*
 * Drives the shop panel from the player's taps to the server's answers and checks what the player
 * sees, hears and sends. The fixture fills the account, the catalogue and the shop records, then
 * enters the menu. A test opens the shop, taps through Buy, Claim or the tabs, moves a hand-driven
 * clock forward and reads the panel's lists. Orders are read back from the messages sent, and
 * answers are fed in as if received, so no step happens until the test moves the clock or delivers
 * a message. Some tests skip the panel and check the text and state functions with tables of
 * cases.
 */
#include "audio/Audio.h"
#include "core/Dates.h"
#include "menu/shop/PanelShop.h"
#include "menu/shop/ShopText.h"
#include "menu/statusbar/StatusBar.h"
#include "menu/treasures/PanelTreasureUnlock.h"
#include "support/MenuFixture.h"
#include "ui/feedback/ToastController.h"
#include "ui/rewards/ClaimableRewards.h"
#include "wire/CPrefs.h"
#include "wire/Json.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Video = Platform::VideoEnd;

namespace {

// The value is 10 in each pack, which is where the 10 in the expected questions, in "10_Coin" and
// in "10_Gem" comes from. The price goes in as text, because the record holds it as text.
Classes::ShopProducts Pack(const QString& id, Words::ProductType type, Words::Currency currency, int price)
{
    return {.Id = id,
            .State = true,
            .ProductType = type,
            .ProductValue = 10,
            .CurrencyType = currency,
            .Currency = QString::number(price)};
}

// The price is 15 in whatever currency is given, and the English name repeats the id, so an
// analytics line such as "shop_panel timed banner purchase" can be read back to its banner. The
// end date is written even when expiry is false, so a test can show that such a date is ignored.
Classes::SupplyBanners Banner(const QString& id, Words::Currency currency, bool expiry, const QDateTime& end)
{
    return {.Id = id,
            .State = true,
            .ProductType = Words::ProductType::Banner,
            .SupplyNameEn = id,
            .SupplyNameFa = u"بسته"_s,
            .Expiry = expiry,
            .ExpireDate = Dates::Format(end),
            .CurrencyType = currency,
            .Currency = u"15"_s};
}

// Tests pick records out of shopData by position: supply 0 is the gift, 1 the chest and 2 the
// cask, while banner 0 is the timed one. Adding or reordering records here shifts those positions
// and the banner order that the first test expects.
class Shop : public MenuFixture
{
protected:
    Shop()
    {
        const QDateTime now = clock.Now();
        // The balances are set against the prices below: 500 coins cover the 400 of g1 and of the
        // chest, and 10 gems cover the 5 of c1 but not the 12 of the cask or the 25 of c2.
        account.Coin = 500;
        account.Gem = 10;
        // One banner has 30 hours left, one has 4 seconds, and one carries a date three days gone
        // with its expiry off. The third must still be listed, and the second must not.
        shopData.SupplyBanners = {Banner(u"timed"_s, Words::Currency::Gem, true, now.addSecs(30 * 3600)),
                                  Banner(u"ending"_s, Words::Currency::Gem, true, now.addSecs(4)),
                                  Banner(u"forever"_s, Words::Currency::Gem, false, now.addDays(-3))};
        // Says outright that this banner is unsold, so its absence from the list comes from the
        // little time it has left.
        shopData.SupplyBanners[1].Purchased = false;
        shopData.FixedBanners = {Banner(u"money"_s, Words::Currency::Toman, false, {}),
                                 Banner(u"off"_s, Words::Currency::Gem, false, {})};
        // Switched off by its state alone; its price and currency would otherwise do.
        shopData.FixedBanners[1].State = false;
        // The chest has no English name, which leaves two spaces in its analytics line, and it is
        // the one supply marked small. The cask has no size, so it stands for the large cards.
        shopData.SupplyProducts = {{.Id = u"gift"_s,
                                    .ProductType = Words::ProductType::Supply,
                                    .CurrencyType = Words::Currency::Free,
                                    .Limit = 3,
                                    .Available = 3},
                                   {.Id = u"chest"_s,
                                    .ProductType = Words::ProductType::Supply,
                                    .SupplyNameFa = u"صندوق"_s,
                                    .Size = Words::SupplySize::Small,
                                    .CurrencyType = Words::Currency::Coin,
                                    .Limit = 1,
                                    .Available = 1,
                                    .Currency = u"400"_s},
                                   {.Id = u"cask"_s,
                                    .ProductType = Words::ProductType::Supply,
                                    .TypeName = u"AvatarFrame"_s,
                                    .SupplyNameEn = u"cask"_s,
                                    .SupplyNameFa = u"قاب طلایی"_s,
                                    .CurrencyType = Words::Currency::Gem,
                                    .Limit = 1,
                                    .Available = 1,
                                    .Currency = u"12"_s}};
        // The entry bears the same name as the cask's English name. The first of its two times is
        // the one that reaches the cask's title: 30 days, not 90.
        catalogues.AvatarFrames = {{.Name = u"cask"_s, .Time = {u"30"_s, u"90"_s}}};
        shopData.GemProducts = {Pack(u"g1"_s, Words::ProductType::Gem, Words::Currency::Coin, 400),
                                Pack(u"g2"_s, Words::ProductType::Gem, Words::Currency::Toman, 49000)};
        shopData.CoinProducts = {Pack(u"c1"_s, Words::ProductType::Coin, Words::Currency::Gem, 5),
                                 Pack(u"c2"_s, Words::ProductType::Coin, Words::Currency::Gem, 25)};
        shopData.GemProducts[0].FxPos = {12, -30};
        shopData.GemProducts[0].OldCurrency = u"1200"_s;
        shopData.GemProducts[1].FxPos = {12};
        // No day has a received time, so the week starts with day 1 due today.
        for (int day = 1; day <= 7; ++day) {
            gameSettings.RofwItems.append({.DayNumber = day, .RewardType = u"Coin"_s, .RewardValue = 50});
            account.URewardWeek.append(Classes::URewardWeek{day, {}});
        }
        // Comes after the records are filled in. A test that changes shopData later has to pass it
        // on through player.SetShopData, and a changed account goes out with a received message.
        Enter();
    }

    PanelShop& Panel() const { return Get<PanelShop>(); }
    // The second on the clock carries the shop past its loading and the half second that its page
    // waits. Messages sent on the way are dropped, so a later count covers just what the test
    // itself caused. Dates computed before this call are a second nearer after it.
    void Open(int tab = 0)
    {
        Menu().OpenShop(tab);
        clock.Advance(1s);
        ClearSent();
    }
    QStringList Ids(const QVariantList& items) const
    {
        QStringList ids;
        for (const QVariant& item : items)
            ids.append(item.toMap().value(u"id"_s).toString());
        return ids;
    }
    // Gives an empty map when the id is not listed. Every flag then reads false and every text
    // empty, so a test that expects such values and needs the item to exist has to check for it
    // first.
    QVariantMap ItemOf(const QVariantList& items, const QString& id) const
    {
        for (const QVariant& item : items) {
            if (item.toMap().value(u"id"_s) == id)
                return item.toMap();
        }
        return {};
    }
    // The last order sent, as a list of three words: "Direct", the product type and the product
    // id. With no order the list is empty, and value(2) then gives an empty string in place of an
    // id.
    QStringList Order() const
    {
        const QList<Message> sent = Sent("ShoppingInStore");
        return sent.isEmpty() ? QStringList() : sent.last().Personal<QStringList>(0);
    }
    // Plays the server's reply to an order. The account goes along as it stands, so a test that
    // wants a changed balance edits account before calling this. No order needs to have been sent
    // first.
    void Answer(const QString& word, const Classes::PurchasedProductData& product = {})
    {
        const Classes::ShoppingCallBack answer{.ServerMessage = word, .ProductData = product};
        Receive("ResultShoppingStore", {Personal(answer), Personal(account)});
        clock.Advance(100ms);
    }
};

} // namespace

TEST_F(Shop, OpensOnItsTabWithTheBannersOnShowAndMoneyPricesUnbuyable)
{
    Open(2);
    EXPECT_EQ(Panel().Tabs()->Current(), PanelShop::Coins);
    EXPECT_THAT(platform.events, Contains(u"shop_panel open"_s));
    EXPECT_THAT(platform.events, Contains(u"shop_panel view_tab_coins"_s));
    // Of the five banners, "ending" falls out for its time and "off" for its state. The supply
    // banners come before the fixed ones, each group in its own order.
    EXPECT_THAT(Ids(Panel().Banners()), ElementsAre(u"timed"_s, u"forever"_s, u"money"_s));
    // Past the 12 hours that a countdown can hold.
    EXPECT_EQ(Panel().BannerDeadline()->SecondsLeft(),
              clock.Now().secsTo(Dates::Parse(shopData.SupplyBanners[0].ExpireDate)));
    // The banner had 30 hours, 108,000 s, when the fixture was built. A few seconds have gone
    // since, so the rest must lie above 29 hours, 104,400 s; a deadline capped at 12 hours would
    // fail here.
    EXPECT_GT(Panel().BannerDeadline()->SecondsLeft(), 29 * 3600);

    // Money is not taken here: each tap hears so, and the shop stays as it was.
    const QVariantMap money = ItemOf(Panel().GemPacks(), u"g2"_s);
    // The pack has to stay tappable, since it is the tap that brings the toast.
    EXPECT_TRUE(money.value(u"buyable"_s).toBool());
    EXPECT_EQ(money.value(u"caption"_s).toString(), u"49,000 تومان"_s);
    // ToastText() shows the text but not how often it was told, so the toasts are counted as well.
    int toasts = 0;
    QObject::connect(&services.toasts, &ToastController::added, [&] { ++toasts; });
    // A gem pack is bought while the coins tab is open. The tab check further down therefore also
    // shows that the refusal does not move the player to another tab.
    Panel().Buy(u"Gem"_s, u"g2"_s);
    clock.Advance(1s);
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(ToastText(), platform.Lacks(Platform::Service::Payments));
    EXPECT_THAT(Sent("ShoppingInStore"), IsEmpty());
    EXPECT_TRUE(Panel().BusyId().isEmpty());
    EXPECT_EQ(Panel().Tabs()->Current(), PanelShop::Coins);

    // The timed banner gives way to "forever", which has no expiry, so its deadline must be
    // stopped and not carry on with the time of the banner before.
    clock.Advance(PanelShop::kBannerPeriod);
    EXPECT_EQ(Panel().BannerIndex(), 1);
    EXPECT_FALSE(Panel().BannerDeadline()->IsRunning());

    // A second tap on the next button while the banners cross over asks for nothing more.
    clock.Advance(PanelShop::kBannerFade);
    Panel().NextBanner();
    Panel().NextBanner();
    EXPECT_EQ(Panel().BannerIndex(), 2);
    clock.Advance(PanelShop::kBannerFade);
    // With three banners the step after index 2 leads back to 0. The fade has to be over first, or
    // the tap would be ignored like the second one above.
    Panel().NextBanner();
    EXPECT_EQ(Panel().BannerIndex(), 0);
}

// Each row sets a balance, taps one product, answers the question if there is one, and then checks
// the order, the busy button, the toast, the tab and the analytics together.
TEST_F(Shop, GemsAreSpentOnASecondWordCoinsAtOnceAndTooFewAreToldInTheShop)
{
    // The gem rows sit on both sides of a price. For c1 at 5 gems, a balance of 5 brings the
    // question while 4 brings the toast and the gems tab; for the cask at 12, the same holds for
    // 12 and 11. A balance equal to the price is enough. The timed banner is asked about and
    // ordered even with 0 gems.
    const struct
    {
        QString type, id;
        int gems;
        /// Empty when nothing is asked.
        QString question;
        // Counts only where a question is expected; false presses cancel, which must leave no
        // order and no analytics line.
        bool confirm;
        bool sent;
        QString toast;
        int tab;
        // Empty when neither a purchase nor a short balance may be reported.
        QString analytics;
    } cases[] = {
        {u"Coin"_s,
         u"c1"_s,
         5,
         u"آیا از پرداخت 5 الماس ، برای خرید 10 سکه اطمینان دارید ؟"_s,
         true,
         true,
         {},
         PanelShop::Coins,
         u"shop_panel 10_Coin Coin_pack purchase"_s},
        {u"Coin"_s,
         u"c1"_s,
         10,
         u"آیا از پرداخت 5 الماس ، برای خرید 10 سکه اطمینان دارید ؟"_s,
         false,
         false,
         {},
         PanelShop::Coins,
         {}},
        {u"Coin"_s,
         u"c1"_s,
         4,
         {},
         false,
         false,
         u"الماس های شما کافی نیست"_s,
         PanelShop::Gems,
         u"shop_panel 10_Coin Coin_pack gem_low"_s},
        {u"Supply"_s,
         u"cask"_s,
         12,
         u"آیا از پرداخت 12 الماس ، برای خرید قاب طلایی 30 روزه اطمینان دارید ؟"_s,
         true,
         true,
         {},
         PanelShop::Coins,
         u"shop_panel cask special_supply purchase"_s},
        {u"Supply"_s,
         u"cask"_s,
         11,
         {},
         false,
         false,
         u"الماس های شما کافی نیست"_s,
         PanelShop::Gems,
         u"shop_panel cask special_supply gem_low"_s},
        // Coins at once, and one short is told without a word to the server.
        {u"Gem"_s, u"g1"_s, 0, {}, false, true, {}, PanelShop::Coins, u"shop_panel 10_Gem Gem_pack purchase"_s},
        {u"Supply"_s, u"chest"_s, 0, {}, false, true, {}, PanelShop::Coins, u"shop_panel  special_supply purchase"_s},
        // The server alone judges a banner's price.
        {u"Banner"_s,
         u"timed"_s,
         0,
         u"آیا از پرداخت 15 الماس ، بابت خرید این محصول اطمینان دارید؟"_s,
         true,
         true,
         {},
         PanelShop::Coins,
         u"shop_panel timed banner purchase"_s},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.id + u' ' + QString::number(each.gems)).toStdString());
        account.Gem = each.gems;
        // Exactly the price of g1 and of the chest, so these rows also show that an equal coin
        // balance is enough.
        account.Coin = 400;
        // Brings the row's balances to the client before the shop opens; changing account alone
        // would not reach the panel.
        Receive("UpdateUserData", {Personal(account)});
        Open(PanelShop::Coins);
        // Earlier rows have left purchase and low-balance events behind, and the count below would
        // include them.
        platform.events.clear();
        Panel().Buy(each.type, each.id);
        clock.Advance(100ms);
        EXPECT_EQ(PopupTitle(), each.question.isEmpty() ? QString() : u"تایید خرید"_s);
        EXPECT_EQ(PopupText(), each.question);
        if (!each.question.isEmpty()) {
            EXPECT_EQ(services.errorPopup.ButtonText(), u"تایید"_s);
            each.confirm ? services.errorPopup.Confirm() : services.errorPopup.Cancel();
            clock.Advance(100ms);
        }
        EXPECT_EQ(Order().value(2), each.sent ? each.id : QString());
        // The id stays busy from the order until the answer. A refused or cancelled purchase must
        // leave nothing busy, or the button would stay locked.
        EXPECT_EQ(Panel().BusyId(), each.sent ? each.id : QString()) << "the button is given back";
        EXPECT_EQ(ToastText(), each.toast);
        EXPECT_TRUE(LackingCurrency().isEmpty()) << "not the popup of the other screens";
        EXPECT_EQ(Panel().Tabs()->Current(), each.tab);
        // Counts both kinds of event together, so a purchase reported twice, or reported along
        // with a low balance, fails even when the expected line is there.
        EXPECT_EQ(platform.events.filter(u"_low"_s).size() + platform.events.filter(u" purchase"_s).size(),
                  each.analytics.isEmpty() ? 0 : 1);
        if (!each.analytics.isEmpty()) {
            EXPECT_THAT(platform.events, Contains(each.analytics));
        }
        // An order is still open here. The answer frees the button, so the next row does not start
        // with a busy shop.
        if (each.sent)
            Answer(u"Error"_s);
        Panel().CloseFullScreen();
        // Long enough for the toast to go; the row after a refusal expects an empty ToastText().
        clock.Advance(5s);
        ClearSent();
    }
}

TEST_F(Shop, TheGiftLineLimitLineAndNamesAreBuiltFromTheRecords)
{
    // The first gem purchase adds half of the pack's value, rounded down: 75 gives 37 and 3000
    // gives 1,500. A bonus text is put before it with "و". On a later purchase the bonus stands
    // alone, and coin and life packs get no gift even when first is true.
    const struct
    {
        QString type;
        int value;
        QString bonus;
        bool first;
        QString line;
    } gifts[] = {
        {u"Gem"_s, 75, {}, true, u"+37 الماس هدیه"_s},
        {u"Gem"_s, 3000, u"پرفروش"_s, true, u"پرفروش و +1,500 الماس هدیه"_s},
        {u"Gem"_s, 75, u"پرفروش"_s, false, u"پرفروش"_s},
        {u"Coin"_s, 500, {}, true, {}},
        {u"Life"_s, 3, u"ویژه"_s, true, u"ویژه"_s},
    };
    for (const auto& each : gifts) {
        SCOPED_TRACE(each.line.toStdString());
        const Classes::ShopProducts pack{
            .ProductType = Words::Of<Words::ProductType>(each.type), .Bonus = each.bonus, .ProductValue = each.value};
        EXPECT_EQ(ShopText::GiftLine(pack, each.first).Text(), each.line);
    }
    // The same 12500 is grouped as 12,500 for gems and left plain for life, so the two types must
    // not share one number format.
    EXPECT_EQ(ShopText::ValueLine({.ProductType = Words::ProductType::Gem, .ProductValue = 12500}).Text(),
              u"12,500 الماس"_s);
    EXPECT_EQ(ShopText::ValueLine({.ProductType = Words::ProductType::Life, .ProductValue = 12500}).Text(),
              u"12500 انرژی"_s);

    // All three records are marked received, so that flag cannot be what decides. An unpaid gem
    // pack and a paid coin pack leave the first purchase open; a paid gem pack ends it.
    const Classes::PaymentsHistory unpaid{.PackType = Words::ProductType::Gem, .IsPaid = false, .IsReceived = true};
    const Classes::PaymentsHistory coins{.PackType = Words::ProductType::Coin, .IsPaid = true, .IsReceived = true};
    const Classes::PaymentsHistory gems{.PackType = Words::ProductType::Gem, .IsPaid = true, .IsReceived = true};
    EXPECT_TRUE(PanelShop::IsFirstPurchase({unpaid, coins}));
    EXPECT_FALSE(PanelShop::IsFirstPurchase({unpaid, gems}));

    // A small supply shows its limit and then what is left, here 3 / 2. A big one, or one without
    // a size, shows the special offer line with its period instead. A mode that is not known reads
    // as monthly.
    const struct
    {
        QString mode, size, line;
    } limits[] = {
        {u"Daily"_s, u"Small"_s, u"محدودیت روزانه : 3 / 2"_s},
        {u"Weekly"_s, u"Small"_s, u"محدودیت هفتگی : 3 / 2"_s},
        {u"Monthly"_s, u"Small"_s, u"محدودیت ماهیانه : 3 / 2"_s},
        {u"Whatever"_s, u"Small"_s, u"محدودیت ماهیانه : 3 / 2"_s},
        {u"Daily"_s, u"Big"_s, u"پیشنهاد ویژه (روزانه)"_s},
        {u"Weekly"_s, u"Big"_s, u"پیشنهاد ویژه (هفتگی)"_s},
        {u"Monthly"_s, {}, u"پیشنهاد ویژه (ماهیانه)"_s},
    };
    for (const auto& each : limits) {
        SCOPED_TRACE(each.line.toStdString());
        const Classes::SupplyProducts supply{.Mode = Words::Of<Words::SupplyMode>(each.mode),
                                             .Size = Words::Of<Words::SupplySize>(each.size),
                                             .Limit = 3,
                                             .Available = 2};
        EXPECT_EQ(ShopText::LimitLine(supply).Text(), each.line);
    }

    Open(PanelShop::Gems);
    // The pack's value is 10 and no gem payment is on record, so the gift is 10 / 2 = 5.
    EXPECT_EQ(ItemOf(Panel().GemPacks(), u"g1"_s).value(u"gift"_s).value<Markup>().Text(), u"+5 الماس هدیه"_s);
    EXPECT_EQ(ItemOf(Panel().GemPacks(), u"g1"_s).value(u"fx"_s).toList(), (QVariantList{12, -30}));
    EXPECT_EQ(ItemOf(Panel().GemPacks(), u"g1"_s).value(u"oldPrice"_s), u"1,200"_s);
    EXPECT_TRUE(ItemOf(Panel().GemPacks(), u"g2"_s).value(u"fx"_s).toList().isEmpty()) << "one number places nothing";
    EXPECT_EQ(ItemOf(Panel().Supplies(), u"cask"_s).value(u"name"_s).value<Markup>().Text(), u"قاب طلایی 30 روزه"_s);
    EXPECT_EQ(ItemOf(Panel().Supplies(), u"chest"_s).value(u"oldPrice"_s), QString()) << "no discount";
    EXPECT_TRUE(ItemOf(Panel().Supplies(), u"chest"_s).value(u"small"_s).toBool());
    EXPECT_FALSE(ItemOf(Panel().Supplies(), u"cask"_s).value(u"small"_s).toBool()) << "any other size is large";
}

TEST_F(Shop, TheFreeGiftFollowsItsLimitAndTheStoredTime)
{
    const QDateTime now = clock.Now();
    const QString future = Dates::Format(now.addSecs(600));
    const QString past = Dates::Format(now.addSecs(-600));
    using Gift = VideoGift::Gift;
    // Rows are judged against one fixed now. A stored time equal to now already counts as over, so
    // the gift can be claimed. With none left the gift is received, whatever the time says. The
    // flag in the state is true in the first three rows, where the gift is full or the stored time
    // is missing or blank.
    const struct
    {
        int limit, available;
        QString stored;
        VideoGift::GiftState state;
    } cases[] = {
        {3, 3, future, {Gift::Claimable, true}},
        {3, 2, {}, {Gift::FirstClaim, true}},
        {3, 2, u"  "_s, {Gift::FirstClaim, true}},
        {3, 2, past, {Gift::Claimable, false}},
        {3, 2, Dates::Format(now), {Gift::Claimable, false}},
        {3, 2, future, {Gift::Waiting, false}},
        {3, 0, future, {Gift::Received, false}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(u"%1/%2 %3"_s.arg(each.available).arg(each.limit).arg(each.stored).toStdString());
        const Classes::SupplyProducts gift{
            .CurrencyType = Words::Currency::Free, .Limit = each.limit, .Available = each.available};
        EXPECT_EQ(VideoGift::GiftOf(gift, each.stored, now), each.state);
    }

    // A full gift forgets the time that an earlier period left behind.
    services.store.Set(u"NextClaimGift"_s, future);
    Open();
    EXPECT_TRUE(services.store.Get(u"NextClaimGift"_s).isEmpty());
    EXPECT_EQ(ItemOf(Panel().Supplies(), u"gift"_s).value(u"caption"_s), u"دریافت هدیه"_s);
}

TEST_F(Shop, AWeeklyDayIsClaimableADayAfterTheLastClaimAndTheNextOneSaysSo)
{
    const QDateTime today = clock.Now();
    // Builds seven days of which the first few were all received at the same moment. A negative
    // hoursAgo puts that moment in the future, so -2 means two hours ahead of now.
    const auto week = [&](int claimed, qint64 hoursAgo) {
        QList<Classes::URewardWeek> days;
        for (int day = 1; day <= 7; ++day)
            days.append({day, day <= claimed ? Dates::Format(today.addSecs(-hoursAgo * 3600)) : QString()});
        return days;
    };
    using enum WeeklyDays::DayState;
    // The wait is a full 24 hours: 5 hours after the last claim the next day is Tomorrow, at
    // exactly 24 it is Today. A claim dated two hours ahead keeps the next day at Tomorrow. With
    // nothing claimed day 1 is due, and with seven claimed no day is left to open.
    const struct
    {
        int claimed;
        qint64 hoursAgo;
        QList<WeeklyDays::DayState> states;
    } cases[] = {
        {0, 0, {Today, Later, Later, Later, Later, Later, Later}},
        {3, 5, {Received, Received, Received, Tomorrow, Later, Later, Later}},
        {3, 24, {Received, Received, Received, Today, Later, Later, Later}},
        {3, -2, {Received, Received, Received, Tomorrow, Later, Later, Later}},
        {6, 30, {Received, Received, Received, Received, Received, Received, Today}},
        {7, 30, QList<WeeklyDays::DayState>(7, Received)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(u"%1 claimed %2 h ago"_s.arg(each.claimed).arg(each.hoursAgo).toStdString());
        const QList<Classes::URewardWeek> days = week(each.claimed, each.hoursAgo);
        QList<WeeklyDays::DayState> states;
        for (int day = 1; day <= 7; ++day)
            states.append(WeeklyDays::StateOf(day, days, today));
        EXPECT_EQ(states, each.states);
    }
    // The list is cut to three days, so day 4 has no record to be judged by.
    EXPECT_EQ(WeeklyDays::StateOf(4, week(3, 5).mid(0, 3), today), Unlisted);

    // The tile of the next day can only be looked at.
    account.URewardWeek = week(3, 5);
    const QString now = Dates::Format(today);
    Receive("UserSchedules", {Personal(account), Personal(now), Personal(now)});
    Open();
    // Days() counts from 0, so index 3 is day 4, the first one not yet claimed.
    const QVariantMap fourth = Panel().Week()->Days().value(3).toMap();
    EXPECT_EQ(fourth.value(u"tag"_s), u"جایزه روز بعد"_s);
    EXPECT_FALSE(Panel().Week()->IsDue()) << "the badge waits with the tile";
    EXPECT_TRUE(fourth.value(u"tagBelow"_s).toBool());
    // Claim takes the day number and not the index. Day 4 is due tomorrow, so the call must end
    // without a message.
    Panel().Week()->Claim(4);
    clock.Advance(100ms);
    EXPECT_THAT(Sent("CollectRewardWeek"), IsEmpty());
}

TEST_F(Shop, EveryAnswerGivesTheButtonBackButAnUnknownProductOrASoldOutOne)
{
    // The row that makes the chest unbuyable has to stay last, because the later rows could not
    // order it any more. CoinLow and GemLow also move the shop to the tab where that currency is
    // sold; the other answers leave it where it was.
    const struct
    {
        QString word;
        QString toast;
        bool buyable;
        int tab;
    } cases[] = {
        {u"CoinLow"_s, u"سکه های شما کافی نیست"_s, true, PanelShop::Coins},
        {u"GemLow"_s, u"الماس های شما کافی نیست"_s, true, PanelShop::Gems},
        {u"SuccessfulPurchase"_s, u"عملیات خرید موفقیت آمیز"_s, true, PanelShop::Special},
        {u"DuplicateTheme"_s, u"صندوق قبلا خریداری شده"_s, true, PanelShop::Special},
        {u"DuplicateInInventory"_s, u"صندوق قبلا خریداری شده و تا پایان یافتن اعتبار آن امکان خرید مجدد وجود ندارد"_s,
         true, PanelShop::Special},
        {u"DuplicateSticker"_s, u"استیکر انتخابی قبلا خریداری شده"_s, true, PanelShop::Special},
        {u"CantFindTheme"_s, u"خطا... لطفا چند لحظه بعد دوباره تلاش کنید"_s, true, PanelShop::Special},
        {u"CantFindFrame"_s, u"خطا... لطفا چند لحظه بعد دوباره تلاش کنید"_s, true, PanelShop::Special},
        {u"WrongProductType"_s, u"نوع بسته نامعتبر است، لطفا بازی را بسته و مجددا اجرا کنید"_s, true,
         PanelShop::Special},
        {u"DisabledProduct"_s, u"در حال حاضر، خرید بسته انتخابی متوقف شده"_s, true, PanelShop::Special},
        {u"EmptyShopData"_s, u"خطا، لطفا بازی را بسته و مجددا اجرا کنید"_s, true, PanelShop::Special},
        {u"Error"_s, u"خطا، لطفا بازی را بسته و مجددا اجرا کنید"_s, true, PanelShop::Special},
        // Another screen's support code: the shop shows no toast for what it does not list.
        {u"x01BCT_EUUCG"_s, {}, true, PanelShop::Special},
        {u"CantFindProduct"_s, u"شناسه بسته نامعتبر است، لطفا بازی را بسته و مجددا اجرا کنید"_s, false,
         PanelShop::Special},
    };
    Open();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.word.toStdString());
        // An earlier row may have left the coins or the gems tab open, and the tab check needs a
        // known start.
        Panel().Tabs()->Show(PanelShop::Special);
        // The chest can be bought again in each row: the answers carry the account unchanged, so
        // 500 coins still meet its price of 400, and its record still has one available.
        Panel().Buy(u"Supply"_s, u"chest"_s);
        clock.Advance(100ms);
        // Stops the test if no order went out, since the checks on the answer would then prove
        // nothing.
        ASSERT_EQ(Order().value(2), u"chest"_s);
        ClearSent();
        Classes::PurchasedProductData product{.ProductType = Words::ProductType::Supply,
                                              .SupplyProducts = shopData.SupplyProducts[1]};
        Answer(each.word, product);
        // U+2068 and U+2069 are invisible marks that isolate the direction of inserted text. They
        // are taken out so that the expected toasts can be written plainly.
        EXPECT_EQ(ToastText().remove(QChar(0x2068)).remove(QChar(0x2069)), each.toast);
        EXPECT_FALSE(IsWaiting());
        EXPECT_TRUE(Panel().BusyId().isEmpty());
        EXPECT_EQ(ItemOf(Panel().Supplies(), u"chest"_s).value(u"buyable"_s).toBool(), each.buyable);
        EXPECT_EQ(Panel().Tabs()->Current(), each.tab);
        // A successful purchase opens the rewards, which have to be collected before the next row
        // taps again.
        if (Get<ClaimableRewards>().IsOpen())
            Get<ClaimableRewards>().Collect();
        // Lets the toast go, because the row with the unlisted code expects none.
        clock.Advance(5s);
    }
}

TEST_F(Shop, ABoughtBannerReadsSoldOutAndASoldOutSupplyStaysDead)
{
    Open();
    Panel().Buy(u"Banner"_s, u"timed"_s);
    clock.Advance(100ms);
    // The balance goes from 10 to 10 - 15 = -5, which the answer then brings to the client. The
    // status bar must show 0 for it, as the check below states with std::max.
    account.Gem -= 15;
    Answer(u"SuccessfulPurchase"_s,
           {.ProductType = Words::ProductType::Banner, .SupplyBanners = shopData.SupplyBanners[0]});
    const QVariantMap banner = ItemOf(Panel().Banners(), u"timed"_s);
    EXPECT_TRUE(banner.value(u"soldOut"_s).toBool());
    EXPECT_FALSE(banner.value(u"buyable"_s).toBool());
    // The purchase is also written to the player's own copy of the shop data, not just to the list
    // on show.
    EXPECT_TRUE(player.ShopData().SupplyBanners[0].Purchased);
    clock.Advance(3s);
    EXPECT_EQ(Menu().Status().Gem()->Value(), std::max(account.Gem, 0));

    // The answer brings the chest's record with nothing left, and the shop must take that over:
    // the card reads sold out although the fixture's record still has one.
    Classes::SupplyProducts empty = shopData.SupplyProducts[1];
    empty.Available = 0;
    // The rewards of the banner are still open and have to be closed before the next tap.
    Get<ClaimableRewards>().Collect();
    clock.Advance(1s);
    Panel().Buy(u"Supply"_s, u"chest"_s);
    clock.Advance(100ms);
    Answer(u"AlreadyPurchased"_s, {.ProductType = Words::ProductType::Supply, .SupplyProducts = empty});
    EXPECT_EQ(ToastText(), u"موجودی این بسته تمام شده"_s);
    EXPECT_TRUE(ItemOf(Panel().Supplies(), u"chest"_s).value(u"soldOut"_s).toBool());
}

TEST(ShopLines, ABannersTimeLeftIsSaidInHoursAndMinutesUntilItHasEnded)
{
    // Hours are not turned into days, so 30 stays 30. A part that is zero is left out, as in 3
    // hours and 59 seconds, and seconds are never named. Below one minute just the opening words
    // remain, and the text for the end appears at 0, not before.
    const std::pair<std::chrono::seconds, QString> cases[] = {
        {30h + 20min, u"اتمام طرح پس از : 30 ساعت و 20 دقیقه"_s},
        {3h + 59s, u"اتمام طرح پس از : 3 ساعت"_s},
        {45min + 10s, u"اتمام طرح پس از : 45 دقیقه"_s},
        {59s, u"اتمام طرح پس از : "_s},
        {0s, u"طرح تخفیفی به پایان رسید"_s},
    };
    for (const auto& [left, line] : cases)
        EXPECT_EQ(ShopText::ExpiryLine(left).Text(), line) << left.count();
}

TEST_F(Shop, APriceInACurrencyNoOneListedIsNeitherShownNorSold)
{
    Classes::UserShopData data = shopData;
    // Read from JSON so that the word "Ruby" passes through the same reading as a record from the
    // server. Its price of 5 is below the 10 gems held, so a short balance cannot be what stops
    // the sale.
    data.CoinProducts.append(Json::Read<Classes::ShopProducts>(
        uR"({"Id":"c9","State":true,"ProductType":"Coin","ProductValue":10,"CurrencyType":"Ruby","Currency":"5"})"_s));
    player.SetShopData(data);
    Open(PanelShop::Coins);
    const QVariantMap ruby = ItemOf(Panel().CoinPacks(), u"c9"_s);
    // The pack must stay in the list. Without this check the empty texts below would also fit an
    // item that is missing.
    ASSERT_FALSE(ruby.isEmpty());
    EXPECT_TRUE(ruby.value(u"currency"_s).toString().isEmpty());
    EXPECT_TRUE(ruby.value(u"price"_s).toString().isEmpty());
    Panel().Buy(u"Coin"_s, u"c9"_s);
    clock.Advance(1s);
    EXPECT_THAT(Sent("ShoppingInStore"), IsEmpty());
    EXPECT_FALSE(services.errorPopup.IsActive());
}

TEST_F(Shop, ABannerShowsItsChampionAndThemeFirstAndIsNoLongerSoldOnceItHasEnded)
{
    Classes::UserShopData data = shopData;
    Classes::SupplyBanners& timed = data.SupplyBanners[0];
    // Of these 90 seconds Open() uses one, which leaves 89 and so "1 دقیقه". The later step of 90
    // seconds then surely passes the end.
    timed.ExpireDate = Dates::Format(clock.Now().addSecs(90));
    // The champion and the theme each become a tile of their own, ahead of the tiles from
    // RewardsList, with the words "قهرمان" and "تم" put before their names.
    timed.ChampionReward = {.ChampionNameEn = u"Sohrab"_s,
                            .ChampionNameFa = u"سهراب"_s,
                            .ThemeNameEn = u"Midnight"_s,
                            .ThemeNameFa = u"نیمه‌شب"_s};
    timed.RewardsList = {{.RewardName = u"Coin"_s, .RewardNameFa = u"سکه"_s, .Value = u"600"_s}};
    player.SetShopData(data);
    Open();

    QStringList tiles;
    for (const QVariant& tile : ItemOf(Panel().Banners(), u"timed"_s).value(u"rewards"_s).toList())
        tiles.append(tile.toMap().value(u"reward"_s).value<Classes::OverallRewards>().RewardNameFa);
    EXPECT_THAT(tiles, ElementsAre(u"قهرمان سهراب"_s, u"تم نیمه‌شب"_s, u"سکه"_s));
    EXPECT_EQ(Panel().BannerExpiry().Text(), u"اتمام طرح پس از : 1 دقیقه"_s);

    clock.Advance(90s);
    EXPECT_EQ(Panel().BannerExpiry().Text(), u"طرح تخفیفی به پایان رسید"_s);
    // An ended banner keeps its place in the open shop and is marked instead, so a tap on it is
    // still possible and must do nothing.
    EXPECT_TRUE(ItemOf(Panel().Banners(), u"timed"_s).value(u"ended"_s).toBool());
    Panel().Buy(u"Banner"_s, u"timed"_s);
    clock.Advance(1s);
    EXPECT_THAT(Sent("ShoppingInStore"), IsEmpty());
    EXPECT_FALSE(services.errorPopup.IsActive());
}

TEST_F(Shop, TheFreeGiftIsClaimedAfterAWholeVideoAndThenWaitsThreeHours)
{
    Open();
    // The ends are used up in order, one for each video asked for. Once the list is empty, as in
    // the last claim of this test, the video counts as watched to the end.
    platform.videoEnds = {Video::Skipped};
    Panel().Buy(u"Supply"_s, u"gift"_s);
    clock.Advance(100ms);
    EXPECT_EQ(ToastText(), u"برای دریافت جایزه، باید ویدئو را به صورت کامل مشاهده نمایید"_s);
    EXPECT_THAT(Sent("ShoppingInStore"), IsEmpty());
    EXPECT_FALSE(IsWaiting());

    // A video that is not ready is asked for three times more, 2 s apart. The retries come back only with a video
    // shown, so the next claim without one fails at once.
    const QString trouble = u"مشکلی به وجود اومده... لطفا چند دقیقه بعد دوباره تلاش کنید"_s;
    int told = 0;
    QObject::connect(&services.toasts, &ToastController::added, [&] { ++told; });
    platform.videoEnds = QList<Video>(5, Video::NotReady);
    platform.videosShown = 0;
    Panel().Buy(u"Supply"_s, u"gift"_s);
    // The asks fall at 0, 2 and 4 seconds, so three have been made after 5 seconds and the gift is
    // still busy. The fourth comes at 6 seconds, and its failure brings the toast.
    clock.Advance(5s);
    EXPECT_EQ(platform.videosShown, 3);
    EXPECT_FALSE(Panel().BusyId().isEmpty());
    clock.Advance(1s + 100ms);
    EXPECT_EQ(platform.videosShown, 4);
    EXPECT_EQ(ToastText(), trouble);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Panel().BusyId().isEmpty());
    EXPECT_FALSE(IsWaiting());
    // The three retries were spent by the claim before, so this fifth ask fails without a wait.
    Panel().Buy(u"Supply"_s, u"gift"_s);
    clock.Advance(100ms);
    EXPECT_EQ(platform.videosShown, 5);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(Panel().BusyId().isEmpty());

    // A video skipped was shown; a failed one is told like one that never came.
    platform.videoEnds = {Video::Skipped, Video::NotReady, Video::NotReady, Video::Failed};
    // The skipped video, ask 6, brings its own toast and gives the retries back. The next claim
    // then asks at 0, 2 and 4 seconds, asks 7 to 9, and the failed one ends it though a retry is
    // left. That makes nine videos and four toasts in all.
    Panel().Buy(u"Supply"_s, u"gift"_s);
    clock.Advance(100ms);
    Panel().Buy(u"Supply"_s, u"gift"_s);
    clock.Advance(4s + 100ms);
    EXPECT_EQ(platform.videosShown, 9);
    EXPECT_EQ(ToastText(), trouble);
    EXPECT_EQ(told, 4);
    EXPECT_TRUE(Panel().BusyId().isEmpty());
    EXPECT_FALSE(IsWaiting());

    Panel().Buy(u"Supply"_s, u"gift"_s);
    clock.Advance(100ms);
    EXPECT_THAT(Order(), ElementsAre(u"Direct"_s, u"Supply"_s, u"gift"_s));
    Classes::SupplyProducts claimed = shopData.SupplyProducts[0];
    // Two of three are left, so the gift has to wait for its next time and is not yet used up.
    claimed.Available = 2;
    Answer(u"ClaimFreeGift"_s, {.ProductType = Words::ProductType::Supply, .SupplyProducts = claimed});
    // The wait of three hours is kept in the store, not just on the panel. One second of tolerance
    // covers the clock's step inside Answer().
    EXPECT_NEAR(clock.Now().secsTo(Dates::Parse(services.store.Get(u"NextClaimGift"_s))), 3 * 3600, 1);
    EXPECT_TRUE(ItemOf(Panel().Supplies(), u"gift"_s).value(u"waiting"_s).toBool());
    EXPECT_NEAR(Panel().Gift()->GiftDeadline()->SecondsLeft(), 3 * 3600, 1);
    const int shown = platform.videosShown;
    Panel().Buy(u"Supply"_s, u"gift"_s);
    EXPECT_EQ(platform.videosShown, shown) << "no video while the gift waits";
}

TEST_F(Shop, TheWeeklyDayIsClaimedAndItsRefusalsNameTheDay)
{
    Open();
    EXPECT_EQ(Panel().Week()->Days().first().toMap().value(u"state"_s).toInt(), int(WeeklyDays::DayState::Today));
    Panel().Week()->Claim(1);
    clock.Advance(100ms);
    ASSERT_EQ(Sent("CollectRewardWeek").size(), 1);
    EXPECT_THAT(Sent("CollectRewardWeek").first().Personal<QStringList>(0), ElementsAre(u"1"_s));
    EXPECT_TRUE(IsWaiting());

    // The state of a day is read from the account, so the received time has to arrive with the
    // reply for day 1 to turn to Received and day 2 to Tomorrow.
    account.URewardWeek[0].ReceivedData = Dates::Format(clock.Now());
    const Classes::OverallRewards reward{.RewardName = u"Coin"_s, .Value = u"50"_s};
    Receive("ResultCollectRewardWeek",
            {Personal(Reply(u"RewardClaimed"_s, Json::Write(reward), u"1"_s)), Personal(account)});
    clock.Advance(1s);
    EXPECT_FALSE(IsWaiting());
    EXPECT_TRUE(Get<ClaimableRewards>().IsOpen());
    const QVariantList days = Panel().Week()->Days();
    EXPECT_EQ(days[0].toMap().value(u"state"_s).toInt(), int(WeeklyDays::DayState::Received));
    EXPECT_EQ(days[1].toMap().value(u"state"_s).toInt(), int(WeeklyDays::DayState::Tomorrow));
    Get<ClaimableRewards>().Collect();
    clock.Advance(1s);

    // For a day already collected, the second value holds the day's number, and the toast names it
    // by its ordinal: 3 becomes "سوم". A reason that is not known gets the general error text.
    const struct
    {
        QString data, data2, toast;
    } refusals[] = {
        {u"AlreadyCollected"_s, u"3"_s, u"جوایز روز سوم رو قبلا دریافت کردی!"_s},
        {u"Renew"_s, {}, u"جوایز روز قبل رو نگرفتی و باید از نو شروع کنی!"_s},
        {u"Other"_s, {}, u"خطا... لطفا چند لحظه بعد دوباره تلاش کنید"_s},
    };
    for (const auto& refusal : refusals) {
        Receive("ResultCollectRewardWeek",
                {Personal(Reply(u"Error"_s, refusal.data, refusal.data2)), Personal(account)});
        clock.Advance(100ms);
        EXPECT_EQ(ToastText(), refusal.toast);
    }
}

TEST_F(Shop, BoughtChestsOpenOneByOneInPlaceOfTheRewardsList)
{
    Open();
    Panel().Buy(u"Supply"_s, u"chest"_s);
    clock.Advance(100ms);
    EXPECT_THAT(platform.events, Contains(u"shop_panel  special_supply purchase"_s))
        << "the supply has no English name";
    // The answer holds a plain reward of 1 coin as well as two chests. The chests take over, so
    // the first rewards shown must be the 4 gems of the silver chest and not the coin.
    Classes::ShoppingCallBack answer{
        .ServerMessage = u"SuccessfulPurchase"_s,
        .ProductData = {.ProductType = Words::ProductType::Supply, .SupplyProducts = shopData.SupplyProducts[1]},
        .Rewards = {{.RewardName = u"Coin"_s, .Value = u"1"_s}}};
    const QList<Classes::OverallRewards> held{{.RewardName = u"Gem"_s, .Value = u"4"_s}};
    answer.TreasureRewards = {{u"SilverTreasure"_s, held}, {u"GoldenTreasure"_s, held}};
    Receive("ResultShoppingStore", {Personal(answer), Personal(account)});
    clock.Advance(100ms);
    PanelTreasureUnlock& chests = Get<PanelTreasureUnlock>();
    ASSERT_TRUE(chests.IsOpen());
    EXPECT_EQ(chests.Chest(), u"SilverTreasure"_s);
    // The chest being opened is no longer counted, so one of the two is left.
    EXPECT_EQ(chests.Left(), 1);
    EXPECT_FALSE(Get<ClaimableRewards>().IsOpen()) << "not before the chest has opened";
    // The count of CheckUserSchedules at the end must start from nothing.
    ClearSent();

    clock.Advance(3s);
    ASSERT_TRUE(Get<ClaimableRewards>().IsOpen());
    EXPECT_EQ(Get<ClaimableRewards>().Rewards().value(0).Value, u"4"_s);
    Get<ClaimableRewards>().Collect();
    // The second chest follows the first once its rewards are collected; nothing has to be tapped
    // for it.
    clock.Advance(2600ms);
    EXPECT_EQ(chests.Chest(), u"GoldenTreasure"_s);
    EXPECT_TRUE(chests.IsOpen());
    clock.Advance(3s);
    Get<ClaimableRewards>().Collect();
    EXPECT_THAT(Sent("CheckUserSchedules"), IsEmpty()) << "the confirm action waits for the close";
    // The golden chest was the last, so the panel closes now, and the message goes out once for
    // both chests.
    clock.Advance(3s);
    EXPECT_FALSE(chests.IsShown());
    EXPECT_EQ(Sent("CheckUserSchedules").size(), 1);
}

TEST_F(Shop, AQuickReturnKeepsTheItemsAndALaterOneBuildsThemAgain)
{
    Open();
    Panel().CloseFullScreen();
    clock.Advance(5s);
    // The stored data now has one coin pack, while the panel still holds the two it built. The
    // count of packs therefore tells whether the items were kept or built again.
    shopData.CoinProducts.removeLast();
    player.SetShopData(shopData);
    // Called directly and not through Open(), because the loading flag has to be read before the
    // clock moves.
    Menu().OpenShop(2);
    EXPECT_FALSE(Panel().IsLoading());
    EXPECT_EQ(Panel().CoinPacks().size(), 2);
    clock.Advance(500ms);
    // The first opening was on another tab, so this event can only come from the return. A kept
    // panel must report its view again.
    EXPECT_THAT(platform.events, Contains(u"shop_panel view_tab_coins"_s));

    Panel().CloseFullScreen();
    // One second past the time that the items are kept, so this opening has to load them anew.
    clock.Advance(PanelShop::kKeep + 1s);
    Menu().OpenShop(2);
    EXPECT_TRUE(Panel().IsLoading());
    clock.Advance(1s);
    EXPECT_EQ(Panel().CoinPacks().size(), 1);
}

TEST_F(Shop, APlayersTabTapClicksAndTheTabsWaitForThePagesToCrossOver)
{
    Open();
    QStringList sounds;
    QObject::connect(&services.audio.mixer, &Mixer::started, &Panel(),
                     [&](auto, const QString& name) { sounds << name; });
    TabState& tabs = *Panel().Tabs();
    // Pick stands for the player's tap, with its click and its block during a switch.
    tabs.Pick(PanelShop::Gems);
    EXPECT_EQ(tabs.Current(), PanelShop::Gems);
    EXPECT_EQ(sounds.count(DataSound::ButtonClick), 1);

    // While the pages cross over, no tab is taken, the one on show neither.
    clock.Advance(PanelShop::kTabSwitch - 1ms);
    tabs.Pick(PanelShop::Coins);
    tabs.Pick(PanelShop::Gems);
    EXPECT_EQ(tabs.Current(), PanelShop::Gems);
    clock.Advance(1ms);
    tabs.Pick(PanelShop::Coins);
    EXPECT_EQ(tabs.Current(), PanelShop::Coins);
    EXPECT_EQ(sounds.count(DataSound::ButtonClick), 2);

    // A switch that the shop makes itself is silent.
    clock.Advance(1s);
    Answer(u"GemLow"_s);
    EXPECT_EQ(tabs.Current(), PanelShop::Gems);
    EXPECT_EQ(sounds.count(DataSound::ButtonClick), 2);
}

TEST_F(Shop, AClosePutsTheFirstTabBackAtOnceAndTheNextOpeningFadesItInSlowly)
{
    // What each change of the pages says, read as it is told: the view starts its fade from it.
    struct Told
    {
        bool shown;
        int fadeMs;
        int tab;
        bool slides;
        // Defaulting this operator also gives the equality that ElementsAre needs to compare the
        // entries.
        auto operator<=>(const Told&) const = default;
    };
    const auto now = [&] {
        return Told{Panel().ArePagesShown(), Panel().PageFadeMs(), Panel().Tabs()->Current(), Panel().Tabs()->Slides()};
    };
    Told last = now();
    QList<Told> told;
    // Both signals lead here, and one change may raise more than one of them, so an entry is added
    // only when the pages or the tab really differ from the last look. The fade and the slide are
    // read at that very moment, as a view would read them.
    const auto watch = [&] {
        if (const Told seen = now(); seen.shown != last.shown || seen.tab != last.tab)
            told.append(seen);
        last = now();
    };
    // Connected before the first opening, so that its entry is recorded too.
    QObject::connect(&Panel(), &PanelShop::changed, &Panel(), watch);
    QObject::connect(Panel().Tabs(), &TabState::changed, &Panel(), watch);

    Open();
    Panel().Tabs()->Pick(PanelShop::Coins);
    clock.Advance(1s);
    // The close gives two entries. The pages are hidden first, still on the coins tab, and then
    // the tab goes back to the first without a slide, when nothing of it can be seen.
    Panel().CloseFullScreen();
    clock.Advance(2s);
    Menu().OpenShop(0);
    clock.Advance(499ms);
    EXPECT_FALSE(Panel().ArePagesShown()) << "the page waits half a second";
    clock.Advance(1ms);
    Panel().Tabs()->Pick(PanelShop::Gems);
    // An opening fades in over 500 ms and a tab change over 200, so the second opening must not
    // take over the shorter fade of the last tap.
    EXPECT_THAT(told, ElementsAre(Told{true, 500, PanelShop::Special, true}, Told{true, 200, PanelShop::Coins, true},
                                  Told{false, 0, PanelShop::Coins, true}, Told{false, 0, PanelShop::Special, false},
                                  Told{true, 500, PanelShop::Special, true}, Told{true, 200, PanelShop::Gems, true}));
}

TEST_F(Shop, PurchasesAndShortBalancesReachTheAnalytics)
{
    Open(1);
    Panel().Buy(u"Gem"_s, u"g1"_s);
    clock.Advance(100ms);
    EXPECT_THAT(platform.events, Contains(u"shop_panel 10_Gem Gem_pack purchase"_s));
    // Frees the shop from the gem order; the next tap must not meet a busy button.
    Answer(u"Error"_s);
    // The pack costs 25 gems and 10 are held, so the low balance is reported and no purchase is.
    Panel().Buy(u"Coin"_s, u"c2"_s);
    clock.Advance(100ms);
    EXPECT_THAT(platform.events, Contains(u"shop_panel 10_Coin Coin_pack gem_low"_s));
}

TEST_F(Shop, TheBadgesCountTheGiftsLeftAndTodaysDayAndTheDaysHaveTheirOrdinals)
{
    Open();
    // The gift has three claims left. The weekly day is due as well but is not added in; it has a
    // badge of its own.
    EXPECT_EQ(Panel().FeaturedBadge(), 3);
    EXPECT_TRUE(Panel().Week()->IsDue());
    EXPECT_EQ(Panel().Week()->Days().value(2).toMap().value(u"title"_s), u"روز سوم"_s);

    account.URewardWeek[0].ReceivedData = Dates::Format(clock.Now());
    Receive("ResultCollectRewardWeek", {Personal(Reply(u"RewardClaimed"_s, u"{}"_s, u"1"_s)), Personal(account)});
    clock.Advance(100ms);
    EXPECT_FALSE(Panel().Week()->IsDue());

    shopData.SupplyProducts[0].Available = 0;
    player.SetShopData(shopData);
    // Read without moving the clock, so the badge must follow the new data at once.
    EXPECT_EQ(Panel().FeaturedBadge(), 0);
}

TEST_F(Shop, OnlyATimedBannerThatIsStillOnNamesItsPriceAndSells)
{
    Classes::UserShopData data = shopData;
    Classes::SupplyBanners free = Banner(u"free"_s, Words::Currency::Free, true, clock.Now().addSecs(3600));
    Classes::SupplyBanners bought = Banner(u"bought"_s, Words::Currency::Gem, true, clock.Now().addSecs(3600));
    bought.Purchased = true;
    // Too little time is left to buy it in.
    Classes::SupplyBanners ending = Banner(u"ending"_s, Words::Currency::Gem, true, clock.Now().addSecs(1));
    data.FixedBanners.append({free, bought, ending});
    player.SetShopData(data);
    Open();

    // A price is named for a timed gem banner, even one already bought, but not for one that is
    // free, sold for money, without an expiry or about to end. An id that is not listed also reads
    // false for both flags.
    const struct
    {
        QString id;
        bool priced, buyable;
    } cases[] = {{u"timed"_s, true, true},  {u"forever"_s, false, false}, {u"money"_s, false, false},
                 {u"free"_s, false, false}, {u"bought"_s, true, false},   {u"ending"_s, false, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id.toStdString());
        const QVariantMap banner = ItemOf(Panel().Banners(), each.id);
        EXPECT_EQ(banner.value(u"priced"_s).toBool(), each.priced);
        EXPECT_EQ(banner.value(u"buyable"_s).toBool(), each.buyable);
        Panel().Buy(u"Banner"_s, each.id);
        clock.Advance(100ms);
        // The question opens just for the timed banner, although its price of 15 is above the 10
        // gems held. It is cancelled each time, so no order may be found at the end.
        EXPECT_EQ(services.errorPopup.IsActive(), each.buyable);
        if (services.errorPopup.IsActive())
            services.errorPopup.Cancel();
        clock.Advance(100ms);
    }
    EXPECT_EQ(ItemOf(Panel().Banners(), u"bought"_s).value(u"caption"_s), u"خریداری شده"_s);
    EXPECT_THAT(Sent("ShoppingInStore"), IsEmpty());
}

TEST_F(Shop, TheServersColoursReachTheirItemsAndAnEmptyOneLeavesTheViewsOwn)
{
    Classes::UserShopData data = shopData;
    // The server writes colours as RRGGBB or RRGGBBAA, with or without the sign in front, while
    // the panel gives them as #AARRGGBB. So F4D487 gains a leading ff, and in 00FF0080 the last
    // pair, 80, moves to the front.
    data.SupplyBanners[0].FrontFrameColor = u"#F4D487"_s;
    data.SupplyBanners[0].EffectColor = u"00FF0080"_s;
    data.SupplyProducts[1].BdColor = u"203040"_s;
    // Text that cannot be read as a colour must come out empty, just like a colour that was not
    // sent.
    data.SupplyProducts[1].TopGlowColor = u"not a colour"_s;
    data.SupplyProducts[1].BotGlowColor = u"#FF0000"_s;
    player.SetShopData(data);
    Open();

    const QVariantMap banner = ItemOf(Panel().Banners(), u"timed"_s).value(u"colors"_s).toMap();
    EXPECT_EQ(banner.value(u"frame"_s), u"#fff4d487"_s);
    EXPECT_EQ(banner.value(u"shadow"_s), QString());
    EXPECT_EQ(banner.value(u"effect"_s), u"#8000ff00"_s) << "the alpha comes last";
    const QVariantMap supply = ItemOf(Panel().Supplies(), u"chest"_s).value(u"colors"_s).toMap();
    EXPECT_EQ(supply.value(u"background"_s), u"#ff203040"_s);
    EXPECT_EQ(supply.value(u"topGlow"_s), QString());
    EXPECT_EQ(supply.value(u"botGlow"_s), u"#ffff0000"_s);
    EXPECT_EQ(supply.value(u"button"_s), QString()) << "the bottom glow does not colour the button";
}

TEST_F(Shop, TheGiftWaitsInASmallCaptionAndIsClaimedByAVideo)
{
    Open();
    EXPECT_TRUE(ItemOf(Panel().Supplies(), u"gift"_s).value(u"video"_s).toBool());
    EXPECT_FALSE(ItemOf(Panel().Supplies(), u"chest"_s).value(u"video"_s).toBool());
    // The card's line is markup, so the words and the size are checked apart: the plain text here
    // and the font size in the HTML.
    const Markup claim = ItemOf(Panel().Supplies(), u"gift"_s).value(u"line"_s).value<Markup>();
    EXPECT_EQ(claim.Text(), u"دریافت هدیه"_s);
    EXPECT_THAT(claim.Html().toStdString(), testing::HasSubstr("font-size:20px"));

    Classes::SupplyProducts claimed = shopData.SupplyProducts[0];
    claimed.Available = 2;
    Panel().Buy(u"Supply"_s, u"gift"_s);
    // Time for the video to end and for the order to go out before the answer comes.
    clock.Advance(100ms);
    Answer(u"ClaimFreeGift"_s, {.ProductType = Words::ProductType::Supply, .SupplyProducts = claimed});
    // Together with the 100 ms inside Answer() this takes a little over a second off the three
    // hours, which the line below shows as 02:59:59.
    clock.Advance(1s);
    const QVariantMap gift = ItemOf(Panel().Supplies(), u"gift"_s);
    EXPECT_FALSE(gift.value(u"video"_s).toBool());
    EXPECT_TRUE(gift.value(u"waiting"_s).toBool());
    const Markup line = Panel().Gift()->WaitLine();
    EXPECT_EQ(line.Text(), u"دریافت مجدد پس از 02:59:59"_s);
    // Drawn small, so that the hours stay inside the card.
    EXPECT_THAT(line.Html().toStdString(), testing::HasSubstr("font-size:20px"));
}
