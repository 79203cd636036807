#include "standin/treasures/Treasures.h"
#include "StandinFixture.h"
#include "core/Clock.h"

using namespace Standin;

namespace {

class StandinTreasures : public StandinFixture
{
protected:
    QString Work(const QString& action, int space)
    {
        const QStringList work{action, QString::number(space)};
        const Message answer =
            visitor.Ask(u"TreasureWork"_s, QJsonArray{visitor.keys.Encrypt(Json::Write(work), Utility::Sm::Personal)},
                        u"TreasureWork"_s);
        EXPECT_EQ(answer.Personal(0), u"Result"_s + action);
        const auto result = answer.Personal<Classes::CallBackResult>(2);
        EXPECT_EQ(result.Data, QString::number(space));
        data2 = result.Data2;
        return result.Result;
    }

    // Registering here completes the handshake before the test body, and Work needs the Personal
    // keys from it.
    Classes::User& user = visitor.Register();
    QString data2;
};

} // namespace

TEST_F(StandinTreasures, ANewcomerWaitsForOneChestOpensTheOtherWithItsKeyAndCannotYetBuyASpace)
{
    EXPECT_EQ(Work(u"TreasureQuickOpen"_s, 0), u"NotStarted"_s);
    EXPECT_EQ(Work(u"TreasureTimerStart"_s, 0), u"TreasureTimerStarted"_s);
    EXPECT_EQ(Work(u"TreasureTimerStart"_s, 1), u"TreasureUnderUnlocking"_s);
    EXPECT_EQ(Work(u"TreasureRewardsCollect"_s, 0), u"NotUnlockedTreasure"_s);
    clock.Advance(1h + 1s);
    const int coins = user.Coin;
    EXPECT_EQ(Work(u"TreasureRewardsCollect"_s, 0), u"RewardsCollecting"_s);
    EXPECT_EQ(user.Coin, coins + 80);
    EXPECT_TRUE(data2.contains(u"Coin"_s));
    EXPECT_EQ(Work(u"TreasureTimerStart"_s, 0), u"EmptySpace"_s);

    // The first space is empty by now, so the start that was refused above goes through.
    EXPECT_EQ(Work(u"TreasureTimerStart"_s, 1), u"TreasureTimerStarted"_s);
    EXPECT_EQ(Work(u"TreasureQuickOpen"_s, 1), u"Successful"_s);
    EXPECT_EQ(data2, u"Key"_s);
    EXPECT_EQ(user.Keys.SilverKeys, 0);
    EXPECT_EQ(Work(u"TreasureRewardsCollect"_s, 1), u"RewardsCollecting"_s);

    EXPECT_EQ(Work(u"TreasureSpaceUnlock"_s, 2), u"LowLevel"_s);
    EXPECT_EQ(Work(u"TreasureSpaceUnlock"_s, 0), u"AlreadyOpen"_s);
    user.Level.Level = 12;
    // With the level high enough, the price decides: 39 gems are refused, while 40 are taken whole
    // and leave 0.
    user.Gem = 39;
    EXPECT_EQ(Work(u"TreasureSpaceUnlock"_s, 2), u"GemLow"_s);
    user.Gem = 40;
    EXPECT_EQ(Work(u"TreasureSpaceUnlock"_s, 2), u"Successful"_s);
    EXPECT_EQ(user.Gem, 0);
}
