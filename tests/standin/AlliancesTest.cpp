/*
 * Checks that joining a first alliance pays a gift of coins, and that leaving and joining again
 * does not pay it twice. The joins go through the visitor's requests, and the result is read both
 * from the answer and from the server's own account record.
 */
#include "standin/alliances/Alliances.h"
#include "StandinFixture.h"
#include "wire/records/Alliance.h"
#include "wire/records/GameSettings.h"

using namespace Standin;

namespace {

class StandinAlliances : public StandinFixture
{
protected:
    // Asks for the list anew on each call and looks the alliance up by its tag. An unknown tag
    // gives an empty id, which Join would then send as it is.
    QString IdOf(const QString& tag)
    {
        const Message list = visitor.Ask(u"GetAllianceList"_s, {}, u"ResultGetAllianceList"_s);
        for (const Classes::AllianceListDto& alliance : list.Personal<QList<Classes::AllianceListDto>>(0)) {
            if (alliance.Tag == tag)
                return alliance.Id;
        }
        return {};
    }
    /// The answer's result and outcome, and the account it brought when it brought one.
    Message Join(const QString& tag)
    {
        return visitor.Ask(u"JoinAlliance"_s, {visitor.keys.Encrypt(IdOf(tag), Utility::Sm::Personal)},
                           u"ResultJoinAlliance"_s);
    }
    void Leave() { visitor.Ask(u"LeaveFromAlliance"_s, {}, u"ResultLeaveFromAlliance"_s); }

    Classes::User& user = visitor.Register();
};

} // namespace

TEST_F(StandinAlliances, TheFirstAllianceJoinedPaysItsGiftOnceAndTheAccountSentSaysSo)
{
    const int gift = 200;
    // Copied before the join, because user refers to the live account, whose coins change under
    // the test.
    const int coins = user.Coin;

    const Message first = Join(u"WOLF"_s);
    ASSERT_EQ(first.Personal<Classes::CallBackResult>(0).Data, u"Open"_s);
    const auto sent = first.Personal<Classes::User>(1);
    EXPECT_EQ(sent.Coin, coins + gift) << "the client counts to what it is sent";
    EXPECT_FALSE(sent.Alliance.FirstJoin);
    EXPECT_EQ(user.Coin, coins + gift);

    // The account must really be outside an alliance before the second join, or the unchanged
    // coins would prove nothing.
    Leave();
    ASSERT_TRUE(user.Alliance.AllianceId.isEmpty());
    const Message again = Join(u"WOLF"_s);
    ASSERT_EQ(again.Personal<Classes::CallBackResult>(0).Data, u"Open"_s);
    EXPECT_EQ(again.Personal<Classes::User>(1).Coin, coins + gift) << "only once";
}
