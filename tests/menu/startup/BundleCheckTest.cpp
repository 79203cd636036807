/*
 * Plays the hub and the HTTP server to the client's bundle step and checks which popup or scene
 * each outcome leads to. The tests log in first, which ends with the client asking the hub for its
 * bundle list, and then feed in the answer. Catalogue and files come over HTTP, so a download
 * succeeds or fails by what a test has served so far.
 */
#include "assets/BundleStore.h"
#include "menu/startup/StartupFixture.h"
#include "session/SceneLoader.h"

#include <QCryptographicHash>

using Scene = SceneLoader::Scene;

namespace {

const QString kResourceError = u"خطای دریافت منابع"_s;

class BundleCheckTest : public StartupFixture
{
protected:
    void LogIn()
    {
        Launch(Reply(u"LoginWithDid"_s));
        ReceiveLogin();
        clock.Advance(1s);
    }
    void ReceiveList(const char* result, const char* groups, const QJsonArray& runningGame = {})
    {
        // Result, bundle groups as JSON text and a running-game flag come first; the details of
        // the game follow only when there is one.
        QJsonArray arguments{Personal(result), Personal(groups), Personal(runningGame.isEmpty() ? "False" : "True")};
        for (const auto& argument : runningGame)
            arguments.append(argument);
        Receive("ResultGetAssetBundlesData", arguments);
        clock.Advance(1s);
    }
    Scene Active() const { return services.scenes.ActiveScene(); }
};

TEST_F(BundleCheckTest, EveryFailureOffersARetryUntilTheFilesAreThere)
{
    // 1536 bytes are 1.5 times 1024, which gives the bar its total of 1.5 KB below.
    const QByteArray file(1536, 'x');
    const QByteArray hash = QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex();
    LogIn();

    ReceiveList("Successful", R"([{"GroupName": "Kaveh", "Bundles": ["Kaveh/Card"]}])");
    EXPECT_EQ(PopupTitle(), kResourceError) << "no catalogue";

    http.Serve(u"/bundles/catalog.json"_s,
               R"({"Bundles": [{"Address": "Kaveh/Card", "File": "card", "Size": 1536, "Sha256": ")" + hash + "\"}]}");
    // Cancelling starts a new attempt here, which now finds the catalogue but not yet the file.
    CancelPopup();
    EXPECT_EQ(PopupTitle(), kResourceError) << "no file";
    EXPECT_EQ(Bridge().Bar()->Bytes(), u"[0 B]/[1.5 KB]"_s);

    http.Serve(u"/bundles/card"_s, file);
    clock.Advance(1s);
    ConfirmPopup();
    EXPECT_EQ(Active(), Scene::Menu);
    EXPECT_FALSE(services.bundles.File(u"Kaveh/Card"_s).isEmpty());
    EXPECT_EQ(player.ActiveChamp().FullName, u"Kaveh/Default"_s);
}

TEST_F(BundleCheckTest, AMissingListMustBeAskedForAgainAndAnEmptyOnePasses)
{
    LogIn();
    ReceiveList("ErrorGetBundles", "null");
    CancelPopup();
    EXPECT_EQ(PopupTitle(), kResourceError);
    // Cancelling brings the popup back without a new request; the confirmation below is what asks
    // the hub again.
    EXPECT_EQ(Sent("GetAssetBundlesData").size(), 1);

    ConfirmPopup();
    EXPECT_EQ(Sent("GetAssetBundlesData").size(), 2);
    ReceiveList("Successful", "[]");
    EXPECT_EQ(Active(), Scene::Menu);
}

TEST_F(BundleCheckTest, ALostConnectionStopsTheHandOver)
{
    LogIn();
    // ReceiveList would move the clock by a second and let the menu open before the line is cut.
    Receive("ResultGetAssetBundlesData", {Personal("Successful"), Personal("[]"), Personal("False")});
    hub.Cut();
    clock.Advance(5s);

    EXPECT_EQ(Active(), Scene::Bridge);
}

TEST_F(BundleCheckTest, ARunningGameIsRejoinedOnceVoiceIsReady)
{
    // Voice has to fail before the login, so that the running game finds it not ready.
    voice.initSucceeds = false;
    LogIn();
    ReceiveList("Successful", "[]",
                {Personal("g-3"), Personal(gameRoomKey), Personal(gameRoomIv), Personal("1"), Personal("False")});
    EXPECT_TRUE(services.waiting.IsBusy());
    clock.Advance(6s);
    EXPECT_EQ(PopupTitle(), u"عدم اتصال به سرویس صوتی"_s);

    voice.initSucceeds = true;
    voice.Init();
    ConfirmPopup();
    clock.Advance(2s);
    EXPECT_EQ(Active(), Scene::Table);
    ASSERT_EQ(Sent("ClassicDecWorks").size(), 1);
    EXPECT_EQ(Sent("ClassicDecWorks")[0].Personal(0), u"ReconnectingGame"_s);
}

} // namespace
