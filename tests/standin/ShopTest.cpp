#include "standin/shop/Shop.h"
#include "StandinFixture.h"
#include "core/Dates.h"

using namespace Standin;

namespace {

class StandinShop : public StandinFixture
{
protected:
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

    Classes::User& user = visitor.Register();
};

} // namespace

TEST_F(StandinShop, ANewcomerCanPayForSomeItemsAndIsToldWhatHeLacksForOthers)
{
    ASSERT_EQ(user.Coin, 500);
    ASSERT_EQ(user.Gem, 20);
    const struct
    {
        QString type, id, word;
        int coins, gems;
    } steps[] = {
        {u"Gem"_s, u"g1"_s, u"SuccessfulPurchase"_s, 100, 35}, // 10 gems for 400 coins, and 5 for the first
        {u"Supply"_s, u"s1"_s, u"CoinLow"_s, 100, 35},
        {u"Supply"_s, u"s2"_s, u"GemLow"_s, 100, 35},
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

    server.Get<Shop>().ShopOf(user).SupplyProducts[3].Available = 1;
    EXPECT_EQ(Buy(u"Supply"_s, u"s3"_s).ServerMessage, u"DuplicateInInventory"_s);
    EXPECT_EQ(user.Gem, 5);
}

TEST_F(StandinShop, ASoldOutSupplyAnswersSoldOutWithItsState)
{
    user.Gem = 500;
    EXPECT_EQ(Buy(u"Supply"_s, u"s2"_s).ServerMessage, u"SuccessfulPurchase"_s);
    const Classes::ShoppingCallBack again = Buy(u"Supply"_s, u"s2"_s);
    EXPECT_EQ(again.ServerMessage, u"AlreadyPurchased"_s);
    EXPECT_EQ(again.ProductData.SupplyProducts.Available, 0);
}

TEST_F(StandinShop, TheWeekIsClaimedOneDayADayAndStartsOverAfterAMissedDay)
{
    ASSERT_EQ(user.URewardWeek.size(), 7);
    const int coins = user.Coin;
    const Classes::CallBackResult first = Claim(1);
    EXPECT_EQ(first.Result, u"RewardClaimed"_s);
    EXPECT_EQ(first.Data2, u"1"_s);
    EXPECT_EQ(Json::Read<Classes::OverallRewards>(first.Data).Value, u"50"_s);
    EXPECT_EQ(user.Coin, coins + 50);

    EXPECT_EQ(Claim(2).Data, u"AlreadyCollected"_s);
    clock.Advance(24h);
    EXPECT_EQ(Claim(2).Result, u"RewardClaimed"_s);
    clock.Advance(72h);
    EXPECT_EQ(Claim(3).Data, u"Renew"_s);
    EXPECT_EQ(Claim(1).Result, u"RewardClaimed"_s);
}
