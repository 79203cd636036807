#include "core/Text.h"
#include "standin/signin/Accounts.h"
#include "standin/signin/Handshake.h"
#include "standin/signin/OneTimeCodes.h"
#include "support/Journey.h"
#include "support/RequestLog.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

class SignInJourney : public Journey
{
protected:
    // Takes the newest CheckPlayers request, so after a restart it tells of the restart and not of
    // the first launch. Call it once a login has gone through, since last() needs an entry to
    // return.
    QString LastLoginType() const
    {
        return log.Of(u"CheckPlayers"_s).last().Personal<Classes::LogRegData>(0).RequestType;
    }

    /// Starts the game into a notice, takes its picture, dismisses it and expects the game to close.
    void ExpectFinalNotice(const QString& title, const QString& shot, const QString& dismissal)
    {
        Gamer& gamer = Launch();
        gamer.WaitForText(title);
        gamer.Shot(shot);
        gamer.Tap(dismissal);
        // Exactly one quit is awaited. A test that calls this several times relies on each launch
        // counting from zero.
        gamer.WaitUntil(u"the game to close"_s, [&] { return gamer.platform.quitCount == 1; });
    }

    RequestLog log{server};
    Standin::Handshake& handshake = server.Get<Standin::Handshake>();
};

TEST_F(SignInJourney, FromTheFirstLaunchThroughRegistrationToHome)
{
    Gamer& gamer = Launch();
    gamer.WaitFor(u"startup.splash"_s);
    gamer.Shot(u"startup-splash"_s);
    // This text is awaited before the splash is seen to go, so that the next picture shows the
    // loading stage uncovered.
    gamer.WaitForText(u"احراز هویت"_s);
    gamer.WaitUntilGone(u"startup.splash"_s);
    gamer.Shot(u"startup-loading"_s);
    gamer.WaitFor(u"startup.login"_s);
    gamer.Shot(u"startup-welcome"_s);

    gamer.Tap(u"startup.register"_s);
    gamer.Shot(u"register-rules"_s);
    gamer.Tap(u"register.acceptRules"_s);
    gamer.Tap(u"register.female"_s);
    gamer.Shot(u"register-gender"_s);
    gamer.Tap(u"register.submitGender"_s);
    // Typed in Persian digits but checked below as the number 1376, so the digits have to be
    // converted on the way.
    gamer.Type(u"register.birthYear"_s, u"۱۳۷۶"_s);
    gamer.Shot(u"register-birth-year"_s);
    gamer.Tap(u"register.submitAge"_s);
    gamer.WaitForText(u"بازبینی اطلاعات"_s);
    gamer.Shot(u"register-review"_s);
    gamer.Tap(u"errorPopup.confirm"_s);

    gamer.WaitForText(u"درحال دریافت منابع"_s);
    gamer.Shot(u"startup-downloading"_s);
    gamer.WaitFor(u"home"_s);
    const Classes::User& account = gamer.services.player.u();
    gamer.WaitForText(account.Uname);
    EXPECT_EQ(account.Gender, u"Female"_s);
    EXPECT_EQ(account.AgeYear, 1376);

    // Kept for comparison after the restart: an equal tag proves that the same account came back
    // and no new one was registered.
    const QString tag = gamer.Tag();
    Gamer& restarted = Launch();
    restarted.WaitFor(u"startup.support"_s);
    restarted.Shot(u"startup-returning"_s);
    restarted.WaitFor(u"home"_s);
    EXPECT_EQ(LastLoginType(), u"LoginWithDid"_s);
    EXPECT_EQ(restarted.Tag(), tag);
}

TEST_F(SignInJourney, ACodeLoginIsRememberedAcrossARestart)
{
    const QString phone = Standin::Accounts::kVeteranPhone;
    Gamer& gamer = Launch();
    const QSize usual = gamer.window.Window().size();
    gamer.Resize({2400, 1080});
    gamer.WaitFor(u"startup.login"_s);
    gamer.Shot(u"startup-welcome-wide"_s);

    gamer.Tap(u"startup.login"_s);
    gamer.WaitFor(u"login.acceptRules"_s);
    // Once it has opened: the back key is not heeded before.
    gamer.Pass(500ms);
    gamer.Press(Qt::Key_Escape);
    gamer.WaitUntilGone(u"login"_s);
    gamer.Resize(usual);

    gamer.Tap(u"startup.login"_s);
    gamer.Tap(u"login.acceptRules"_s);
    // The phone goes in with Persian digits, while the server is asked for its code by the plain
    // number. Both have to lead to the same account.
    gamer.Type(u"login.phone"_s, Utility::ToPersianDigits(phone));
    gamer.Shot(u"login-phone"_s);
    gamer.Tap(u"login.submitPhone"_s);

    gamer.WaitFor(u"login.code"_s);
    // Read after the code field has come up, because a code must have been issued before the
    // latest one can be looked up.
    const QString code = server.Get<Standin::OneTimeCodes>().Latest(phone);
    // Makes sure the first try is wrong: 000000 is typed unless that happens to be the real code,
    // in which case 111111 is.
    gamer.Type(u"login.code"_s, code == u"000000" ? u"111111"_s : u"000000"_s);
    gamer.Shot(u"login-code"_s);
    gamer.Tap(u"login.submitCode"_s);
    gamer.WaitForText(u"کد اعتبارسنجی وارد شده اشتباه است"_s);
    // A refused code has to empty the field, or the right one would be typed after the remains of
    // the wrong one.
    EXPECT_EQ(gamer.Find(u"login.code"_s)->property("text"), QString());
    gamer.Type(u"login.code"_s, code);
    // The wrong code went in by the button, the right one goes in by the Return key, so both ways
    // are covered.
    gamer.Press(Qt::Key_Return);
    gamer.WaitFor(u"home"_s);

    Gamer& restarted = Launch();
    restarted.WaitFor(u"home"_s);
    EXPECT_EQ(LastLoginType(), u"AutoLoginWithPp"_s);
    EXPECT_EQ(restarted.services.player.u().Phone, phone);
}

TEST_F(SignInJourney, ThroughADroppedConnectionAndBack)
{
    Gamer& gamer = LaunchToHome();

    front.CutConnections();
    gamer.WaitFor(u"errorPanel"_s);
    gamer.Shot(u"connection-lost"_s);
    gamer.Tap(u"errorPanel.reconnect"_s);
    // Startup is awaited before home, so that the home found next is the one reached by the new
    // start.
    gamer.WaitFor(u"startup"_s);
    gamer.WaitFor(u"home"_s);

    // Looked up after the reconnect, so that it stands for the new connection and not for the one
    // that was cut.
    Standin::Peer& peer = PeerOf(gamer);
    peer.Send(u"ResultAdCB"_s, {peer.Personal(u"دوباره خوش آمدی"_s)});
    gamer.WaitForText(u"دوباره خوش آمدی"_s);

    peer.Send(u"Odl"_s);
    gamer.WaitForText(u"دستگاه دیگری وارد حساب شما شد"_s);
    gamer.Shot(u"signed-in-elsewhere"_s);
}

TEST_F(SignInJourney, AFailedDownloadCanBeRetried)
{
    const QString catalogue = u"/bundles/catalog.json"_s;
    // The answer is kept before it is withdrawn, so that the very same catalogue can be published
    // again for the retry.
    const Standin::WebAnswer served = server.site.Get(catalogue);
    server.site.Withdraw(catalogue);
    Gamer& gamer = Launch();
    // Made after the launch because the device's id comes from the launched game. With an account
    // tied to that id the start leads on to home without registration.
    server.Get<Standin::Accounts>().Create(u"Male"_s).Did = gamer.platform.Device().id;

    gamer.WaitForText(u"خطای دریافت منابع"_s);
    gamer.Shot(u"startup-download-failed"_s);
    server.site.Publish(catalogue, served.contentType, [served] { return served.body; });
    gamer.Tap(u"errorPopup.confirm"_s);
    gamer.WaitFor(u"home"_s);
}

TEST_F(SignInJourney, BanMaintenanceAndUpdateEndTheStart)
{
    handshake.Ban(u"به دلیل توهین در گفتگوی صوتی، حساب شما موقتا مسدود شده است"_s, clock.Now().addDays(3));
    ExpectFinalNotice(u"محرومیت موقت"_s, u"startup-banned"_s, u"errorPopup.close"_s);

    // Nothing here lifts the ban first, so the maintenance notice has to show although a ban was
    // set, and the update notice further down although both were.
    handshake.StartMaintenance(clock.Now().addSecs(45 * 60));
    ExpectFinalNotice(u"تعمیر و نگهداری"_s, u"startup-maintenance"_s, u"errorPopup.confirm"_s);

    handshake.DemandUpdate();
    ExpectFinalNotice(u"بروزرسانی بازی"_s, u"startup-update"_s, u"errorPopup.close"_s);
}

TEST_F(SignInJourney, AConnectionLostDuringStartUpAdvisesOnClockAndNetwork)
{
    Gamer& gamer = Launch();
    // The cut has to come while the game is still in its startup scene; the test above covers a
    // connection lost at home.
    gamer.WaitFor(u"startup.login"_s);

    front.CutConnections();
    gamer.WaitForText(u"تنظیم خودکار"_s);
    gamer.Shot(u"startup-no-network"_s);
    gamer.Tap(u"errorPanel.reconnect"_s);
    gamer.WaitFor(u"startup.splash"_s);
    gamer.WaitFor(u"startup.login"_s);
}

} // namespace
