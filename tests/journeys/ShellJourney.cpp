/*
 * Checks the parts that surround the screens, at two window sizes: the home buttons and exit
 * popup, the notices and loading cover over a scene, recovery from a cut connection, and the kit's
 * input widgets. Each test starts from a client already at home and acts through named items,
 * reaching into the services or the menu scene only to raise what a tap cannot. Pictures carry the
 * window's width, so the runs do not overwrite each other.
 */
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "support/Journey.h"
#include "ui/Shell.h"
#include "ui/kit/NamedItems.h"
#include "ui/layers/PanelManager.h"

#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// The parameter is the window size each test runs at.
class ShellJourney : public Journey, public testing::WithParamInterface<QSize>
{
protected:
    // The members below are initialised before this body, so the client has reached home by the
    // time its window is resized.
    ShellJourney() { gamer.Resize(GetParam()); }

    // At 1280x720, "home" becomes "home-1280".
    void Shot(const QString& name) { gamer.Shot(u"%1-%2"_s.arg(name).arg(GetParam().width())); }

    /// The toast that is up lies clear of the counters and of these.
    void ExpectToastClear(const QStringList& names)
    {
        gamer.ExpectClear(u"toast"_s,
                          names + QStringList{u"status.Coin"_s, u"status.Gem"_s, u"status.Life"_s, u"status.Trophy"_s});
    }

    // Must stay ahead of the two references below, which are taken from it in declaration order.
    Gamer& gamer = LaunchToHome();
    Services& services = gamer.services;
    UIController& hub = *qobject_cast<UIController*>(gamer.client.Scene());
};

TEST_P(ShellJourney, HomeHasRoomForEveryButtonAndAsksBeforeLeaving)
{
    Shot(u"home"_s);
    // Nothing that leads to a screen not yet there takes a tap or looks as if it would; the counters lead to the shop.
    const QStringList leads{u"status.Coin"_s,   u"status.Gem"_s,  u"status.Life"_s,
                            u"status.Trophy"_s, u"home.avatar"_s, u"home.champion"_s};
    // Holds the same six names as the list above, so each is expected to be enabled. A name left
    // out here would be expected to be disabled.
    const QStringList ready{u"home.avatar"_s, u"status.Coin"_s,   u"status.Gem"_s,
                            u"status.Life"_s, u"home.champion"_s, u"status.Trophy"_s};
    for (const QString& lead : leads)
        EXPECT_EQ(gamer.WaitFor(lead)->isEnabled(), ready.contains(lead)) << lead.toStdString();

    QList<MenuScreen::Id> opened;
    // Counts from zero to the number of keys, which covers the enum only while its values run on
    // without gaps.
    for (int value = 0; value < QMetaEnum::fromType<MenuScreen::Id>().keyCount(); ++value) {
        const auto id = MenuScreen::Id(value);
        hub.Register(id, [&opened, id] { opened << id; });
    }
    for (const QString& button : QStringList{u"home.shop"_s, u"home.news"_s, u"home.play"_s} + leads)
        gamer.Tap(button);
    using enum MenuScreen::Id;
    // Shop, news and play come first, then the leads in their order: coin, gem and life each open
    // the shop, then trophy, avatar and champion their own screens.
    EXPECT_THAT(opened,
                testing::ElementsAre(Shop, News, ScenarioSelector, Shop, Shop, Shop, Ranking, Account, Champions));
    hub.Status().StartRechargeTimer(3725);
    gamer.Tap(u"status.timer"_s);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The last digit is left out, so the text
    // still matches after the timer has ticked down a few seconds.
    gamer.WaitForText(u"01:02:0"_s);
    Shot(u"home-every-button"_s);

    gamer.Press(Qt::Key_Escape);
    gamer.WaitFor(u"exit"_s);
    Shot(u"exit-popup"_s);
    // Staying closes the popup, which it does not while opening.
    gamer.Pass(500ms);
    gamer.Tap(u"exit.stay"_s);
    gamer.Pass(1s);
    EXPECT_FALSE(gamer.IsShown(u"exit"_s));
    EXPECT_EQ(gamer.platform.quitCount, 0);
    gamer.Press(Qt::Key_Escape);
    gamer.Tap(u"exit.quit"_s);
    // The platform counts the quit, and the earlier zero shows that staying had not asked for one.
    EXPECT_EQ(gamer.platform.quitCount, 1);
}

TEST_P(ShellJourney, NoticesShowOverTheScene)
{
    bool confirmed = false;
    services.errorPopup.SetupConfirmPopupWithSa(
        u"تعمیر و نگهداری"_s,
        u"Reza"_s + Markup::FromTags(u" عزیز، سرور بازی در حال بروزرسانی است.<br>تا پایان آن "_s) +
            Markup::StringFont(15, Markup::Fonts::PlayGold) + u" دقیقه مانده است."_s,
        {}, [&confirmed] { confirmed = true; });
    services.toasts.AddToast(ToastController::Type::Successful, u"عملیات با موفقیت انجام شد"_s);
    gamer.WaitForText(u"دقیقه مانده"_s);
    Shot(u"confirm-popup-and-toast"_s);
    ExpectToastClear({u"errorPopup.title"_s});
    gamer.Tap(u"errorPopup.confirm"_s);
    EXPECT_TRUE(confirmed);
    gamer.WaitUntilGone(u"errorPopup"_s);

    services.waiting.Activate(u"لطفا منتظر بمانید"_s);
    services.toasts.AddToast(ToastController::Type::Warning, u"در حال جستجوی بازیکن برای بازی امتیازی"_s);
    Shot(u"waiting"_s);
    services.waiting.DeActive();
    gamer.Pass(4s);

    services.sceneLoading.Open(u"در حال آماده سازی بازی..."_s);
    services.sceneLoading.Setup(u"Classic"_s);
    // Taken before the tap, to show that the next tip replaces it.
    const QString firstTip = services.sceneLoading.TipText();
    gamer.Tap(u"sceneLoading.next"_s);
    EXPECT_FALSE(gamer.ShowsText(firstTip));
    Shot(u"loading-cover"_s);

    // The scene goes while it still has a popup open and its counters lifted.
    hub.Find<ExitPopup>()->Open();
    hub.Status().OnLayers(true);
    front.CutConnections();
    gamer.WaitFor(u"errorPanel"_s);
    Shot(u"error-page"_s);
    gamer.Tap(u"errorPanel.reconnect"_s);
    // hub was bound to the scene that goes here, so what follows uses only gamer and services.
    gamer.WaitUntilGone(u"menu"_s);
    gamer.WaitFor(u"home"_s);
    // The popup left open by the old scene must not remain among the layers after the reconnect.
    EXPECT_THAT(services.layers.OpenLayers(), testing::IsEmpty());
}

TEST_P(ShellJourney, TheKitsWidgetsTakeInput)
{
    PanelManager gallery(services.layers, QUrl::fromLocalFile(SourcePath(u"tests/journeys/KitGallery.qml"_s)));
    gallery.Open();
    gamer.Tap(u"tabs.1"_s);
    EXPECT_EQ(gamer.Find(u"tabs"_s)->property("current"), 1);
    // The field drops the hyphen and the space and turns the Persian seven into a Latin one,
    // leaving four of the ten characters allowed.
    gamer.Type(u"name"_s, u"ab-c ۷"_s);
    EXPECT_TRUE(gamer.ShowsText(u"abc7"_s) && gamer.ShowsText(u"4/10"_s));
    Shot(u"kit"_s);

    // A button that takes no taps still dips under the finger, and sends nothing.
    const QQuickItem* held = gamer.WaitFor(u"held"_s);
    // The mouse calls take window coordinates, so the item's centre is mapped out of its own.
    const QPoint middle = held->mapToScene({held->width() / 2, held->height() / 2}).toPoint();
    // Press and release are sent apart, as the dipped state can only be read between them.
    QTest::mousePress(held->window(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(held->state(), u"down"_s);
    QTest::mouseRelease(held->window(), Qt::LeftButton, {}, middle);
    EXPECT_NE(held->state(), u"down"_s);
    EXPECT_FALSE(NamedItems::Activate(gamer.Find(u"held"_s)));
    // Gives a drawer time to appear, so the check below would notice one that had been opened.
    gamer.Pass(1s);
    EXPECT_FALSE(gamer.IsShown(u"drawer"_s));

    gamer.Tap(u"openDrawer"_s);
    Shot(u"kit-drawer"_s);
    gamer.Tap(u"drawer.close"_s);
    gamer.WaitUntilGone(u"drawer"_s);
    gamer.Press(Qt::Key_Escape);
    gamer.WaitUntilGone(u"gallery"_s);
}

// Tests are named by width alone, so two sizes of equal width would clash.
INSTANTIATE_TEST_SUITE_P(, ShellJourney, testing::Values(QSize(1280, 720), QSize(2400, 1080)),
                         [](const auto& run) { return std::to_string(run.param.width()); });

} // namespace
