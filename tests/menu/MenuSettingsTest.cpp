/*
 * Drives the settings panel and the system settings popup through the real menu, with the
 * fixture's clock standing in for waiting. A test usually enters the menu, opens a popup, moves or
 * picks something, then compares what the popup, the mixer and the stored preferences say. Volumes
 * act on the mixer at once but reach the preferences when the popup closes or its scene goes,
 * while switches, quality and frame rate are stored at the change itself. Time moves only by
 * clock.Advance, so a check that depends on an opening, a closing or a tap gap needs its advance
 * first.
 */
#include "audio/Audio.h"
#include "core/Preferences.h"
#include "session/LocalNotifications.h"
#include "session/SceneLoader.h"
#include "support/MenuFixture.h"
#include "ui/Graphics.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/settings/SystemSettings.h"

#include <QSignalSpy>

using testing::ElementsAre;
using Channel = Mixer::Channel;

namespace {

class MenuSettingsTest : public MenuFixture
{
protected:
    // Gives the opening a second of clock time before looking the popup up among the menu's
    // children. The reference belongs to the menu, so it must not be used after the scene is
    // replaced.
    SystemSettings& OpenSystem()
    {
        Menu().Open(MenuScreen::SystemSettings);
        clock.Advance(1s);
        return *Menu().findChild<SystemSettings*>();
    }
    void Close(Layer& layer)
    {
        layer.OnBackPress();
        clock.Advance(1s);
    }
    Mixer& mixer() { return services.audio.mixer; }
};

TEST_F(MenuSettingsTest, NothingStoredReadsAsTheDefaults)
{
    Enter();
    const SystemSettings& system = OpenSystem();
    EXPECT_THAT(system.Levels(), ElementsAre(10, 10, 10, 10));
    EXPECT_TRUE(system.Notifications());
    EXPECT_TRUE(system.Vibration());
    EXPECT_EQ(system.Quality(), 2);
    EXPECT_EQ(system.FrameRate(), 90);
}

TEST_F(MenuSettingsTest, StoredGraphicsThatAreNotOfferedReadAsTheDefault)
{
    // A stored value outside the offered set falls back by itself to the default: 7 and -1 read as
    // quality 2, 45 and 0 as 90 frames, while 0 with 30 and 3 with 60 pass through unchanged.
    const struct
    {
        int quality, frameRate, expectedQuality, expectedFrameRate;
    } cases[] = {{0, 30, 0, 30}, {3, 60, 3, 60}, {7, 45, 2, 90}, {-1, 0, 2, 90}};
    for (const auto& row : cases) {
        // A fresh folder per row keeps one row's stored values from reaching the next.
        QTemporaryDir folder;
        const Settings folderSettings = Settings::ForDataDir(folder.path());
        Preferences stored(folderSettings);
        stored.SetInt(u"graphic_quality"_s, row.quality);
        stored.SetInt(u"fps_quality"_s, row.frameRate);
        const Graphics graphics(stored);
        EXPECT_EQ(graphics.Quality(), row.expectedQuality) << row.quality;
        EXPECT_EQ(graphics.FrameRate(), row.expectedFrameRate) << row.frameRate;
    }
}

TEST_F(MenuSettingsTest, OnlyASoftwareRasteriserTurnsMultisamplingOff)
{
    // The name is matched by what marks a software renderer, so an unknown or empty name leaves
    // multisampling on.
    const struct
    {
        const char* renderer;
        bool multisampling;
    } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", false},
                 {"Google SwiftShader", false},
                 {"Software Rasterizer (swrast)", false},
                 {"Mali-G78", true},
                 {"Adreno (TM) 640", true},
                 {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true},
                 {"", true}};
    for (const auto& row : cases) {
        Graphics graphics(services.preferences);
        QSignalSpy changed(&graphics, &Graphics::multisamplingChanged);
        // Noting the same renderer twice must not signal twice: a software one changes the setting
        // on the first call and leaves nothing to change on the second, so the count is 1, and a
        // hardware one gives 0.
        graphics.NoteRenderer(row.renderer);
        graphics.NoteRenderer(row.renderer);
        EXPECT_EQ(graphics.Multisampling(), row.multisampling) << row.renderer;
        EXPECT_EQ(changed.count(), row.multisampling ? 0 : 1) << row.renderer;
    }
}

TEST_F(MenuSettingsTest, TheAnnouncerGoesAboveFullByTheMixersGainAndVolumesAreStoredOnClose)
{
    Enter();
    SystemSettings& system = OpenSystem();
    const auto announcer = qToUnderlying(Channel::Announcer);
    // Up to level 10 the volume is a tenth of the level and the gain is 0, so 4 gives 0.4. Above
    // 10 the volume stays at 1 and the gain takes over, 7 at level 11 and 15 at level 12.
    for (const auto& [level, volume, gain] :
         {std::tuple{12, 1.f, 15.f}, {11, 1.f, 7.f}, {10, 1.f, 0.f}, {4, .4f, 0.f}}) {
        system.Move(announcer, level);
        EXPECT_FLOAT_EQ(mixer().Volume(Channel::Announcer), volume) << level;
        EXPECT_FLOAT_EQ(mixer().Gain(Channel::Announcer), gain) << level;
    }
    // The loop ended on level 4, so the announcer goes back up to have a level above 10 to store.
    system.Move(announcer, 12);
    // The mixer follows the exact position, 0.3 of 10 giving 0.03, but the level reads as 1, not
    // 0. Closing stores that whole level, hence 0.1 below and not 0.03.
    system.Move(qToUnderlying(Channel::Effects), 0.3);
    EXPECT_FLOAT_EQ(mixer().Volume(Channel::Effects), 0.03f);
    system.Move(qToUnderlying(Channel::Music), 0);
    EXPECT_FLOAT_EQ(mixer().Volume(Channel::Music), 0);
    EXPECT_THAT(system.Levels(), ElementsAre(1, 10, 12, 0));
    // The fallback of -1 coming back proves that moving alone has written nothing yet.
    EXPECT_DOUBLE_EQ(services.preferences.GetFloat(u"announcer_sound_size"_s, -1), -1);

    Close(system);
    // The announcer is stored as the level itself, 12, whereas effects and music are stored as a
    // fraction of 10. Mixing the two scales up would misread volumes already saved.
    EXPECT_DOUBLE_EQ(services.preferences.GetFloat(u"announcer_sound_size"_s), 12);
    EXPECT_DOUBLE_EQ(services.preferences.GetFloat(u"sound_size"_s), 0.1);
    EXPECT_DOUBLE_EQ(services.preferences.GetFloat(u"music_sound_size"_s), 0);
    EXPECT_DOUBLE_EQ(services.audio.volumes.StoredLevel(Channel::Announcer), 12);
}

TEST_F(MenuSettingsTest, VolumesMovedWhileThePopupIsUpAreKeptWhenItsSceneGoes)
{
    Enter();
    SystemSettings& system = OpenSystem();
    system.Move(qToUnderlying(Channel::Effects), 3);
    system.Move(qToUnderlying(Channel::Announcer), 11);
    // The way to a game, or the window's close, takes the menu away with the popup still up.
    services.scenes.LoadMenuScene({});
    // From here on only the preferences are read, because the popup left with its scene. Level 3
    // of effects is kept as 0.3 and the announcer's 11 as 11.
    clock.Advance(1s);
    EXPECT_DOUBLE_EQ(services.preferences.GetFloat(u"sound_size"_s), 0.3);
    EXPECT_DOUBLE_EQ(services.preferences.GetFloat(u"announcer_sound_size"_s), 11);
}

TEST_F(MenuSettingsTest, SwitchesAndChoicesAreStoredAtEachChangeAndTheCurrentChoiceStoresNothing)
{
    Enter();
    SystemSettings& system = OpenSystem();
    // Something has to be waiting on the platform first, or the empty list after switching off
    // would prove nothing.
    services.notifications.ScheduleNotification(7, 1h, u"a"_s, u"b"_s);
    ASSERT_FALSE(platform.notifications.isEmpty());

    system.SetNotifications(false);
    EXPECT_TRUE(platform.notifications.isEmpty());
    EXPECT_EQ(services.preferences.GetString(u"notification_status"_s), u"False"_s);
    EXPECT_FALSE(system.Notifications());
    system.SetNotifications(true);
    EXPECT_EQ(services.preferences.GetString(u"notification_status"_s), u"True"_s);
    system.SetVibration(false);
    EXPECT_EQ(services.preferences.GetString(u"vibration_status"_s), u"False"_s);
    // Written behind the popup's back while vibration is off. The getter follows the stored word,
    // and one that is not "False" reads as on.
    services.preferences.SetString(u"vibration_status"_s, u"maybe"_s);
    EXPECT_TRUE(system.Vibration());

    // 2 and 90 are already current and 45 is not offered, so none of the three picks may write;
    // the -1 fallbacks show that both keys are still missing.
    system.PickQuality(2);
    system.PickFrameRate(90);
    system.PickFrameRate(45);
    EXPECT_EQ(services.preferences.GetInt(u"graphic_quality"_s, -1), -1);
    EXPECT_EQ(services.preferences.GetInt(u"fps_quality"_s, -1), -1);
    system.PickQuality(0);
    system.PickFrameRate(30);
    EXPECT_EQ(services.graphics.Quality(), 0);
    EXPECT_EQ(services.preferences.GetInt(u"graphic_quality"_s), 0);
    EXPECT_EQ(services.preferences.GetInt(u"fps_quality"_s), 30);
}

TEST_F(MenuSettingsTest, StaffSwitchTheAdminModeByADoubleTap)
{
    account.Rank = Words::AccountRank::Admin;
    Enter();
    SettingsPanel& panel = Get<SettingsPanel>();
    // Taps three times and returns how many requests went out in this run alone, since earlier
    // ones are cleared first. The clock also moves after the last tap, so the 500 ms run leaves
    // its final tap too old to pair with the first tap of the 300 ms run.
    const auto taps = [&](std::chrono::milliseconds gap) {
        ClearSent();
        for (int tap = 0; tap < 3; ++tap, clock.Advance(gap))
            panel.ADButtonAction();
        return Sent("ADWork").size();
    };
    EXPECT_EQ(taps(500ms), 0);
    // Tap two pairs with tap one and tap three with tap two, so a tap that completes a pair also
    // starts the next one.
    EXPECT_EQ(taps(300ms), 2);
}

TEST_F(MenuSettingsTest, APlayersDoubleTapSendsNothing)
{
    account.Rank = Words::AccountRank::Gamer;
    Enter();
    // 100 ms is well inside the gap that works for an admin, so only the rank can be what keeps
    // this quiet.
    Get<SettingsPanel>().ADButtonAction();
    clock.Advance(100ms);
    Get<SettingsPanel>().ADButtonAction();
    EXPECT_TRUE(Sent("ADWork").isEmpty());
}

TEST_F(MenuSettingsTest, WhileTheRoomIsUpTheWaysOutOfTheGameOnlyWarn)
{
    Enter();
    Menu().Open(MenuScreen::Settings);
    SettingsPanel& panel = Get<SettingsPanel>();
    EXPECT_TRUE(panel.IsOpen());
    // The same button is pressed with the room up and again with it down, which shows that the
    // room alone holds the request back and that the refused press is not sent later.
    Menu().SetRoomOpen(true);
    panel.SupportButton();
    EXPECT_TRUE(Sent("OpenSupport").isEmpty());
    EXPECT_TRUE(ToastText().startsWith(u"زمانی که اتاق انتظار"));
    Menu().SetRoomOpen(false);
    panel.SupportButton();
    EXPECT_EQ(Sent("OpenSupport").size(), 1);
    // No page is set, so nothing opens.
    panel.OpenTelegram();
    EXPECT_TRUE(platform.openedUrls.isEmpty());
}

} // namespace
