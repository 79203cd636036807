#pragma once

#include "app/Client.h"
#include "app/MainWindow.h"
#include "audio/AudioOutput.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "net/HttpClient.h"
#include "net/HubClient.h"
#include "session/PlayerInfo.h"
#include "standin/Server.h"
#include "standin/SocketFront.h"
#include "support/FakePlatform.h"
#include "support/FakeVoice.h"
#include "support/Testing.h"
#include "support/WindowDriver.h"

#include <QTemporaryDir>

/// What a journey's client is made of: real sockets and a real window; a fake phone, speaker and voice link.
struct JourneyClient
{
    JourneyClient(Settings chosen, ManualClock& clock);

    const Settings settings;
    SystemClock networkClock;
    Random random{1};
    FakePlatform platform;
    HttpClient http{networkClock};
    HubClient hub{http, networkClock};
    SilentOutput audioOutput;
    FakeVoice voice;
    Client client;
    Services& services = client.GetServices();
    KeySets& keys = client.Keys();
    MainWindow window{client};
};

/// One running game, and the hands that play it.
class Gamer : public JourneyClient, public WindowDriver
{
public:
    Gamer(Settings chosen, ManualClock& clock);

    QString Tag() const { return services.player.u().Tag; }
};

/// Real windows against the stand-in on loopback. Any QML warning, or an icon missing from the library, fails the test.
///
///     Gamer& gamer = LaunchToHome();
///     gamer.Tap("home.play");
///     gamer.Shot("scenario-picker");
class Journey : public testing::Test
{
protected:
    Journey();
    ~Journey() override;

    /// What the first-run guides and prompts find on the phone: marked as seen, or whatever the player left.
    enum class FirstRun { Skip, AsStored };

    /// Starts the game on the named phone. Starting it there again is a restart: the earlier Gamer is gone.
    Gamer& Launch(const QString& phone = u"first"_s, FirstRun firstRun = FirstRun::Skip);
    /// Starts the game on a phone that has an account, and waits for the menu, past its start-up popups.
    Gamer& LaunchToHome(const QString& phone = u"first"_s, FirstRun firstRun = FirstRun::Skip);

    /// Ends the game on the named phone, as a player who puts it away.
    void Quit(const QString& phone);

    /// The server's end of that player's connection, to script messages with.
    Standin::Peer& PeerOf(const Gamer& gamer) const;

    /// Launches clients that play Classic at the all-in-one table.
    bool legacyTable = false;

    /// Changes each phone's settings before its game starts.
    std::function<void(Settings&)> adjustSettings;

    QmlWarningTrap warnings;
    /// Animations run this much faster than they would for a player.
    static constexpr double kPace = 20;
    ManualClock clock{QDateTime::currentDateTime(), kPace};
    Standin::Server server{clock, 1};
    Standin::SocketFront front{server};

private:
    Settings SettingsOf(const QString& phone) const;

    QTemporaryDir m_phones;
    std::map<QString, std::unique_ptr<Gamer>> m_gamers;
};
