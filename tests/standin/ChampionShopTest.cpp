/*
 * Walks a new account through the champion shop: upgrades, themes, reaction charges, purchases and
 * activation. The steps run in order on one account, so the purse and possessions left by one step
 * decide the answer to the next. After each request the account sent to the client is compared
 * with the server's record.
 */
#include "standin/champions/ChampionShop.h"
#include "StandinFixture.h"

using namespace Standin;

namespace {

class StandinChampions : public StandinFixture
{
protected:
    QString Ask(const QString& method, const QString& name)
    {
        const Message answer =
            visitor.Ask(method, QJsonArray{visitor.keys.Encrypt(name, Utility::Sm::Personal)}, u"Result"_s + method);
        // Runs for refusals as well as successes, so a refusal must also bring an account with the
        // right coins.
        EXPECT_EQ(answer.Personal<Classes::User>(1).Coin, user.Coin);
        return answer.Personal(0);
    }
    // The name must be one in the account's champion list, since the search result is dereferenced
    // without a check.
    const Classes::ChampionDetails& Owned(const QString& name) const
    {
        return *std::ranges::find(user.Champions, name, &Classes::ChampionDetails::NameEN);
    }

    Classes::User& user = visitor.Register(u"Male"_s);
};

} // namespace

TEST_F(StandinChampions, ANewcomerAffordsOneChampionThemeAndChargeAndIsToldWhatHeLacksForOthers)
{
    ASSERT_EQ(user.Character, u"Kaveh"_s);
    EXPECT_EQ(Owned(u"Farhad"_s).Status, Words::Ownership::UnLocked);
    EXPECT_EQ(Owned(u"Sohrab"_s).Status, Words::Ownership::Locked);
    EXPECT_EQ(Owned(u"Bahram"_s).Status, Words::Ownership::Locked);
    const struct
    {
        QString method, name, word;
        // What the purse holds after the step, not the price. Coins go from 500 to 200 for the
        // upgrade, to 100 for the theme, then to 50 and 0 for two charges. Farhad takes gems from
        // 20 to 5. A refused step repeats the row above it.
        int coins, gems;
    } steps[] = {
        {u"BuyChampionTheme"_s, u"Midnight"_s, u"ThemeIsNotPurchasable"_s, 500, 20}, // level 2 first
        {u"UpgradeChampion"_s, u"Kaveh"_s, u"Successful"_s, 200, 20},
        {u"UpgradeChampion"_s, u"Kaveh"_s, u"CardLow"_s, 200, 20},
        {u"BuyChampionTheme"_s, u"Midnight"_s, u"Successful"_s, 100, 20},
        {u"BuyChampionTheme"_s, u"Midnight"_s, u"AlreadyPurchased"_s, 100, 20},
        {u"BuyChampionTheme"_s, u"Carnival"_s, u"ThemeIsNotPurchasable"_s, 100, 20},
        {u"BuyChampionTheme"_s, u"Nothing"_s, u"CantFindTheme"_s, 100, 20},
        {u"EnableChampionTheme"_s, u"Gold"_s, u"UserHaveNotThisTheme"_s, 100, 20},
        {u"EnableChampionTheme"_s, u"Midnight"_s, u"Successful"_s, 100, 20},
        {u"ChargeChampionReaction"_s, u"Sitting Clap"_s, u"Successful"_s, 50, 20},
        {u"ChargeChampionReaction"_s, u"Sitting Angry"_s, u"UserHaveNotThisReaction"_s, 50, 20},
        {u"ChargeChampionReaction"_s, u"Sitting Clap"_s, u"Successful"_s, 0, 20},
        {u"ChargeChampionReaction"_s, u"Sitting Clap"_s, u"CoinLow"_s, 0, 20},
        {u"ChargeChampionReaction"_s, u"Nothing"_s, u"x03CCT_ECRNF"_s, 0, 20},
        {u"BuyChampion"_s, u"Dariush"_s, u"GemLow"_s, 0, 20},
        {u"BuyChampion"_s, u"Farhad"_s, u"Successful"_s, 0, 5},
        {u"BuyChampion"_s, u"Farhad"_s, u"x03BC_EUU"_s, 0, 5},
        {u"BuyChampion"_s, u"Nobody"_s, u"x02BC_ECNF"_s, 0, 5},
        {u"ActivateChampion"_s, u"Shahrokh"_s, u"ChampionIsNotCollected"_s, 0, 5},
        {u"ActivateChampion"_s, u"Farhad"_s, u"Successful"_s, 0, 5},
        {u"UpgradeChampion"_s, u"Kaveh"_s, u"CardLow"_s, 0, 5},
        {u"UpgradeChampion"_s, u"Dariush"_s, u"x01UC_EUUC"_s, 0, 5},
    };
    for (const auto& step : steps) {
        // Names the request in a failure's output, which would otherwise point at the same loop
        // line for any step.
        SCOPED_TRACE((step.method + u' ' + step.name).toStdString());
        EXPECT_EQ(Ask(step.method, step.name), step.word);
        EXPECT_EQ(user.Coin, step.coins);
        EXPECT_EQ(user.Gem, step.gems);
    }
    // One upgrade went through and two were refused for cards, so the level has moved once.
    EXPECT_EQ(Owned(u"Kaveh"_s).Level, 2);
    EXPECT_EQ(Owned(u"Kaveh"_s).CollectedThemes.last().Status, Words::InUse::Enable);
    // The two paid charges add up instead of the second replacing the first; the refused third
    // leaves no trace.
    EXPECT_EQ(Owned(u"Kaveh"_s).CollectedReAction.at(2).Charge, 2 * ChampionShop::kChargeUses);
    EXPECT_EQ(user.Character, u"Farhad"_s);
    // Activating Farhad must also take the active mark off Kaveh, who held it from registration.
    EXPECT_EQ(Owned(u"Farhad"_s).State, Words::InUse::Active);
    EXPECT_EQ(Owned(u"Kaveh"_s).State, Words::InUse::Unknown);
}
