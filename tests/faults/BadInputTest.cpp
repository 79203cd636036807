// Runs against the stand-in are recorded, and then played to a fresh client with bad messages in between.
// docs/faults.md says how to try other faults, and how to see which message did the harm.

#include "core/Preferences.h"
#include "faults/Victim.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/SceneLoader.h"
#include "standin/content/Catalogue.h"
#include "standin/matchmaking/Lobbies.h"
#include "support/GameFixture.h"
#include "support/Garbler.h"
#include "support/Scenarios.h"
#include "table/TableContext.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/layers/Layer.h"
#include "ui/layers/LayerStack.h"

#include <sys/resource.h>

using Scene = SceneLoader::Scene;
using Utility::Sm;

namespace {

constexpr int kSpoiltPerArgument = 10;
constexpr int kInventedPerName = 10;
constexpr int kCuesFollowed = 10;
/// Longer than any announcement that a turn plays out after it was cancelled.
constexpr auto kLongestHandOver = 60s;

Letter Opened(const Cue& cue)
{
    return Opened(cue.target, cue.arguments, cue.keys);
}

/// Complaints are what bad input should bring, but not about memory: that is a number taken on trust.
void FailOnGreed(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(u"bad_alloc") || text.contains(u"max_size") || text.contains(u"bad_array"))
        ADD_FAILURE() << text.toStdString();
    if (type == QtFatalMsg || lcBadInput().isDebugEnabled())
        std::fprintf(stderr, "%s: %s\n", context.category, qPrintable(text));
}

/// While it lives, a runaway allocation fails instead of taking the machine's memory.
auto LimitMemory()
{
    rlimit usual{};
    getrlimit(RLIMIT_DATA, &usual);
#ifndef __SANITIZE_ADDRESS__ // It reserves terabytes.
    const rlimit limited{std::min(rlim_t(1) << 30, usual.rlim_max), usual.rlim_max};
    setrlimit(RLIMIT_DATA, &limited);
#endif
    return qScopeGuard([usual] { setrlimit(RLIMIT_DATA, &usual); });
}

class BadInput : public GameFixture
{
protected:
    BadInput()
    {
        Preferences(m_settings).SetInt(u"Version[%1]"_s.arg(m_settings.appVersion), 1);
        QObject::connect(&server, &Standin::Server::requested, &server, [this](Standin::Peer& peer, auto& request) {
            if (request.Target() == u"CheckServer")
                Record(peer);
        });
    }

    /// The player does something in the menu: in the recorded run, and each time that is played.
    void Do(Guest& guest, const std::function<void(UIController&)>& action)
    {
        const auto deed = [action](Client& client) {
            if (auto* menu = qobject_cast<UIController*>(client.Scene()))
                action(*menu);
        };
        m_tape.append({.time = clock.Now(), .keys = guest.keys, .deed = deed});
        deed(guest.client);
        Play(3s);
    }

    qsizetype Recorded() const { return m_tape.size(); }

    /// The client is now where it is to be attacked. Gives the number of cues that lead there.
    qsizetype Arrive()
    {
        Play(1s);
        return m_arrival = m_tape.size();
    }

    /// Plays the recording, with spoilt copies ahead of each kind of message that has not had them yet.
    void SpoilRecording(qsizetype first)
    {
        Attack([&] {
            for (qsizetype index = first; index < m_tape.size() && !HasFailure(); ++index) {
                if (!m_tape[index].deed)
                    SpoilCue(index);
            }
        });
    }

    /// Sends all that the client listens to on its arrival, or before `cue`: invented, and recorded but out of order.
    void InventMessages(Scene scene, std::optional<qsizetype> cue = {})
    {
        Attack([&] {
            const qsizetype index = cue.value_or(m_arrival);
            Victim& victim = At(index);
            ASSERT_EQ(victim.services.scenes.ActiveScene(), scene);
            QList<Letter> letters;
            for (const QString& target : Sorted(victim.services.router.Targets()))
                letters.append({target, false});
            for (const QString& event : Sorted(victim.Table() ? victim.Table()->events.Names() : QStringList()))
                letters.append({event, true});
            EXPECT_GT(letters.size(), 50);

            random.Shuffle(letters);
            for (Letter letter : letters) {
                for (int round = 0; round < kInventedPerName && !HasFailure(); ++round) {
                    const bool isRecorded = round == 0 && m_examples.contains(letter.name);
                    letter.arguments = isRecorded ? m_examples[letter.name]
                                                  : m_garbler.Invent(letter.isEvent ? Sm::GameRoom : Sm::Personal);
                    Send(letter, index);
                }
                ExpectAlive(letter.name);
            }
        });
    }

    Random random{quint32(GTEST_FLAG_GET(random_seed))};

private:
    static QStringList Sorted(QStringList names)
    {
        names.sort();
        return names;
    }

    void Record(Standin::Peer& peer)
    {
        m_tape.clear();
        QObject::disconnect(m_recording);
        m_recording = QObject::connect(&peer, &Standin::Peer::sent, &server,
                                       [this, &peer](const QString& target, auto& arguments) {
                                           m_tape.append({clock.Now(), target, arguments, peer.Keys()});
                                       });
    }

    void Attack(const std::function<void()>& attack)
    {
        const auto memoryLimit = LimitMemory();
        const QtMessageHandler usual = qInstallMessageHandler(FailOnGreed);
        const auto cleanUp = qScopeGuard([&] {
            m_victim.reset();
            qInstallMessageHandler(usual);
        });
        for (const Cue& cue : std::as_const(m_tape)) {
            if (const Letter letter = Opened(cue); !cue.deed && !m_examples.contains(letter.name)) {
                m_examples.insert(letter.name, letter.arguments);
                m_garbler.Learn(letter.arguments);
            }
        }
        attack();
    }

    void SpoilCue(qsizetype index)
    {
        const Letter good = Opened(m_tape[index]);
        // One name may carry many kinds of news, told apart by a word in front.
        const QString word = good.isEvent ? QString() : good.arguments.value(0).value.toString();
        const QString kind = good.name + (word.size() < 30 ? word : QString()) + QString::number(good.arguments.size());
        if (m_spoilt.contains(kind))
            return;
        m_spoilt.insert(kind);

        for (qsizetype round = 0; round <= good.arguments.size() * kSpoiltPerArgument && !HasFailure(); ++round)
            Send({good.name, good.isEvent, m_garbler.Spoil(good.arguments)}, index);
        ExpectAlive(good.name);
        // At a table the damage is left to pile up for a while.
        if (m_victim && (!m_victim->Table() || random.Chance(0.25)))
            m_victim.reset();
    }

    /// Delivers the letter in the place of cue `index`, and gives the client a moment with it.
    void Send(const Letter& letter, qsizetype index)
    {
        Victim& victim = At(index);
        const Cue& cue = m_tape[std::min(index, m_tape.size() - 1)];
        qCDebug(lcBadInput) << letter;
        victim.Hear(letter.Target(), letter.Sealed(cue.keys), cue.time);
        victim.Live(random.Pick(std::array<Clock::Duration, 4>{0s, 100ms, 2s, 8s}));
        if (random.Chance(0.3))
            victim.Look();
        // Bad data on the way in shows only later. And where the client has gone elsewhere, it is followed.
        if (index < m_arrival || victim.Place() != m_place) {
            for (const Cue& next : m_tape.mid(index + 1, kCuesFollowed))
                victim.Play(next);
            ExpectAlive(letter.name);
            m_victim.reset();
        }
    }

    /// A connected client that has been played the cues before `index`.
    Victim& At(qsizetype index)
    {
        if (m_victim) {
            PlayUpTo(index);
            if (m_victim->hub.IsConnected())
                return *m_victim;
        }

        m_victim.emplace(m_settings, m_http, m_tape.first().time);
        m_position = 0;
        PlayUpTo(std::min(index, m_arrival));
        // A table takes its events in any order, and a whole game is too long to be played again each time.
        if (m_victim->Table())
            m_position = std::max(m_position, index - 3);
        PlayUpTo(index);
        EXPECT_TRUE(m_victim->hub.IsConnected()) << "The recording itself ends the connection";
        return *m_victim;
    }

    void PlayUpTo(qsizetype index)
    {
        for (; m_position < index; ++m_position)
            m_victim->Play(m_tape[m_position]);
        m_victim->WaitFor(index < m_tape.size() ? m_tape[index].time : m_tape.last().time.addSecs(3));
        m_place = m_victim->Place();
    }

    /// The client has either told the player of a lost connection, is making a new one, or handles a good message.
    void ExpectAlive(const QString& culprit)
    {
        if (!m_victim)
            return;
        SCOPED_TRACE("after a bad " + culprit.toStdString());
        Victim& victim = *m_victim;
        const Services& services = victim.services;
        victim.Look();

        if (TableContext* table = victim.Table()) {
            const QPointer<Screen> scene = victim.client.Scene();
            const auto hasEnded = std::make_shared<bool>(false);
            table->events.EndTurn([hasEnded] { *hasEnded = true; });
            for (auto waited = 0s; waited < kLongestHandOver && !*hasEnded; ++waited)
                victim.Live(1s);
            EXPECT_TRUE(*hasEnded || !scene) << "The table is stuck in a turn";
        }

        if (!victim.hub.IsConnected()) {
            victim.Live(10s);
            const bool isTold = services.errorPanel.IsActive() || services.errorPopup.IsActive();
            EXPECT_TRUE(isTold || victim.platform.quitCount > 0 || !victim.hub.opened.isEmpty());
        } else if (m_position > 0) { // Before the handshake there are no keys to speak with.
            // A tap that threw would end the process.
            ASSERT_NO_THROW(services.connection.Personal(u"tap"_s));
            if (victim.Table()) {
                ASSERT_NO_THROW(victim.Table()->Send(u"Tap"_s, {u"seat"_s}));
            }
            const bool isAdmin = !services.player.adm();
            victim.hub.Deliver(u"ADWork"_s, {services.connection.Personal(isAdmin ? u"True"_s : u"False"_s)});
            EXPECT_EQ(services.player.adm(), isAdmin);
        }
    }

    QTemporaryDir m_dataDir;
    const Settings m_settings = Settings::ForDataDir(m_dataDir.path());
    MemoryHttp m_http{server};
    Garbler m_garbler{random};

    QList<Cue> m_tape;
    QMetaObject::Connection m_recording;
    qsizetype m_arrival = 0;
    QHash<QString, Arguments> m_examples;
    QSet<QString> m_spoilt;

    std::optional<Victim> m_victim;
    /// The next cue for the victim, and where the earlier ones have left it.
    qsizetype m_position = 0;
    Victim::Whereabouts m_place;
};

class BadTableInput : public BadInput, public testing::WithParamInterface<Enums::GameScenarioEnum>
{
};

/// Taps on the page or popup that lies on top, if it has such an operation.
std::function<void(UIController&)> Tap(const char* operation, const QString& argument = {})
{
    return [=](UIController& menu) {
        const QList<Layer*> layers = menu.services.layers.OpenLayers();
        if (!layers.isEmpty())
            QMetaObject::invokeMethod(layers.last(), operation,
                                      argument.isNull() ? QGenericArgument() : Q_ARG(QString, argument));
    };
}

} // namespace

TEST_F(BadInput, AtTheStart)
{
    Guest& guest = Enter();
    Do(guest, [](UIController& menu) { menu.JoinRankedMatchButton(); });
    Arrive();
    SpoilRecording(0);

    // A phone that the server does not know waits for its owner to sign in.
    SwitchOff(u"first"_s);
    SwitchOn(u"stranger"_s);
    Play(5s);
    Arrive();
    InventMessages(Scene::Bridge);
}

TEST_F(BadInput, InTheMenu)
{
    Guest& guest = Enter();
    const qsizetype signedIn = Arrive();
    games.StartBotsOnly(Enums::GameScenarioEnum::Classic);
    const QMetaEnum screens = QMetaEnum::fromType<MenuScreen::Id>();
    for (int index = 0; index < screens.keyCount(); ++index) {
        const auto screen = MenuScreen::Id(screens.value(index));
        if (!qobject_cast<UIController*>(guest.client.Scene())->IsRegistered(screen))
            continue;
        Do(guest, [screen](UIController& menu) { menu.Open(screen); });
        Do(guest, [](UIController& menu) { menu.services.layers.Back(); });
    }
    SpoilRecording(signedIn);
    InventMessages(Scene::Menu);
}

TEST_F(BadInput, InTheQueueAndItsRoom)
{
    Guest& guest = Enter();
    const qsizetype signedIn = Arrive();
    const int scenario = server.Get<Standin::Catalogue>().settings.ScenariosData.first().Index;
    Authorization& connection = guest.services.connection;
    connection.Send("JoinQueue", {scenario});
    connection.Send("JoinQueue", {scenario});
    connection.Send("LeaveQueue");
    Play(3s);

    connection.Send("JoinQueue", {scenario});
    const auto isAsked = [&] { return !guest.services.layers.OpenLayers().isEmpty(); };
    PlayUntil(u"the ready check"_s, isAsked);
    Play(1s);
    Do(guest, Tap("Confirm"));
    PlayUntil(u"the room"_s, [&] { return guest.services.player.playerState() == Enums::PlayerState::MatchingRoom; });
    const qsizetype inTheRoom = Recorded();
    PlayUntil(u"the table"_s, [&] { return guest.IsAtTable(); });
    SpoilRecording(signedIn);
    InventMessages(Scene::Menu, inTheRoom);
}

TEST_F(BadInput, InAFriendlyLobby)
{
    Guest& guest = Enter();
    const qsizetype signedIn = Arrive();
    Do(guest, [](UIController& menu) { menu.Open(MenuScreen::FriendlyLobbies); });
    const auto lobbies = server.Get<Standin::Lobbies>().Listed();
    Do(guest, Tap("Join", lobbies.first().RoomId));
    ASSERT_EQ(guest.services.player.playerState(), Enums::PlayerState::MatchingRoom);
    const qsizetype inTheRoom = Recorded();
    Play(60s);
    guest.services.connection.Send("ReadyOrStartFrLobby");
    PlayUntil(u"the table"_s, [&] { return guest.IsAtTable(); });
    SpoilRecording(signedIn);
    InventMessages(Scene::Menu, inTheRoom);
}

TEST_P(BadTableInput, ForAPlayer)
{
    order.scenario = GetParam();
    QSet<QString> played;
    for (const Classes::Roles& role : Standin::Games::FindScenario(GetParam())->roles) {
        if (played.contains(role.NameEn) || HasFailure())
            continue;
        played.insert(role.NameEn);

        Guest& guest = Enter(role.NameEn);
        const qsizetype signedIn = Arrive();
        Start({&guest}, role.NameEn, quint32(played.size()));
        Arrive();
        PlayUntil(u"the end"_s, [&] { return games.Running().isEmpty(); });
        SwitchOff(role.NameEn);
        SpoilRecording(signedIn);
    }
    InventMessages(Scene::Table);
}

TEST_P(BadTableInput, ForThoseWhoComeLater)
{
    order.scenario = GetParam();
    Standin::Game& game = Start({&Enter()}, u"GodFather"_s);
    const QString id = game.id;
    const auto spoilArrivalOf = [&](const Guest& guest, qsizetype first, Clock::Duration stay) {
        PlayUntil(u"the table"_s, [&] { return guest.IsAtTable(); });
        Arrive();
        Play(stay);
        SpoilRecording(first);
    };
    PlayUntil(u"the talk"_s, [&] { return game.state == Standin::GameState::Talking; });
    spoilArrivalOf(Enter(), 2, 5s);
    SwitchOff(u"first"_s);

    Guest& spectator = Enter(u"spectator"_s);
    qsizetype signedIn = Arrive();
    ASSERT_TRUE(games.AddSpectator(id, *spectator.hub.ServerSide()));
    spoilArrivalOf(spectator, signedIn, 5s);
    SwitchOff(u"spectator"_s);

    Guest& referee = Enter(u"referee"_s);
    signedIn = Arrive();
    ASSERT_TRUE(games.AddReferee(id, *referee.hub.ServerSide()));
    PlayUntil(u"the table"_s, [&] { return referee.IsAtTable(); });
    Arrive();
    const QString bot = game.players.last()->Tag;
    referee.services.connection.Send("GetOtherPlayerInfo", {referee.services.connection.Personal(bot)});
    referee.Table().refereeButtons[ButtonName::kRefereePause].Press();
    PlayUntil(referee, u"RefereeTurn"_s);
    for (const char* ruling : {"OpenPlayerMic", "KillPlayer", "RevivePlayer"})
        referee.Table().Send(u"RefereeUserCtr"_s, {bot, QLatin1String(ruling)});
    Play(5s);
    referee.Table().refereeButtons[ButtonName::kRefereePause].Press();
    PlayUntil(u"the end"_s, [&] { return games.Running().isEmpty(); });
    SpoilRecording(signedIn);
    InventMessages(Scene::Table);
}

INSTANTIATE_TEST_SUITE_P(Each, BadTableInput, testing::ValuesIn(PlayableScenarios()), ScenarioName);
