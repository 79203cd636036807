#include "core/Preferences.h"
#include "core/Text.h"
#include "standin/Peer.h"
#include "standin/signin/OneTimeCodes.h"
#include "support/Journey.h"
#include "ui/Graphics.h"

namespace {

class AccountJourney : public Journey
{
protected:
    /// Taps `button` and waits until `content` has come in.
    static void Visit(Gamer& gamer, const QString& button, const QString& content)
    {
        gamer.Tap(button);
        gamer.WaitFor(content);
        gamer.Pass(1s);
    }
};

TEST_F(AccountJourney, TheGearLeadsToTheSystemSettings)
{
    Gamer& gamer = LaunchToHome();
    Visit(gamer, u"home.settings"_s, u"settings.system"_s);
    gamer.Shot(u"settings"_s);

    Visit(gamer, u"settings.system"_s, u"systemSettings.announcer"_s);
    gamer.Tap(u"systemSettings.vibration"_s);
    gamer.Tap(u"systemSettings.quality.1"_s);
    gamer.Tap(u"systemSettings.frameRate.1"_s);
    gamer.Pass(1s);
    gamer.Shot(u"system-settings"_s);
    EXPECT_EQ(gamer.services.preferences.GetString(u"vibration_status"_s), u"False"_s);
    EXPECT_EQ(gamer.services.graphics.Quality(), 1);
    EXPECT_EQ(gamer.services.preferences.GetInt(u"fps_quality"_s), 60);

    gamer.Tap(u"systemSettings.close"_s);
    gamer.Pass(1s);
    gamer.Tap(u"settings.close"_s);
    gamer.Pass(1s);
}

TEST_F(AccountJourney, APlayerLinksAPhoneWithItsCode)
{
    Gamer& gamer = LaunchToHome();
    Visit(gamer, u"home.settings"_s, u"settings.account"_s);
    Visit(gamer, u"settings.account"_s, u"accountSettings.connectPhone"_s);
    gamer.Shot(u"account"_s);

    const QString phone = u"09351234567"_s;
    gamer.Tap(u"accountSettings.connectPhone"_s);
    gamer.WaitFor(u"phoneRegistration.phone"_s);
    gamer.Type(u"phoneRegistration.phone"_s, Utility::ToPersianDigits(phone));
    gamer.Tap(u"phoneRegistration.confirm"_s);
    gamer.Pass(1s);
    gamer.Tap(u"errorPopup.confirm"_s);
    gamer.WaitFor(u"phoneRegistration.code"_s);
    gamer.Pass(1s);
    gamer.Shot(u"phone-code"_s);
    gamer.Type(u"phoneRegistration.code"_s, server.Get<Standin::OneTimeCodes>().Latest(phone));
    gamer.Tap(u"phoneRegistration.submit"_s);
    gamer.WaitFor(u"accountSettings.phone"_s);
    gamer.Pass(1s);
    gamer.Shot(u"account-linked"_s);
    EXPECT_EQ(PeerOf(gamer).User().Phone, phone);
}

} // namespace
