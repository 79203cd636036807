#include "StandinFixture.h"
#include "assets/BundleStore.h"
#include "core/Dates.h"
#include "standin/content/Catalogue.h"
#include "standin/content/Downloads.h"
#include "standin/home/Progress.h"
#include "standin/signin/Accounts.h"
#include "support/Eventually.h"

#include <QImage>
#include <QTemporaryDir>

using namespace Standin;
using testing::ElementsAre;

namespace {

class StandinHome : public StandinFixture
{
protected:
    Classes::User Scheduled()
    {
        const Message answer = visitor.Ask(u"CheckUserSchedules"_s, {}, u"UserSchedules"_s);
        EXPECT_EQ(Dates::Parse(answer.Personal(1)), clock.Now());
        return answer.Personal<Classes::User>(0);
    }

    Message AskForBundles() { return visitor.Ask(u"GetAssetBundlesData"_s, {}, u"ResultGetAssetBundlesData"_s); }

    Classes::User& user = visitor.Register();
};

} // namespace

TEST_F(StandinHome, TheClientsStoreAcceptsEveryBundleAndThePicturesAreReal)
{
    const Message handshake = visitor.CheckServer();
    const QString loadingPage = handshake.Personal<Classes::GameSettingsClass>(1).ActiveLoadingPage;
    QStringList addresses;
    for (const auto& group : AskForBundles().Personal<QList<Classes::BundlesData>>(1))
        addresses << group.Bundles;

    const QTemporaryDir folder;
    MemoryHttp http(server);
    BundleStore store(http, folder.path());
    // The order is fixed: the storage address from the handshake, then the catalogue, then the
    // downloads that rely on both.
    store.SetStorageAddress(handshake.Personal(6));
    ASSERT_TRUE(Pending(store.UpdateCatalog()).Result());
    ASSERT_TRUE(Pending(store.Download(addresses)).Result());
    EXPECT_EQ(QImage(store.File(loadingPage)).size(), QSize(1920, 1080));

    // section keeps what follows the first comma, so normal_male_1,portrait.png would give
    // portrait.png. Items 7 and 8 of the handshake are the address prefixes for reward pictures
    // and portraits.
    const QString portrait = server.Get<Accounts>().ByPhone(Accounts::kVeteranPhone)->ProfilePicture.section(u',', 1);
    const QString reward = Catalogue::Level(2).Rewards.RewardsList.first().Image;
    for (const QString& address : {handshake.Personal(7) + reward, handshake.Personal(8) + portrait})
        EXPECT_FALSE(QImage::fromData(Pending(http.Fetch(HttpRequest(address))).Result().body).isNull());
}

TEST_F(StandinHome, APlayerInARunningGameGetsItsKeysWithTheBundles)
{
    EXPECT_EQ(AskForBundles().Personal(2), u"False"_s);

    const RunningGame game{u"game-1"_s, KeyPair::Fresh(), Enums::GameScenarioEnum::Ranger, true};
    // The lambda answers with this game for whatever player is asked about. It captures by
    // reference, so game must outlive the requests.
    server.Get<Downloads>().findRunningGame = [&](const QString&) { return game; };
    const Message answer = AskForBundles();
    // Items 4 and 5 are the room's keys. They must be loaded before the Decrypt below, which shows
    // that they fit what the server encrypts for the room.
    visitor.keys.SetGameRoom(answer.Personal(4), answer.Personal(5));

    EXPECT_THAT((QStringList{answer.Personal(2), answer.Personal(3), answer.Personal(6), answer.Personal(7)}),
                ElementsAre(u"True"_s, u"game-1"_s, u"3"_s, u"True"_s));
    EXPECT_EQ(visitor.keys.Decrypt(visitor.hub.ServerSide()->GameRoom(12), Utility::Sm::GameRoom), u"12"_s);
}

TEST_F(StandinHome, EnergyComesBackOneUnitEveryFourHours)
{
    SpendEnergy(user, 1, clock.Now());
    clock.Advance(3h);
    SpendEnergy(user, 1, clock.Now());
    EXPECT_EQ(Scheduled().Lifes.Life, 3);

    // It is now 4.5 hours since the first spend, so one unit is back, 3 to 4, and the charge is
    // dated at the four-hour mark, 1800 seconds ago. The second spend, at three hours, did not
    // restart the wait.
    clock.Advance(90min);
    const Classes::Lifes charging = Scheduled().Lifes;
    EXPECT_EQ(charging.Life, 4);
    EXPECT_EQ(Dates::Parse(charging.LastAutoCharge), clock.Now().addSecs(-1800));

    // Two more days would give far more than one unit, but the count stops at 5, and the charge
    // time becomes None instead of a date.
    clock.Advance(48h);
    EXPECT_EQ(Scheduled().Lifes, (Classes::Lifes{5, 5, u"None"_s}));
}

TEST_F(StandinHome, AFrameIsGoneWhenTheClientAsksAboutItsEnd)
{
    user.Frames.CollectedAvatarFrame.append({u"Silver"_s, Dates::Format(clock.Now().addSecs(60))});
    user.Frames.ActiveAvatarFrame = u"Silver"_s;
    EXPECT_EQ(Scheduled().Frames.ActiveAvatarFrame, u"Silver"_s);

    // Ten of the 60 seconds are left, yet the frame must already be gone: the server treats a
    // frame this near its end as over and puts Default back on.
    clock.Advance(50s);
    const Classes::UFrames frames = Scheduled().Frames;
    EXPECT_EQ(frames.ActiveAvatarFrame, u"Default"_s);
    EXPECT_EQ(frames.CollectedAvatarFrame.size(), 1);
}

TEST_F(StandinHome, AfterAGameExperienceBecomesLevelsWithTheirRewardsOnce)
{
    const int coins = user.Coin;
    // Level 1 takes 100 and level 2 takes 150, so 280 points end at level 3 with 30 of the 200 it
    // needs.
    user.Level.Decimal = 100 + 150 + 30;

    const Message answer = visitor.Ask(u"UpdateDataAfterGame"_s, {}, u"ResultCheckLevelUp"_s);
    EXPECT_EQ(answer.Personal(0), u"Successful"_s);
    EXPECT_EQ(answer.Personal<Classes::User>(1).Level, (Classes::LevelDetails{3, 30, 200}));
    EXPECT_EQ(answer.Personal<QList<Classes::Levels>>(2).size(), 2);
    EXPECT_THAT(answer.Personal<QStringList>(3), ElementsAre(u"Leila"_s));
    const auto leila = std::ranges::find(user.Champions, u"Leila"_s, &Classes::ChampionDetails::NameEN);
    ASSERT_NE(leila, user.Champions.end());
    EXPECT_EQ(leila->Status, Words::Ownership::UnLocked);

    // The points are already spent, so a second check has no level to give, and the two levels
    // together add their 500 coins once.
    EXPECT_NE(visitor.Ask(u"CheckLevelUp"_s, {}, u"ResultCheckLevelUp"_s).Personal(0), u"Successful"_s);
    EXPECT_EQ(visitor.Ask(u"UpdateMyData"_s, {}, u"UpdateUserData"_s).Personal<Classes::User>(0).Coin, coins + 500);
}

TEST_F(StandinHome, TrophiesMoveThePlayerBetweenLeaguesButNeverBelowNone)
{
    AddTrophies(user, server.Get<Catalogue>(), 200);
    EXPECT_EQ(user.Cup.LeagueName, u"Silver"_s);
    // 200 - 250 would be -50; the count stops at 0 and the league falls back to Bronze.
    AddTrophies(user, server.Get<Catalogue>(), -250);
    EXPECT_EQ(user.Cup, (Classes::CupDetails{0, 200, 0, 199, u"Bronze"_s}));
}
