#include "support/Journey.h"

#include "core/Preferences.h"
#include "standin/Features.h"
#include "standin/signin/Accounts.h"
#include "support/FirstRun.h"
#include "ui/feedback/PanelSceneLoading.h"

namespace {

/// The window size that `make tour SIZE=2400x1080` asks for, or else an empty one.
QSize TourSize()
{
    const QString size = qEnvironmentVariable("VUSKHOLD_TOUR_SIZE");
    // "2400x1080" gives 2400 by 1080. An unset variable or a part that is no number gives 0, so
    // the size is empty and the window is left as it is.
    return {size.section(u'x', 0, 0).toInt(), size.section(u'x', 1).toInt()};
}

} // namespace

JourneyClient::JourneyClient(Settings chosen, ManualClock& clock)
    : settings(std::move(chosen))
    , client({settings, clock, networkClock, random, platform, http, hub, audioOutput, voice.Factory()})
{
}

Gamer::Gamer(Settings chosen, ManualClock& clock)
    : JourneyClient(std::move(chosen), clock)
    , WindowDriver(window.Window(), clock)
{
    if (const QSize size = TourSize(); !size.isEmpty())
        Resize(size);
    platform.device.id = settings.deviceId;
    client.Start();
}

Journey::Journey()
{
    Standin::InstallFeatures(server);
    if (!front.Listen())
        throw std::runtime_error(front.ErrorText().toStdString());
}

// Members are destroyed in reverse order, so the games end before their folders, the socket front,
// the server and the clock.
Journey::~Journey() = default;

Gamer& Journey::Launch(const QString& phone, FirstRun firstRun)
{
    std::unique_ptr<Gamer>& gamer = m_gamers[phone];
    // The old game must be gone before the new one is built on the same data folder; the
    // assignment alone would let both live for a while.
    gamer.reset();
    gamer = std::make_unique<Gamer>(SettingsOf(phone), clock);
    // The first-run guides and prompts would stand in front of every journey but their own.
    if (firstRun == FirstRun::Skip)
        SkipFirstRun(gamer->services.preferences);
    return *gamer;
}

void Journey::Quit(const QString& phone)
{
    m_gamers.erase(phone);
}

Gamer& Journey::LaunchToHome(const QString& phone, FirstRun firstRun)
{
    Gamer& gamer = Launch(phone, firstRun);
    auto& accounts = server.Get<Standin::Accounts>();
    const QString device = gamer.platform.Device().id;
    // A restarted phone keeps the account from its earlier launch.
    if (!accounts.ByDevice(device))
        accounts.Create(u"Male"_s).Did = device;
    gamer.services.preferences.SetInt(u"Version[%1]"_s.arg(gamer.settings.appVersion), 1);

    gamer.WaitUntil(u"the menu"_s, [&] {
        return gamer.services.player.playerState() == Enums::PlayerState::InLobby &&
               !gamer.services.sceneLoading.IsActive();
    });
    return gamer;
}

Standin::Peer& Journey::PeerOf(const Gamer& gamer) const
{
    Standin::Peer* peer = server.PeerOf(gamer.Tag());
    if (!peer)
        throw std::runtime_error("The player is not signed in");
    return *peer;
}

Settings Journey::SettingsOf(const QString& phone) const
{
    Settings settings = Settings::ForDataDir(m_phones.filePath(phone));
    settings.server = front.Address();
    settings.legacyTable = legacyTable;
    // Runs last, so that a test can override the values set above.
    if (adjustSettings)
        adjustSettings(settings);
    return settings;
}
