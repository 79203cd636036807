#pragma once

#include "standin/Features.h"
#include "standin/signin/Accounts.h"
#include "support/FirstRun.h"
#include "support/Journey.h"

#include <optional>

/// A player who has been here before, with an account at a stand-in of his own on loopback, ready to start. Only for
/// programs that link the tests' support.
struct Regular
{
    explicit Regular(ManualClock& clock)
        : server(clock, 1)
    {
        Standin::InstallFeatures(server);
        front.Listen();
        Settings settings = Settings::ForDataDir(dataDir.path());
        settings.server = front.Address();
        player.emplace(settings, clock);
        server.Get<Standin::Accounts>().Create(u"Male"_s).Did = player->platform.Device().id;
        player->services.preferences.SetInt(u"Version[%1]"_s.arg(settings.appVersion), 1);
        // Without the first run's guides and the inviter's prompt over the screens.
        SkipFirstRun(player->services.preferences);
    }

    Standin::Server server;
    Standin::SocketFront front{server};
    QTemporaryDir dataDir;
    std::optional<JourneyClient> player;
};
