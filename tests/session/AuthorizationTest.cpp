/*
 * Walks the client from fetching its configuration through opening a hub and sending the handshake
 * to losing the connection, and then through asking the hub for the support page. The fake http
 * server supplies the configuration, the fake hub records what was opened and sent, and the fake
 * platform records opened pages and crash lines. The support tests all turn on one pending
 * request: a tap starts it, and an answer, the end of the patience time or a lost connection ends
 * it. Only an answer that meets a pending request may open a page.
 */
#include "session/Authorization.h"

#include "session/SavedLogin.h"
#include "support/ClientFixture.h"
#include "ui/feedback/ErrorPanel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AuthorizationTest : public ClientFixture
{
protected:
    // Serves a configuration with two hubs and the given PreferApi, then presses connect. The
    // index counts from zero, so 1 means two.test, and -1 means no preference.
    void ConnectPreferring(int index)
    {
        const QString configuration = uR"({"TrialMode": true, "ApiMode": {"PreferApi": %1,
            "ApiData": [{"Uri": "https://one.test"}, {"Uri": "https://two.test"}]}})"_s;
        http.Serve(u"/Configs/"_s, configuration.arg(index).toUtf8());
        services.connection.OnConnectButton();
    }
    QUrl HubOf(const QString& host) const { return QUrl(u"https://"_s + host + settings.hubPath); }
};

TEST_F(AuthorizationTest, OpensThePreferredHubAndKeepsItWhenNoneIsPreferred)
{
    // With no preference and no earlier choice the first hub, one.test, is opened. Index 1 moves
    // to two.test, and the second -1 stays there instead of falling back to the first.
    ConnectPreferring(-1);
    ConnectPreferring(1);
    ConnectPreferring(-1);

    EXPECT_THAT(hub.opened, ElementsAre(HubOf(u"one.test"_s), HubOf(u"two.test"_s), HubOf(u"two.test"_s)));
    // The configuration named each hub, so each is held to the transport policy against it.
    const QUrl configuration(settings.server.toString() + u"/Configs/"_s);
    EXPECT_THAT(hub.origins, ElementsAre(configuration, configuration, configuration));
    EXPECT_TRUE(player.tmd());
}

TEST_F(AuthorizationTest, AnUnusableConfigurationGivesTheErrorPageAndNoHub)
{
    // A status of 0 means that no answer came at all, and the advice then speaks of date and time;
    // the other rows speak of the connection. In the last two rows the JSON is sound but the index
    // is not: 1 lies past the single entry, and -2 lies below the -1 that stands for no
    // preference.
    const std::pair<HttpResponse, QString> cases[] = {
        {{0, {}, u"no route"_s}, u"تاریخ و ساعت"_s},
        {{503, "{}", {}}, u"از اتصال خود"_s},
        {{200, "<html>", {}}, u"از اتصال خود"_s},
        {{200, R"({"ApiMode": {"PreferApi": 1, "ApiData": [{"Uri": "https://one.test"}]}})", {}}, u"از اتصال خود"_s},
        {{200, R"({"ApiMode": {"PreferApi": -2, "ApiData": [{"Uri": "https://one.test"}]}})", {}}, u"از اتصال خود"_s},
    };
    for (const auto& [response, advice] : cases) {
        SCOPED_TRACE(response.body.toStdString());
        http.answers[u"/Configs/"_s] = response;
        services.connection.OnConnectButton();

        EXPECT_EQ(ErrorPageTitle(), u"خطای شبکه"_s);
        EXPECT_TRUE(services.errorPanel.Details().Text().contains(advice));
        // The list of opened hubs is not reset between rows, so this covers the earlier rows as
        // well.
        EXPECT_THAT(hub.opened, IsEmpty());
        services.errorPanel.DisErrorPage();
    }
}

TEST_F(AuthorizationTest, TheHandshakeCarriesDeviceSavedLoginAndVersion)
{
    services.connection.OnConnectButton();
    hub.Accept();
    // Written between the two connects, so that only the second handshake can carry the phone and
    // password.
    SavedLogin::Write(services.store, u"09121234567"_s, u"secret"_s);
    services.connection.OnConnectButton();
    hub.Accept();

    ASSERT_EQ(hub.sent.size(), 2);
    EXPECT_EQ(hub.sent[0].target, u"CheckServer"_s);
    // Compared as exact text, which fixes the order of the fields and requires null, not an absent
    // field, for what is unknown.
    EXPECT_EQ(QByteArray::fromBase64(hub.sent[0].arguments[0].toString().toLatin1()).toStdString(),
              R"({"RequestType":"CheckServer","Did":"test-device","DeviceModel":null,"OperatingSystem":null,)"
              R"("RegisterData":{"Gender":null,"AgeYear":null},)"
              R"("LoginData":{"Phone":null,"Password":null,"OtpCode":null}})");
    EXPECT_EQ(hub.sent[0].arguments[1], QJsonValue(settings.versionCode));
    EXPECT_EQ(hub.sent[0].arguments[2], QJsonValue(settings.appVersion));
    EXPECT_TRUE(Utility::DecryptBase64(hub.sent[1].arguments[0].toString())
                    .contains(uR"("Phone":"09121234567","Password":"secret")"));
}

TEST_F(AuthorizationTest, ACloseThatTheClientDidNotAskForIsAHubError)
{
    SignIn();
    // Starts from the lobby so that Disconnect below is a real change of state.
    player.SetPlayerState(PlayerInfo::PlayerState::InLobby);

    hub.HangUp();

    EXPECT_EQ(ErrorPageTitle(), u"خطای شبکه"_s);
    EXPECT_EQ(player.playerState(), PlayerInfo::PlayerState::Disconnect);
    EXPECT_THAT(platform.crashLines, ElementsAre(u"Hub Error: closed by the server"_s));
}

TEST_F(AuthorizationTest, SupportIsAskedOnceAndOpensOnlyWebAddresses)
{
    Connect();
    services.connection.OpenSupport();
    // The first request is still unanswered, so this tap sends nothing.
    services.connection.OpenSupport();
    EXPECT_EQ(Sent("OpenSupport").size(), 1);

    // A file address opens nothing, yet it counts as the answer and frees the button for the next
    // tap.
    Receive("ResultOpenSupport", {Utility::EncryptBase64(u"file:///etc/passwd"_s), "x"});
    EXPECT_THAT(platform.openedUrls, IsEmpty());

    services.connection.OpenSupport();
    Receive("ResultOpenSupport", {Utility::EncryptBase64(u"https://help.test/chat"_s), "a+b&c=#"});
    EXPECT_EQ(Sent("OpenSupport").size(), 2);
    ASSERT_EQ(platform.openedUrls.size(), 1);
    // The second argument becomes the query value d and is percent-encoded. Left raw, the & would
    // start another parameter and the # would cut the value off as a fragment.
    EXPECT_EQ(platform.openedUrls[0].toEncoded().toStdString(), "https://help.test/chat?d=a%2Bb%26c%3D%23");
}

TEST_F(AuthorizationTest, ASupportTapWhoseAnswerNeverComesGivesUpAndALateAnswerOpensNothing)
{
    Connect();
    services.connection.OpenSupport();
    // One millisecond short of the limit the request still counts as pending, so the next tap is
    // swallowed.
    clock.Advance(Authorization::kSupportPatience - 1ms);
    services.connection.OpenSupport();
    EXPECT_EQ(Sent("OpenSupport").size(), 1);

    clock.Advance(1ms);
    Receive("ResultOpenSupport", {Utility::EncryptBase64(u"https://help.test/chat"_s), "late"});
    // Lets work that is due at once run before the check, so that an empty list does not just mean
    // a postponed page.
    clock.Advance(0ms);
    EXPECT_THAT(platform.openedUrls, IsEmpty());

    // The button sends again, and its own answer opens the page.
    services.connection.OpenSupport();
    EXPECT_EQ(Sent("OpenSupport").size(), 2);
    Receive("ResultOpenSupport", {Utility::EncryptBase64(u"https://help.test/chat"_s), "t"});
    clock.Advance(0ms);
    EXPECT_EQ(platform.openedUrls.size(), 1);
}

TEST_F(AuthorizationTest, OnlyThePlayersOwnRequestOpensSupportAndOnlyOnTheInternet)
{
    Connect();
    const auto answer = [&](const QString& page) { Receive("ResultOpenSupport", {Utility::EncryptBase64(page), "t"}); };
    // Nobody has tapped yet, so the hub's unasked answers must not open a browser.
    for (int i = 0; i < 3; ++i)
        answer(u"https://help.test/chat"_s);
    EXPECT_THAT(platform.openedUrls, IsEmpty());

    services.connection.OpenSupport();
    answer(u"https://help.test/chat"_s);
    // The first answer used up the request, so a repeat of it opens nothing more.
    answer(u"https://help.test/chat"_s);
    EXPECT_EQ(platform.openedUrls.size(), 1);

    // The hub is on the internet, so it names neither this machine nor the player's network, nor plain http.
    for (const QString& page : {u"http://127.0.0.1:631/admin"_s, u"https://localhost/"_s, u"https://192.168.1.1/"_s,
                                u"https://[64:ff9b::a00:1]/"_s, u"http://help.test/chat"_s}) {
        services.connection.OpenSupport();
        answer(page);
        clock.Advance(0ms);
    }
    EXPECT_EQ(platform.openedUrls.size(), 1);
    // One request for the page that opened and one for each of the five refused addresses.
    EXPECT_EQ(Sent("OpenSupport").size(), 6);
}

TEST_F(AuthorizationTest, SupportWithoutABrowserSaysSoAndAsksNothing)
{
    Connect();
    // The browser is looked for before the hub is asked, so nothing is sent and the player still
    // gets a message.
    platform.hasBrowser = false;
    services.connection.OpenSupport();
    EXPECT_THAT(Sent("OpenSupport"), IsEmpty());
    EXPECT_EQ(ToastText(), u"این دستگاه مرورگری برای باز کردن صفحه پشتیبانی ندارد"_s);

    // A browser that fails to start says the same.
    platform.hasBrowser = true;
    platform.canLaunch = false;
    services.connection.OpenSupport();
    clock.Advance(5s);
    Receive("ResultOpenSupport", {Utility::EncryptBase64(u"https://help.test/chat"_s), "t"});
    clock.Advance(0ms);
    EXPECT_EQ(ToastText(), u"این دستگاه مرورگری برای باز کردن صفحه پشتیبانی ندارد"_s);
}

TEST_F(AuthorizationTest, ALostConnectionFreesTheSupportButton)
{
    Connect();
    services.connection.OpenSupport();
    // The connection goes while the request is pending; no answer can come any more, so it must
    // not hold up the tap after the reconnect.
    hub.Cut();
    Connect();

    services.connection.OpenSupport();

    EXPECT_EQ(Sent("OpenSupport").size(), 1);
}

} // namespace
