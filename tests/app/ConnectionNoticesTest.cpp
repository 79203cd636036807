/*
 * Checks what the player is told when the connection drops, when the server ends it and when an
 * announcement arrives. Each test brings the client to a stage, feeds it a hub event and reads the
 * resulting panel, popup or toast, moving the clock by hand where something has to open or expire.
 */
#include "support/ClientFixture.h"
#include "ui/Shell.h"

#include <QSignalSpy>

namespace {

using ConnectionNoticesTest = ClientFixture;

TEST_F(ConnectionNoticesTest, TheClockAdviceIsGivenOnlyDuringStartUp)
{
    client.Start();
    hub.Accept();
    hub.Cut();
    EXPECT_TRUE(services.errorPanel.Details().Text().contains(u"تنظیم خودکار"));
    services.errorPanel.DisErrorPage();

    EnterMenu();
    // Put up first so that the last check proves the cut takes the busy sign down.
    services.waiting.Activate(u"busy"_s);
    hub.Cut();
    EXPECT_EQ(services.errorPanel.Details().Text(), u"از اتصال خود به اینترنت اطمینان حاصل کرده و دوباره تلاش کنید"_s);
    EXPECT_FALSE(services.waiting.IsBusy());
}

TEST_F(ConnectionNoticesTest, AServerOrderEndsTheConnectionAndOffersANewOne)
{
    for (const char* order : {"Error", "duplicate_connection"}) {
        SignIn();
        Receive(order);
        EXPECT_FALSE(hub.IsConnected());
        EXPECT_TRUE(services.errorPanel.IsActive());

        // Cleared so that the count covers only what ReConnect() opens. Advancing by 0ms then
        // allows the attempt no delay.
        hub.opened.clear();
        services.errorPanel.ReConnect();
        clock.Advance(0ms);
        EXPECT_EQ(hub.opened.size(), 1);
        EXPECT_FALSE(services.waiting.IsBusy());
    }
}

TEST_F(ConnectionNoticesTest, ASignInFromAnotherDeviceIsShownOnceAnotherPopupHasGone)
{
    SignIn();
    // Occupies the popup, so the sign-in notice has to wait its turn although the connection falls
    // at once.
    services.errorPopup.SetupConfirmPopupWithSa(u"other"_s, {});
    clock.Advance(1s);

    Receive("Odl");
    EXPECT_FALSE(hub.IsConnected());
    services.errorPopup.Cancel();
    clock.Advance(1s);
    EXPECT_EQ(PopupTitle(), u"ورود به حساب"_s);

    services.errorPopup.Cancel();
    clock.Advance(1s);
    EXPECT_EQ(platform.quitCount, 1);
}

TEST_F(ConnectionNoticesTest, AnnouncementsBecomeToasts)
{
    SignIn();
    const std::tuple<const char*, const char*, QString> cases[] = {
        {"ADWork", "True", u"حالت ادمین روشن شد"_s},
        {"ADWork", "False", u"حالت ادمین خاموش شد"_s},
        {"ResultAdCB", "<b>later", u"<b>later"_s},
        {"ResultReportPlayer", "DuplicateReport", u"گزارش شما قبلا ثبت شده"_s},
        {"ResultReportPlayer", "Unheard of", {}},
    };
    for (const auto& [target, argument, toast] : cases) {
        Receive(target, {Personal(argument)});
        EXPECT_EQ(ToastText(), toast);
        // Lets each toast expire; otherwise the empty text expected for the unknown word could
        // meet the toast before it.
        clock.Advance(5s);
    }
}

TEST_F(ConnectionNoticesTest, AReportIsAnsweredOnceWhileTheMenuIsUp)
{
    EnterMenu();
    // Created after the menu is up, so it counts only toasts that this report causes.
    const QSignalSpy added(&services.toasts, &ToastController::added);
    Receive("ResultReportPlayer", {Personal("Successful")});
    EXPECT_EQ(added.size(), 1);
}

} // namespace
