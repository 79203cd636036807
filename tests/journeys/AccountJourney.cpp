#include "core/Preferences.h"
#include "support/Journey.h"
#include "ui/Graphics.h"

namespace {

class AccountJourney : public Journey
{
};

TEST_F(AccountJourney, TheGearLeadsToTheSystemSettings)
{
    Gamer& gamer = LaunchToHome();
    gamer.Tap(u"home.settings"_s);
    gamer.WaitFor(u"settings.system"_s);
    gamer.Pass(1s);
    gamer.Shot(u"settings"_s);

    gamer.Tap(u"settings.system"_s);
    gamer.WaitFor(u"systemSettings.announcer"_s);
    gamer.Pass(1s);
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

} // namespace
