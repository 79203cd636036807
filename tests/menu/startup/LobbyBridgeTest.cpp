/*
 * Follows the client from its start to the request for the bundle list, and checks what each
 * verdict of the hub, saved login and version setting makes of the way there. A verdict either
 * sends a login request, brings back the buttons or ends in a popup that closes the client. Time
 * moves only through the manual clock, so the pauses between these steps are exact.
 */
#include "assets/BundleStore.h"
#include "assets/QobCore.h"
#include "core/Dates.h"
#include "menu/startup/StartupFixture.h"
#include "menu/startup/StartupNotices.h"
#include "session/Authorization.h"
#include "session/SavedLogin.h"
#include "support/Eventually.h"

using Footer = LobbyBridgePanel::Footer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LobbyBridgeTest = StartupFixture;

TEST(VersionGateTest, OnlyVersionsAboveTheLatestNeedAuthorizing)
{
    using enum StartupNotices::VersionState;
    // Listed versions, 10 and 12, are current. Unlisted ones below the highest, 9 and 11, are
    // outdated. Above it, 13 is refused, while 14 is authorized and so merely counts as outdated.
    const Classes::Version versions{.LatestVersions = {12, 10}, .AuthorizedVersions = {14}};
    const std::pair<int, StartupNotices::VersionState> cases[] = {{9, Outdated}, {10, Current}, {11, Outdated},
                                                                  {12, Current}, {13, Refused}, {14, Outdated}};
    for (const auto& [code, state] : cases)
        EXPECT_EQ(StartupNotices::CheckVersion(versions, code), state) << code;
}

TEST_F(LobbyBridgeTest, AnAutomaticLoginFollowsTheSplashAndLeadsToTheBundles)
{
    SavedLogin::Write(services.store, u"09121234567"_s, u"secret"_s);
    gameSettings.ScenariosData.resize(2);
    // The first of two scenarios gets the higher position, yet the player's last one is expected
    // to hold it, so the list must have been put in order of position.
    gameSettings.ScenariosData[0].Position = 7;
    client.Start();
    EXPECT_EQ(Bridge().VersionText(), u"Version: ["_s + settings.appVersion + u"]"_s);
    hub.Accept();
    ReceiveVerdict(Reply(u"AutoLoginWithPp"_s));
    // The login request waits for the splash: nothing is sent after 3400 ms, and it goes out at
    // 3500 ms.
    clock.Advance(3400ms);
    EXPECT_THAT(Sent("CheckPlayers"), IsEmpty());

    clock.Advance(100ms);
    const Classes::LogRegData request = LastRequest();
    EXPECT_EQ(request.RequestType, u"AutoLoginWithPp"_s);
    EXPECT_EQ(request.DeviceModel, platform.device.model);
    EXPECT_EQ(request.LoginData.Password, u"secret"_s);
    EXPECT_EQ(player.ScenariosData().last().Position, 7);

    // Without this the earlier CheckPlayers request would still be listed among the sent methods
    // below.
    ClearSent();
    ReceiveLogin(u"AutoLoginWithPp"_s);
    EXPECT_EQ(Bridge().Bar()->Fill(), 1);
    EXPECT_EQ(player.loginMode(), PlayerInfo::LoginMode::PhoneNumber);
    clock.Advance(1s);
    EXPECT_THAT(SentMethods(), ElementsAre(u"GetAssetBundlesData"_s));
}

TEST_F(LobbyBridgeTest, TheAddressesThatTheHubHandsOutAreFetchedAsTheHubs)
{
    client.Start();
    hub.Accept();
    ReceiveVerdict(Reply(u"AutoLoginWithPp"_s));
    client.RemoteImages().Fetch(QobCore::ImageType::Profile, u"face.png"_s, [](const QobCore::Result&) {});
    Pending(services.bundles.UpdateCatalog()).Result();
    QStringList hosts;
    for (qsizetype i = 0; i < http.requested.size(); ++i) {
        // The configuration is read before the hub is opened, so it is not fetched on the hub's
        // behalf.
        if (http.requested[i].path() == u"/Configs/")
            continue;
        hosts << http.requested[i].host();
        // The lists of requests and origins run in parallel, so one index gives a request and the
        // address it was made for.
        EXPECT_EQ(http.origins[i], services.connection.HubAddress()) << http.requested[i].toString().toStdString();
    }
    // Both hosts must turn up, or the loop could pass without having checked an image or a
    // catalogue.
    EXPECT_TRUE(hosts.contains(u"storage.test"_s)) << hosts.join(u' ').toStdString();
    EXPECT_TRUE(hosts.contains(u"images.test"_s)) << hosts.join(u' ').toStdString();
}

TEST_F(LobbyBridgeTest, ARefusedSavedLoginIsForgottenAndTheFormsHaveTheirRules)
{
    // Five roles make two rules, since a rule takes four: the first reads "abcd" and the fifth
    // role needs another.
    gameSettings.Roles = QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
    SavedLogin::Write(services.store, u"09121234567"_s, u"old"_s);
    Launch(Reply(u"AutoLoginWithPp"_s));

    Receive("ResultGetUser", {Personal(Reply(u"WrongPp"_s))});
    EXPECT_EQ(ToastText(), QString()) << "told once the buttons are back";
    clock.Advance(500ms);

    EXPECT_EQ(ToastText(), u"نیاز است مجددا وارد حساب خود شوید"_s);
    EXPECT_EQ(Bridge().CurrentFooter(), Footer::Buttons);
    EXPECT_TRUE(SavedLogin::Read(services.store).Password.isNull());
    const QVariantList rules = Bridge().Login().Rules();
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[0].value<Markup>().Text(), u"abcd"_s);
}

TEST_F(LobbyBridgeTest, AVerdictThatLetsNobodyInClosesAndQuitsHoweverItIsDismissed)
{
    // The first message belongs to the optional update and the second to the forced one, which the
    // Update verdict below has to show.
    gameSettings.GameVersion.Messages = QStringList{u"optional"_s, u"forced"_s};
    // A ban's end is shown in the Persian calendar: 21 March 2026, 9:05 PM, becomes 1405/01/01
    // 21:05. The maintenance ends in 90 minutes and 20 seconds, of which Launch uses up 5 seconds,
    // leaving 90 whole minutes to show.
    const std::tuple<Classes::CallBackResult, QString, QString> cases[] = {
        {Reply(u"Banned"_s, u"why"_s, u"3/21/2026 9:05:00 PM"_s), u"محرومیت موقت"_s, u"1405/01/01 21:05"_s},
        {Reply(u"PermanentBan"_s, u"why"_s), u"محرومیت دائم"_s, u"why"_s},
        {Reply(u"Maintenance"_s, Dates::Format(clock.Now().addSecs(90 * 60 + 20))), u"تعمیر و نگهداری"_s, u" 90 "_s},
        {Reply(u"Update"_s), u"بروزرسانی"_s, u"forced"_s},
    };
    for (const auto& [verdict, title, text] : cases) {
        // The platform outlives each round, so the count starts again for every verdict.
        platform.quitCount = 0;
        Launch(verdict);
        EXPECT_FALSE(hub.IsConnected());
        EXPECT_EQ(PopupTitle(), title);
        EXPECT_TRUE(PopupText().contains(text)) << PopupText().toStdString();
        EXPECT_EQ(Bridge().CurrentFooter(), Footer::Empty);
        // Cancelling quits here just as confirming would, as there is nothing to go back to.
        CancelPopup();
        EXPECT_EQ(platform.quitCount, 1);
    }
}

TEST_F(LobbyBridgeTest, ABanIsShownEvenWhenTheServerHangsUpBehindIt)
{
    client.Start();
    hub.Accept();
    ReceiveVerdict(Reply(u"PermanentBan"_s));
    // The line drops before the clock moves, so the verdict is still waiting to take effect when
    // the connection is lost.
    hub.HangUp();
    clock.Advance(5s);

    EXPECT_EQ(PopupTitle(), u"محرومیت دائم"_s);
}

TEST_F(LobbyBridgeTest, MaintenanceInTheConfigurationOpensNoHub)
{
    // 336 seconds are 5.6 minutes, shown as the nearest whole minute and padded to two digits: 06.
    const QString end = Dates::Format(clock.Now().addSecs(336));
    http.Serve(u"/Configs/"_s, uR"({"ServerStatus": {"Maintenance": true, "Details": "%1"}})"_s.arg(end).toUtf8());

    client.Start();

    EXPECT_THAT(hub.opened, IsEmpty());
    EXPECT_TRUE(PopupText().endsWith(u" 06 دقیقه بعد می باشد")) << PopupText().toStdString();
}

TEST_F(LobbyBridgeTest, AnOptionalUpdateHoldsStartUpUntilItIsDeclined)
{
    gameSettings.GameVersion.LatestVersions = {settings.versionCode + 1};
    gameSettings.URLMyket = u"https://store.test/app"_s;
    Launch(Reply(u"LoginWithDid"_s));

    // Confirming opens the store but leaves the popup up and the login unsent, so the player can
    // still decline afterwards.
    ConfirmPopup();
    EXPECT_THAT(platform.openedUrls, ElementsAre(QUrl(gameSettings.URLMyket)));
    EXPECT_EQ(PopupTitle(), u"بروزرسانی اختیاری"_s);
    EXPECT_THAT(SentMethods(), IsEmpty());

    CancelPopup();
    EXPECT_EQ(LastRequest().RequestType, u"LoginWithDid"_s);
}

TEST_F(LobbyBridgeTest, AForcedUpdateSkipsTheOptionalOneAndOpensNoStrangeAddress)
{
    gameSettings.GameVersion.LatestVersions = {settings.versionCode + 1};
    // An address from the settings is opened only if its scheme is acceptable; a file address
    // gives a toast in place of the store.
    gameSettings.URLMyket = u"file:///bin/sh"_s;
    Launch(Reply(u"Update"_s));
    EXPECT_EQ(PopupTitle(), u"بروزرسانی"_s);

    ConfirmPopup();

    EXPECT_THAT(platform.openedUrls, IsEmpty());
    EXPECT_EQ(ToastText(), u"برنامه مایکت روی دستگاه شما نصب و یا بروز نیست"_s);
}

TEST_F(LobbyBridgeTest, ARefusedVersionOverridesEveryVerdict)
{
    // With the latest version one below the client's own and none authorized, the client is
    // refused although the verdict would let it log in.
    gameSettings.GameVersion.LatestVersions = {settings.versionCode - 1};
    Launch(Reply(u"LoginWithDid"_s));

    EXPECT_EQ(PopupTitle(), u"نسخه نامعتبر"_s);
    ConfirmPopup();
    EXPECT_EQ(platform.quitCount, 1);
    EXPECT_THAT(SentMethods(), IsEmpty());
}

} // namespace
