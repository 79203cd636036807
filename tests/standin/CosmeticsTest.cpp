#include "StandinFixture.h"
#include "core/Dates.h"
#include "standin/signin/Accounts.h"
#include "standin/social/Rankings.h"
#include "standin/social/Relations.h"
#include "wire/records/Catalogues.h"
#include "wire/records/Social.h"

using namespace Standin;
using testing::ElementsAre;

namespace {

class StandinCosmetics : public StandinFixture
{
protected:
    QString Personal(const QString& text) const { return visitor.keys.Encrypt(text, Utility::Sm::Personal); }
    QString Rename(const QString& name)
    {
        return visitor.Ask(u"ChangeName"_s, {Personal(name)}, u"ResultChangeName"_s).Personal(1);
    }
    // The reply repeats the frame's name at 0, has the outcome at 1 and the server's time at 3.
    // Name and time are checked on refusals too, so even an unknown frame must get a complete
    // reply.
    Classes::CallBackResult BuyFrame(const QString& name, const QString& days)
    {
        const Message answer =
            visitor.Ask(u"BoaAvatarFrame"_s, {Personal(name), Personal(days)}, u"ResultBoaAvatarFrame"_s);
        EXPECT_EQ(answer.Personal<Classes::Frames>(0).Name, name);
        EXPECT_TRUE(Dates::Parse(answer.Personal(3)).isValid()) << "the server's time, for the schedules";
        return answer.Personal<Classes::CallBackResult>(1);
    }

    // Registered before each test body runs. The reference has to stay valid while other accounts
    // are created, since the rename test goes on using it after Create.
    Classes::User& user = visitor.Register();
};

TEST_F(StandinCosmetics, TheFirstRenameIsFreeTheNextCostsGemsAndBadNamesAreRefused)
{
    user.Uname = u"Arash"_s;
    server.Get<Accounts>().Create(u"Male"_s).Uname = u"Taken"_s;
    const struct
    {
        QString name;
        QString word;
        int gems;
    } steps[] = {
        {u"a"_s, u"LowLength"_s, 20},
        {u"Abcdefghijk"_s, u"HighLength"_s, 20},
        {u"ARASH"_s, u"SameOldName"_s, 20},
        {u"12345"_s, u"NumericName"_s, 20},
        {u"علی"_s, u"ForbiddenName"_s, 20},
        {u"taken"_s, u"DuplicateName"_s, 20},
        {u"Kourosh"_s, u"SuccessfulFree"_s, 20},
        {u"Dariush"_s, u"GemLow"_s, 20},
    };
    // Order matters: Kourosh uses up the free rename, so Dariush right after it is the first that
    // must be paid for, and 20 gems do not cover it. ARASH and taken differ from the stored names
    // in case alone, so names have to be compared without regard to case.
    for (const auto& step : steps) {
        EXPECT_EQ(Rename(step.name), step.word) << step.name.toStdString();
        EXPECT_EQ(user.Gem, step.gems);
    }
    EXPECT_EQ(user.Uname, u"Kourosh");
    // A paid rename costs 50: 60 gems leave 10.
    user.Gem = 60;
    EXPECT_EQ(Rename(u"Dariush"_s), u"Successful");
    EXPECT_EQ(user.Gem, 10);
}

TEST_F(StandinCosmetics, FramesAreBoughtForTheirDaysWornForFreeAndRefusedOtherwise)
{
    const Classes::CallBackResult bought = BuyFrame(u"Silver"_s, u"7"_s);
    EXPECT_EQ(bought.Result, u"Purchased");
    EXPECT_EQ(bought.Data, u"Coin,400");
    EXPECT_EQ(user.Coin, 100);
    EXPECT_EQ(user.Frames.ActiveAvatarFrame, u"Silver");
    EXPECT_EQ(Dates::Parse(user.Frames.CollectedAvatarFrame.last().ExpireDate), clock.Now().addDays(7));

    EXPECT_EQ(BuyFrame(u"Golden"_s, u"30"_s).Result, u"GemLow");
    EXPECT_EQ(BuyFrame(u"Golden"_s, u"3"_s).Result, u"NotForSale") << "a duration it is not sold for";
    EXPECT_EQ(BuyFrame(u"Ruby"_s, u"0"_s).Result, u"NotForSale");
    EXPECT_EQ(BuyFrame(u"Nothing"_s, u"0"_s).Result, u"Error");
    EXPECT_EQ(BuyFrame(u"Bronze"_s, u"0"_s).Result, u"Activated");
    EXPECT_EQ(user.Frames.ActiveAvatarFrame, u"Bronze");
    EXPECT_EQ(BuyFrame(u"Silver"_s, u"7"_s).Result, u"Activated") << "an owned frame is worn again for nothing";
    EXPECT_EQ(user.Coin, 100);

    // Day eight is past the seven paid for. No schedule request comes in between, so the purchase
    // request itself must notice the end and take the frame off.
    clock.Advance(8 * 24h);
    EXPECT_EQ(BuyFrame(u"Silver"_s, u"7"_s).Result, u"Expired");
    EXPECT_NE(user.Frames.ActiveAvatarFrame, u"Silver");
}

TEST_F(StandinCosmetics, PicturesAndStickersChangeOnlyToWhatTheCatalogueAndTheCollectionHold)
{
    // The record holds two parts split by a comma while the client sends the first alone, so the
    // current picture must be recognised by that part. A change writes null as the second part.
    user.ProfilePicture = u"normal_male_1,portrait.png"_s;
    const auto change = [&](const QString& name) {
        return visitor.Ask(u"ChangeNormalAvatar"_s, {Personal(name)}, u"ResultChangeNormalAvatar"_s).Personal(1);
    };
    EXPECT_EQ(change(u"normal_male_1"_s), u"AlreadyActive");
    EXPECT_EQ(change(u"wizard"_s), u"Error");
    EXPECT_EQ(change(u"normal_female_2"_s), u"Successful");
    EXPECT_EQ(user.ProfilePicture, u"normal_female_2,null");
    EXPECT_EQ(user.Coin, 400);
    user.Coin = 10;
    EXPECT_EQ(change(u"normal_female_3"_s), u"CoinLow");

    const QStringList collected = user.Stickers.CollectedStickers;
    const QStringList before = user.Stickers.ActiveStickers;
    // No reply is awaited here: after Settle the outcome is read straight from the account.
    const auto offer = [&](const QStringList& set) {
        visitor.hub.Send(u"ChangeActiveEmoji"_s, {visitor.keys.Encrypt(Json::Write(set), Utility::Sm::Personal)});
        MemoryHub::Settle();
    };
    offer({collected.at(0), u"Club_Unknown"_s});
    EXPECT_EQ(user.Stickers.ActiveStickers, before) << "a sticker not collected";
    offer({collected.at(1), collected.at(1)});
    EXPECT_EQ(user.Stickers.ActiveStickers, before) << "one sticker twice";
    // The seventh sticker is offered before the second and must be stored that way round, so order
    // counts as well as content.
    offer({collected.at(6), collected.at(1)});
    EXPECT_THAT(user.Stickers.ActiveStickers, ElementsAre(collected.at(6), collected.at(1)));
}

TEST_F(StandinCosmetics, TheBoardsRankEveryAccountFromTheirSecondEntry)
{
    const Message answer = visitor.Ask(u"GetTopRanking"_s, {}, u"GetTopRanking"_s);
    const auto top = answer.Personal<QList<Classes::RankingListClass>>(0);
    const auto league = answer.Personal<QList<Classes::RankingListClass>>(1);
    const auto friends = answer.Personal<QList<Classes::RankingListClass>>(2);
    EXPECT_TRUE(top.first().UserTag.isEmpty()) << "index 0 is never shown";
    EXPECT_EQ(top.size(), Rankings::kPopulation + 1) << "bots are hired to fill the board";
    EXPECT_TRUE(std::ranges::is_sorted(top.mid(1), std::greater{}, &Classes::RankingListClass::Cup));
    EXPECT_TRUE(std::ranges::all_of(league.mid(1), [&](const auto& entry) {
        return server.Get<Accounts>().ByTag(entry.UserTag)->Cup.LeagueName == user.Cup.LeagueName;
    }));
    ASSERT_EQ(friends.size(), 2) << "the player alone among his friends";
    EXPECT_EQ(friends.at(1).UserTag, user.Tag);
}

TEST_F(StandinCosmetics, TheSeasonedAccountKnowsAFewBotsOnce)
{
    // The second call must add nothing, so the counts below stay at 2, 1 and 1.
    server.Get<Relations>().Acquaint(user);
    server.Get<Relations>().Acquaint(user);
    const Message social = visitor.Ask(u"GetMySocialData"_s, {}, u"ResultSocialData"_s);
    const auto friends = social.Personal<QList<Classes::OtherUserInfo>>(0);
    ASSERT_EQ(friends.size(), 2);
    EXPECT_TRUE(Dates::Parse(friends.at(1).LastTimeOnline).isValid()) << "one was here a while ago";
    EXPECT_EQ(social.Personal<QList<Classes::OtherUserInfo>>(1).size(), 1);
    EXPECT_EQ(social.Personal<QList<Classes::OtherUserInfo>>(2).size(), 1);
    // The request must stand on both accounts: the tag in the player's received list leads to the
    // asker, whose sent list has to name the player.
    const Classes::User& asker = *server.Get<Accounts>().ByTag(user.Relationships.FriendRequestReceived.first());
    EXPECT_TRUE(asker.Relationships.FriendRequestSent.contains(user.Tag)) << "the request can be answered";
}

} // namespace
