#pragma once

#include "app/Client.h"
#include "audio/AudioOutput.h"
#include "core/Clock.h"
#include "core/Settings.h"
#include "standin/game/Game.h"
#include "standin/game/Games.h"
#include "support/FakePlatform.h"
#include "support/FakeVoice.h"
#include "support/MemoryTransport.h"
#include "support/Pilot.h"
#include "support/Testing.h"

#include <QTemporaryDir>

/// A real client without a window or a socket, with all that it has been told at the table.
class Guest
{
public:
    Guest(Standin::Server& server, ManualClock& clock, const QString& device);
    ~Guest();

    QString Tag() const;
    bool IsInMenu() const;
    bool IsAtTable() const;
    /// Throws when the client is at none.
    TableContext& Table() const;

    bool Saw(const QString& event) const { return !Events(event).isEmpty(); }
    /// The deciphered items of each event of that name, oldest first; item 0 is the name.
    QList<QStringList> Events(const QString& name) const;

    /// Fails the test if the microphone is open without the floor, or stayed shut through a whole turn with it.
    void CheckMicrophone();

    QTemporaryDir dataDir;
    /// Change it before the client comes to a table.
    Settings settings = Settings::ForDataDir(dataDir.path());
    Random random{1};
    FakePlatform platform;
    MemoryHttp http;
    MemoryHub hub;
    SilentOutput audioOutput;
    FakeVoice voice;
    Client client;
    Services& services = client.GetServices();
    KeySets& keys = client.Keys();

    Pilot pilot;
    QList<QStringList> events;

private:
    void Hear(const QStringList& event);
    void SetFloor(const QDateTime& end);

    QDateTime m_floorEnd;
    bool m_owesOpening = false;
};

/// Whole games between real clients and the stand-in, on a stepped clock. Any logged warning fails the test.
///
///     Guest& guest = Enter();
///     Start({&guest}, u"Detective"_s);
///     PlayUntil(guest, u"GameFinishRewards"_s);
class GameFixture : public testing::Test
{
protected:
    GameFixture();
    ~GameFixture() override;

    /// Starts a client on the named phone. There again, it is a restart.
    Guest& SwitchOn(const QString& phone);
    /// The same on a phone that has an account, and plays until the client has signed in.
    Guest& Enter(const QString& phone = u"first"_s);
    void SwitchOff(const QString& phone) { m_guests.erase(phone); }

    /// A game with these guests on the first seats, the first of them in `role`. It is played until all are seated.
    Standin::Game& Start(const QList<Guest*>& guests, const QString& role = {}, quint32 seed = 1);

    /// Each steps the clock, with the pilots acting, and throws after two hours of the game's time.
    void PlayUntil(const QString& what, const std::function<bool()>& holds);
    /// Up to the guest's next event of that name, whose items are given.
    QStringList PlayUntil(const Guest& guest, const QString& event);
    void Play(Clock::Duration duration);

    ManualClock clock;
    Standin::Server server{clock, 1};
    Standin::Games& games;
    /// What Start() orders, but for the players.
    Standin::GameOrder order;

private:
    void Step();

    std::map<QString, std::unique_ptr<Guest>> m_guests;
    QtMessageHandler m_usualHandler;
};
