/*
 * Buys shop items and claims weekly rewards as a newly registered player, and checks both the
 * words of the answer and the effect on the balance. Buy and Claim send encrypted requests over
 * the visitor's connection and unpack the reply. The user member refers to the server's own
 * record, so a test can set or read a balance directly, and the weekly test moves time by
 * advancing the fixture's clock.
 */
#include "standin/shop/Shop.h"
#include "StandinFixture.h"
#include "core/Dates.h"
#include "standin/content/Rewards.h"

using namespace Standin;

namespace {

class StandinShop : public StandinFixture
{
protected:
    // Besides the result, the reply carries the player, whose coins must match the server's
    // record. The check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a
    // function that returns a value.
    Classes::ShoppingCallBack Buy(const QString& type, const QString& id)
    {
        const QStringList order{u"Direct"_s, type, id};
        const Message answer = visitor.Ask(u"ShoppingInStore"_s,
                                           QJsonArray{visitor.keys.Encrypt(Json::Write(order), Utility::Sm::Personal)},
                                           u"ResultShoppingStore"_s);
        EXPECT_EQ(answer.Personal<Classes::User>(1).Coin, user.Coin);
        return answer.Personal<Classes::ShoppingCallBack>(0);
    }

    Classes::CallBackResult Claim(int day)
    {
        const QStringList asked{QString::number(day)};
        return visitor
            .Ask(u"CollectRewardWeek"_s, QJsonArray{visitor.keys.Encrypt(Json::Write(asked), Utility::Sm::Personal)},
                 u"ResultCollectRewardWeek"_s)
            .template Personal<Classes::CallBackResult>(0);
    }

    // A reference, not a copy: purchases show up in it, and a test can change the record through
    // it. A balance needed for a later comparison must therefore be copied first. The initialiser
    // registers the player before the test body runs.
    Classes::User& user = visitor.Register();
};

} // namespace

TEST_F(StandinShop, ANewcomerCanPayForSomeItemsAndIsToldWhatHeLacksForOthers)
{
    ASSERT_EQ(user.Coin, 500);
    ASSERT_EQ(user.Gem, 20);
    // The steps share one account, and the balances are those after the step, so reordering them
    // changes the later numbers. Buying b1, for instance, turns 100 coins and 35 gems into 700 and
    // 20, and trying it again changes nothing.
    const struct
    {
        QString type, id, word;
        int coins, gems;
    } steps[] = {
        {u"Supply"_s, u"s2"_s, u"GemLow"_s, 500, 20},
        {u"Gem"_s, u"g1"_s, u"SuccessfulPurchase"_s, 100, 35}, // 10 gems for 400 coins, and 5 for the first
        {u"Supply"_s, u"s1"_s, u"CoinLow"_s, 100, 35},
        {u"Banner"_s, u"b1"_s, u"SuccessfulPurchase"_s, 700, 20},
        {u"Banner"_s, u"b1"_s, u"AlreadyPurchased"_s, 700, 20},
        {u"Banner"_s, u"b2"_s, u"WrongProductType"_s, 700, 20}, // paid with money
        {u"Coin"_s, u"nothing"_s, u"CantFindProduct"_s, 700, 20},
        {u"Sticker"_s, u"x"_s, u"WrongProductType"_s, 700, 20},
        {u"Supply"_s, u"s0"_s, u"ClaimFreeGift"_s, 700, 22},
        {u"Gem"_s, u"g1"_s, u"SuccessfulPurchase"_s, 300, 32}, // no gift the second time
    };
    for (const auto& step : steps) {
        SCOPED_TRACE((step.type + u' ' + step.id).toStdString());
        const Classes::ShoppingCallBack answer = Buy(step.type, step.id);
        EXPECT_EQ(answer.ServerMessage, step.word);
        EXPECT_EQ(user.Coin, step.coins);
        EXPECT_EQ(user.Gem, step.gems);
    }
    EXPECT_TRUE(server.Get<Shop>().ShopOf(user).SupplyBanners.first().Purchased);
    EXPECT_EQ(server.Get<Shop>().ShopOf(user).SupplyProducts.first().Available, 2);
}

TEST_F(StandinShop, AFrameSupplyGivesTheFrameForItsDaysOnce)
{
    user.Gem = 30;
    EXPECT_EQ(Buy(u"Supply"_s, u"s3"_s).ServerMessage, u"SuccessfulPurchase"_s);
    EXPECT_EQ(user.Gem, 5);
    const QList<Classes::BubbleTheme>& owned = user.Frames.CollectedAvatarFrame;
    const auto frame = std::ranges::find(owned, u"Platinum"_s, &Classes::BubbleTheme::Name);
    ASSERT_NE(frame, owned.end());
    EXPECT_EQ(clock.Now().daysTo(Dates::Parse(frame->ExpireDate)), 3);

    // Stock is put back so that the refusal comes from owning the frame and not from an empty
    // shelf. Only 5 gems are left against a price of 25, so ownership is also judged before the
    // balance.
    server.Get<Shop>().ShopOf(user).SupplyProducts[3].Available = 1;
    EXPECT_EQ(Buy(u"Supply"_s, u"s3"_s).ServerMessage, u"DuplicateInInventory"_s);
    EXPECT_EQ(user.Gem, 5);
}

TEST_F(StandinShop, ASoldOutSupplyAnswersSoldOutWithItsState)
{
    // Plenty of gems, so that stock is what decides the second attempt.
    user.Gem = 500;
    EXPECT_EQ(Buy(u"Supply"_s, u"s2"_s).ServerMessage, u"SuccessfulPurchase"_s);
    const Classes::ShoppingCallBack again = Buy(u"Supply"_s, u"s2"_s);
    EXPECT_EQ(again.ServerMessage, u"AlreadyPurchased"_s);
    EXPECT_EQ(again.ProductData.SupplyProducts.Available, 0);
}

TEST_F(StandinShop, TheWeekIsClaimedADayAfterEachClaimAndStartsOverAfterAWholeDayMissed)
{
    ASSERT_EQ(user.URewardWeek.size(), 7);
    const int coins = user.Coin;
    const Classes::CallBackResult first = Claim(1);
    EXPECT_EQ(first.Result, u"RewardClaimed"_s);
    EXPECT_EQ(first.Data2, u"1"_s);
    // After a success Data holds the reward as JSON, while after a refusal the same field holds
    // the reason.
    EXPECT_EQ(Json::Read<Classes::OverallRewards>(first.Data).Value, u"50"_s);
    EXPECT_EQ(user.Coin, coins + 50);

    // The schedules tell the moment, which the client counts the day from.
    const Message schedules = visitor.Ask(u"CheckUserSchedules"_s, {}, u"UserSchedules"_s);
    EXPECT_EQ(Dates::Parse(schedules.Personal(2)), clock.Now());

    EXPECT_EQ(Claim(2).Data, u"AlreadyCollected"_s);
    clock.Advance(23h);
    EXPECT_EQ(Claim(2).Data, u"AlreadyCollected"_s) << "the next calendar day, but not yet a day after";
    // Claiming each day a little later than the day before walks through the week.
    clock.Advance(2h);
    // The gaps alternate between 47 and 25 hours, because 23 hours is too early and 48 too late.
    // Day 2 is claimed 25 hours after day 1, day 3 comes 47 hours after day 2, and day 4 another
    // 25 hours later.
    for (int day = 2; day <= 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Claim(day).Result, u"RewardClaimed"_s);
        clock.Advance(day % 2 ? 25h : 47h);
    }
    EXPECT_TRUE(std::ranges::none_of(user.URewardWeek, [](const auto& each) { return each.ReceivedData.isEmpty(); }));

    for (Classes::URewardWeek& each : user.URewardWeek)
        each.ReceivedData.clear();
    EXPECT_EQ(Claim(1).Result, u"RewardClaimed"_s);
    clock.Advance(48h);
    // At exactly 48 hours the run is broken, and day 1 is open again although it was claimed just
    // two days before.
    EXPECT_EQ(Claim(2).Data, u"Renew"_s);
    EXPECT_EQ(Claim(1).Result, u"RewardClaimed"_s);
}

TEST_F(StandinShop, AChestOpenedAtOnceCostsWhatItHoldsAtTheShopsRatesAndAHalfAgain)
{
    Classes::UserShopData shop;
    // A gem costs 40, 30 and 0.1 coins in these packs. The cheapest is switched off by State and
    // must not count, or the chest would be priced far too low.
    shop.GemProducts = {
        {.State = true, .ProductValue = 10, .CurrencyType = Words::Currency::Coin, .Currency = u"400"_s},
        {.State = true, .ProductValue = 10, .CurrencyType = Words::Currency::Coin, .Currency = u"300"_s},
        {.State = false, .ProductValue = 10, .CurrencyType = Words::Currency::Coin, .Currency = u"1"_s}};
    // A gem buys 50 coins in the first pack and 60 in the second. The largest pack is sold for
    // Toman, so it says nothing about the worth of a gem.
    shop.CoinProducts = {
        {.State = true, .ProductValue = 500, .CurrencyType = Words::Currency::Gem, .Currency = u"10"_s},
        {.State = true, .ProductValue = 1500, .CurrencyType = Words::Currency::Gem, .Currency = u"25"_s},
        {.State = true, .ProductValue = 9000, .CurrencyType = Words::Currency::Toman, .Currency = u"1"_s}};
    shop.SupplyProducts = {{.SupplyNameEn = u"SilverTreasure"_s, .CurrencyType = Words::Currency::Coin},
                           {.SupplyNameEn = u"GoldenTreasure"_s, .CurrencyType = Words::Currency::Gem},
                           {.SupplyNameEn = u"Platinum"_s, .CurrencyType = Words::Currency::Gem, .Currency = u"25"_s}};
    const QList<Classes::Treasures> chests{
        {.NameEn = u"SilverTreasure"_s, .Rewards = {Reward(Currency::Coin, 200), Reward(Currency::Gem, 2)}},
        {.NameEn = u"GoldenTreasure"_s, .Rewards = {Reward(Currency::Coin, 600), Reward(Currency::Gem, 8)}}};
    Shop::PriceChests(shop, chests);
    // 30 coins a gem, the best of the packs sold for coins: (200 + 2 x 30) x 1.5.
    EXPECT_EQ(shop.SupplyProducts[0].Currency, u"390"_s);
    // 60 coins a gem, the best of the coin packs sold for gems: (600 / 60 + 8) x 1.5.
    EXPECT_EQ(shop.SupplyProducts[1].Currency, u"27"_s);
    EXPECT_EQ(shop.SupplyProducts[2].Currency, u"25"_s) << "not a chest";

    // The seeded shop keeps its promise too: the silver chest for what its coins and gems cost in the shop.
    const Classes::SupplyProducts& silver = server.Get<Shop>().ShopOf(user).SupplyProducts[1];
    // 420 is one and a half times 280, of which 200 are the coins in the chest. The newcomer's 500
    // coins cover the price and end at 280.
    EXPECT_EQ(silver.Currency, u"420"_s);
    const int coins = user.Coin;
    const Classes::ShoppingCallBack bought = Buy(u"Supply"_s, u"s1"_s);
    EXPECT_EQ(bought.ServerMessage, u"SuccessfulPurchase"_s);
    ASSERT_EQ(bought.TreasureRewards.size(), 1);
    EXPECT_EQ(bought.TreasureRewards.first().TreasureName, u"SilverTreasure"_s);
    EXPECT_EQ(user.Coin, coins - 420 + 200);
}
