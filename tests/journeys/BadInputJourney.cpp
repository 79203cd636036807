// The bad messages of tests/faults, sent to a real window that draws between them: a view that fails on a value that
// its model lets through shows here as a QML warning, or as a window that stops drawing or answering.
// docs/faults.md says how to try other seeds, and how to see which message did the harm.

#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/Router.h"
#include "session/SceneLoader.h"
#include "standin/game/Game.h"
#include "standin/game/Games.h"
#include "support/Garbler.h"
#include "support/Journey.h"
#include "support/Scenarios.h"
#include "table/GameMapsCtr.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/PanelSceneLoading.h"
#include "ui/layers/LayerStack.h"
#include "wire/WireError.h"

#include <QMetaEnum>
#include <QQuickItem>

using Scene = SceneLoader::Scene;
using Utility::Sm;

namespace {

/// Invented letters of each name that matters where the client is; as many again are spoilt copies of good ones.
constexpr int kInventedPerName = 2;
/// Letters that arrive together, between two looks at the window.
constexpr int kBurst = 8;
constexpr std::array<Clock::Duration, 4> kPauses{0ms, 100ms, 1s, 3s};
/// Longer than any popup's or panel's way out.
constexpr auto kClosing = 2s;

/// A letter still to be written: invented for its name, or a spoilt copy of a good one of that name, or of any.
struct Blank
{
    QString name;
    bool isEvent = false;
    bool isSpoilt = false;
};

QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

class BadInputJourney : public Journey
{
protected:
    BadInputJourney()
    {
        QObject::connect(&server, &Standin::Server::requested, &server, [this](Standin::Peer& peer, auto& request) {
            if (request.Target() == u"CheckServer")
                Record(peer);
        });
        Relaunch();
    }

    ~BadInputJourney() override { qCInfo(lcBadInput) << "Sent" << m_sent << "bad messages"; }

    Gamer& Player() const { return *m_gamer; }
    Services& Of() const { return m_gamer->services; }
    TableContext* Table() const
    {
        auto* scene = qobject_cast<GameMapsCtr*>(m_gamer->client.Scene());
        return scene ? &scene->Table() : nullptr;
    }

    void Relaunch()
    {
        m_gamer = &LaunchToHome();
        m_tag = m_gamer->Tag();
    }

    /// Takes the player back to the menu: by the error page's button where it shows, or else by a restart.
    void ReturnHome()
    {
        const auto isHome = [this] { return IsAtMenu() && Of().player.playerState() == Enums::PlayerState::InLobby; };
        if (isHome())
            return;
        if (Of().errorPanel.IsActive() && !Of().errorPopup.IsActive() && Player().platform.quitCount == 0) {
            Player().Tap(u"errorPanel.reconnect"_s);
            Player().WaitUntil(u"the menu"_s, isHome);
        } else {
            Relaunch();
        }
    }

    /// Each target that the client listens to now, and each event if it is at a table, `invented` times; and as
    /// many spoilt copies of good messages, of whichever kind is next.
    QList<Blank> Deck(int invented)
    {
        QList<Blank> deck;
        for (const QString& target : Sorted(Of().router.Targets()))
            deck.append({target});
        for (const QString& event : Sorted(Table() ? Table()->events.Names() : QStringList()))
            deck.append({event, true});
        EXPECT_GT(deck.size(), 50);
        const qsizetype names = deck.size();
        for (int round = 1; round < invented; ++round)
            deck.append(deck.first(names));
        deck.append(QList<Blank>(deck.size(), {.isSpoilt = true}));
        random.Shuffle(deck);
        return deck;
    }

    /// Sends the letters in bursts. After each, `isInPlace` tells whether the client is where the test wants it;
    /// if not, `restore` takes it back.
    void Attack(const QList<Blank>& blanks, const std::function<bool()>& isInPlace,
                const std::function<void()>& restore)
    {
        for (qsizetype first = 0; first < blanks.size() && !HasFailure(); first += kBurst) {
            QList<Letter> burst;
            QStringList names;
            for (const Blank& blank : blanks.mid(first, kBurst)) {
                burst.append(Fill(blank));
                names.append(burst.last().name);
            }
            SCOPED_TRACE("in a burst of bad " + names.join(u", ").toStdString());
            for (const Letter& letter : std::as_const(burst)) {
                Send(letter);
                ++m_sent;
                if (random.Chance(0.3))
                    Player().Draw();
            }
            try {
                Player().Pass(random.Pick(kPauses));
                ExpectAlive();
                if (!HasFailure() && !isInPlace())
                    restore();
            } catch (const std::runtime_error& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }

    /// The client still draws, and handles a good message, or it has told the player of a lost connection.
    void ExpectAlive()
    {
        Gamer& gamer = Player();
        EXPECT_TRUE(gamer.Draw()) << "The window draws no more";
        const auto isCut = [&] {
            return !server.PeerOf(m_tag) || !gamer.hub.IsConnected() || Of().errorPanel.IsActive() ||
                   gamer.platform.quitCount > 0;
        };
        const auto isTold = [&] {
            return Of().errorPanel.IsActive() || Of().errorPopup.IsActive() || gamer.platform.quitCount > 0 ||
                   gamer.hub.IsConnected();
        };
        if (isCut())
            return gamer.WaitUntil(u"the lost connection to be told"_s, isTold);

        // Sealed as the client expects, since a bad handshake may have given it other keys; and sent again now and
        // then, since a message on a connection that is being replaced is lost.
        const bool isAdmin = !Of().player.adm();
        int steps = 0;
        gamer.WaitUntil(u"the admin mode"_s, [&] {
            Standin::Peer* peer = server.PeerOf(m_tag);
            if (peer && steps++ % 20 == 0)
                peer->Send(u"ADWork"_s, {Of().connection.Personal(isAdmin ? u"True"_s : u"False"_s)});
            return Of().player.adm() == isAdmin || isCut();
        });
        if (isCut())
            return gamer.WaitUntil(u"the lost connection to be told"_s, isTold);

        if (Table() && SharesKeys({Sm::GameRoom}) && !Of().sceneLoading.IsActive() &&
            gamer.IsShown(u"spectatorCount"_s)) {
            const QString count = QString::number(++m_spectators);
            Send({u"UpdateSpectators"_s, true, {{count, Sm::GameRoom}}});
            gamer.WaitUntil(u"the spectators' count"_s, [&] {
                const QQuickItem* chip = gamer.Find(u"spectatorCount"_s);
                return (chip && chip->property("text") == count) || isCut();
            });
        }
    }

    /// Whether the client still reads what the server sends under these key sets.
    bool SharesKeys(std::initializer_list<Sm> keySets) const
    {
        const Standin::Peer* peer = server.PeerOf(m_tag);
        const auto sealed = [](const KeySets& keys, Sm keySet) {
            try {
                return keys.Encrypt(u"probe"_s, keySet);
            } catch (const WireError&) {
                return QString();
            }
        };
        return peer && std::ranges::all_of(keySets, [&](Sm keySet) {
                   return sealed(peer->Keys(), keySet) == sealed(m_gamer->keys, keySet);
               });
    }

    /// At the menu, connected, with no scene on its way.
    bool IsAtMenu() const
    {
        return Player().hub.IsConnected() && SharesKeys({Sm::Personal, Sm::System}) &&
               Of().scenes.ActiveScene() == Scene::Menu && qobject_cast<UIController*>(Player().client.Scene()) &&
               !Of().sceneLoading.IsActive() && !Of().errorPanel.IsActive();
    }

    void CloseLayers()
    {
        for (int closed = 0; closed < 10 && !Of().layers.OpenLayers().isEmpty(); ++closed)
            Of().layers.Back();
        Player().Pass(kClosing);
    }

    Random random{quint32(GTEST_FLAG_GET(random_seed))};
    Standin::Games& games = server.Get<Standin::Games>();
    /// Messages sent in all.
    qsizetype m_sent = 0;

private:
    /// Keeps one good message of each kind that the stand-in sends the player.
    void Record(Standin::Peer& peer)
    {
        QObject::disconnect(m_recording);
        m_recording = QObject::connect(&peer, &Standin::Peer::sent, &server,
                                       [this, &peer](const QString& target, const QJsonArray& arguments) {
                                           Keep(Opened(target, arguments, peer.Keys()));
                                       });
    }

    void Keep(const Letter& letter)
    {
        // One name may carry many kinds of news, told apart by a word in front.
        const QString word = letter.isEvent ? QString() : letter.arguments.value(0).value.toString();
        const QString kind =
            letter.name + (word.size() < 30 ? word : QString()) + QString::number(letter.arguments.size());
        if (letter.name == u"ADWork" || letter.name == u"UpdateSpectators" || m_kinds.contains(kind))
            return;
        m_kinds.insert(kind);
        m_goods.append(letter);
        m_garbler.Learn(letter.arguments);
    }

    Letter Fill(const Blank& blank)
    {
        QList<const Letter*> goods;
        for (const Letter& good : std::as_const(m_goods)) {
            if (good.name == blank.name)
                goods.append(&good);
        }
        if (blank.isSpoilt && blank.name.isEmpty() && !m_goods.isEmpty()) {
            // In turn, so that each kind is spoilt, those recorded later too.
            const Letter& good = m_goods[m_nextSpoilt++ % m_goods.size()];
            return {good.name, good.isEvent, m_garbler.Spoil(good.arguments)};
        }
        if (!goods.isEmpty() && (blank.isSpoilt || random.Chance(0.2))) {
            const Letter& good = *random.Pick(goods);
            // A good message as it was, but at another time.
            return blank.isSpoilt ? Letter{good.name, good.isEvent, m_garbler.Spoil(good.arguments)} : good;
        }
        const QString name = blank.name.isEmpty() ? u"ADWork"_s : blank.name;
        return {name, blank.isEvent, m_garbler.Invent(blank.isEvent ? Sm::GameRoom : Sm::Personal)};
    }

    void Send(const Letter& letter)
    {
        qCDebug(lcBadInput) << letter;
        if (Standin::Peer* peer = server.PeerOf(m_tag))
            peer->Send(letter.Target(), letter.Sealed(peer->Keys()));
    }

    Gamer* m_gamer = nullptr;
    QString m_tag;
    Garbler m_garbler{random};
    QMetaObject::Connection m_recording;
    QList<Letter> m_goods;
    QSet<QString> m_kinds;
    qsizetype m_nextSpoilt = 0;
    int m_spectators = 0;
};

TEST_F(BadInputJourney, AtHomeAndEachMenuScreen)
{
    // Its answers bring more kinds of message to spoil.
    games.StartBotsOnly(Enums::GameScenarioEnum::Classic);
    const auto menu = [this] { return qobject_cast<UIController*>(Player().client.Scene()); };
    QList<std::optional<MenuScreen::Id>> places{std::nullopt};
    const QMetaEnum screens = QMetaEnum::fromType<MenuScreen::Id>();
    for (int index = 0; index < screens.keyCount(); ++index) {
        if (const auto screen = MenuScreen::Id(screens.value(index)); menu()->IsRegistered(screen))
            places.append(screen);
    }
    const auto open = [&](std::optional<MenuScreen::Id> place) {
        CloseLayers();
        if (place)
            menu()->Open(*place);
        Player().Pass(1s);
    };
    // A screen adds its targets when it is first opened: those get the most while it is open.
    QList<QStringList> own;
    QSet<QString> known;
    for (const auto place : places) {
        open(place);
        own.append(Sorted(Of().router.Targets()));
        own.last().removeIf([&known](const QString& target) { return known.contains(target); });
        known.unite(QSet<QString>(own.last().cbegin(), own.last().cend()));
    }

    const QList<Blank> deck = Deck(1);
    const qsizetype share = deck.size() / places.size() + 1;
    for (qsizetype index = 0; index < places.size() && !HasFailure(); ++index) {
        const auto place = places[index];
        SCOPED_TRACE(place ? screens.valueToKey(*place) : "home");
        QList<Blank> blanks = deck.mid(index * share, share);
        for (const QString& target : own[index]) {
            for (int round = 0; round < kInventedPerName; ++round)
                blanks += {{target}, {target, false, true}};
        }
        random.Shuffle(blanks);
        open(place);
        const auto restore = [&] {
            ReturnHome();
            open(place);
        };
        const auto isInPlace = [this] { return IsAtMenu(); };
        Attack(blanks, isInPlace, restore);
    }
}

class BadTableJourney : public BadInputJourney, public testing::WithParamInterface<Enums::GameScenarioEnum>
{
protected:
    /// A new game, once the last has ended.
    void Sit()
    {
        for (const Classes::LiveGamesData& running : games.Running()) {
            if (Standin::Game* game = games.Find(running.GameId))
                game->declaredWinner = Standin::kMafia;
        }
        Player().SkipUntil(u"the games to end"_s, [this] { return games.Running().isEmpty(); });
        ReturnHome();
        games.Start({.scenario = GetParam(), .players = {Player().Tag()}});
        Player().WaitUntil(u"the table"_s, [this] { return Table() && !Of().sceneLoading.IsActive(); });
    }

    bool IsSeated() const
    {
        return Player().hub.IsConnected() && SharesKeys({Sm::Personal, Sm::System, Sm::GameRoom}) && Table() &&
               !Of().errorPanel.IsActive() && !games.Running().isEmpty();
    }
};

TEST_P(BadTableJourney, WhileTheGameGoesOn)
{
    games.seed = quint32(GTEST_FLAG_GET(random_seed));
    Sit();
    const auto isInPlace = [this] { return IsSeated(); };
    const auto restore = [this] { Sit(); };
    Attack(Deck(kInventedPerName), isInPlace, restore);
}

INSTANTIATE_TEST_SUITE_P(Each, BadTableJourney, testing::ValuesIn(PlayableScenarios()), ScenarioName);

} // namespace
