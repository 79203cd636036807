/*
 * Builds every service of the client as a member of one Graph and joins them with signals. Members
 * draw on parts and on the members declared above them, save for the scene director, and services
 * then gathers them for the scenes and the notices. The constructor adds the links that need the
 * finished graph, and the destructor unloads the scene before any member goes.
 */
#include "app/Client.h"

#include "app/ConnectionNotices.h"
#include "app/SceneDirector.h"
#include "app/VoiceNotices.h"
#include "assets/Assets.h"
#include "assets/BundleStore.h"
#include "assets/ImageProviders.h"
#include "assets/QobCore.h"
#include "audio/Audio.h"
#include "core/Literals.h"
#include "core/Preferences.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/LocalNotifications.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/Schedules.h"
#include "session/SessionRows.h"
#include "ui/Shell.h"
#include "voice/VoiceManager.h"
#include "wire/CPrefs.h"
#include "wire/KeySets.h"

/// The services in order of construction, which is also the order in which their router rows run.
struct Client::Graph
{
    explicit Graph(const Parts& given)
        : parts(given)
    {
    }

    // First, since the initialisers below read it. Most of its fields are references, so this copy
    // still refers to the caller's objects.
    const Parts parts;

    Preferences preferences{parts.settings};
    CPrefs store{parts.settings};
    // One set for the whole client: the connection, the session rows and voice share it, and the
    // picture addresses are decrypted with it.
    KeySets keys;

    Router router;
    PlayerInfo player;
    Authorization connection{{parts.settings, parts.platform, parts.http, parts.hub, keys, store, router, player,
                              parts.policy, parts.clock}};
    LocalNotifications notifications{parts.clock, parts.platform, preferences, player};
    Schedules schedules{parts.clock, connection, player, notifications};
    // Handed services long before that member is initialised, so its constructor must not read
    // through it.
    SceneDirector scenes{services};
    SessionRows rows{{parts.clock, parts.platform, keys, router, connection, player, schedules, scenes}};

    BundleStore bundles{parts.http, parts.settings.dataDir + u"/bundles"_s};
    Assets assets{bundles};
    QobCore remoteImages{parts.http};
    Audio audio{parts.audioOutput, bundles, preferences, parts.clock, parts.random};
    VoiceManager voice{{parts.networkClock, player, connection, router, keys}, parts.voiceBackends};
    Shell shell{parts.clock, parts.random, assets, audio.sound, preferences};

    // Stands below everything it names, the shell's parts included, and above connectionNotices,
    // whose constructor uses it at once. Designated initialisers must keep the order in which
    // Services declares its fields.
    Services services{
        .settings = parts.settings,
        .clock = parts.clock,
        .random = parts.random,
        .platform = parts.platform,
        .preferences = preferences,
        .store = store,
        .router = router,
        .connection = connection,
        .player = player,
        .schedules = schedules,
        .notifications = notifications,
        .scenes = scenes,
        .bundles = bundles,
        .assets = assets,
        .audio = audio,
        .sounds = audio.sound,
        .voice = voice,
        .layers = shell.layers,
        .toasts = shell.toasts,
        .errorPopup = shell.errorPopup,
        .errorPanel = shell.errorPanel,
        .waiting = shell.waiting,
        .sceneLoading = shell.loading,
        .graphics = shell.graphics,
    };

    ConnectionNotices connectionNotices{services};
    VoiceNotices voiceNotices{services};
};

Client::Client(const Parts& parts)
    : m_graph(std::make_unique<Graph>(parts))
{
    Graph& graph = *m_graph;
    // Waits until services is filled in, which also puts these rows behind those that
    // ConnectionNotices registers while the graph is built.
    graph.scenes.RegisterRows();
    connect(&graph.scenes, &SceneDirector::sceneChanged, this, &Client::sceneChanged);
    connect(&graph.shell, &Shell::reconnectRequested, &graph.scenes, &SceneDirector::BtmAndReconnect);
    connect(&graph.rows, &SessionRows::signedIn, &graph.voice, &VoiceManager::Init);
    connect(&graph.player, &PlayerInfo::imageBasesChanged, this, [&graph] {
        // Each base is decrypted by itself, so one that fails turns empty and leaves the other
        // usable.
        const auto plain = [&graph](const QString& base) {
            try {
                return graph.keys.Decrypt(base, Utility::Sm::Personal);
            } catch (const WireError&) {
                return QString(); // The built-in pictures stand in.
            }
        };
        graph.remoteImages.SetBaseAddresses(plain(graph.player.textureUri()), plain(graph.player.profileUri()),
                                            graph.connection.HubAddress());
    });
}

// Members are destroyed in reverse order, so without this the shell, voice and audio would be gone
// before the director.
Client::~Client()
{
    // A scene uses every service to its last moment.
    m_graph->scenes.Unload();
}

void Client::Start()
{
    m_graph->parts.platform.KeepScreenAwake();
    m_graph->scenes.LoadBridge();
}

void Client::Equip(QQmlEngine& engine)
{
    InstallImageProviders(engine, m_graph->assets, m_graph->remoteImages);
}

Services& Client::GetServices()
{
    return m_graph->services;
}

KeySets& Client::Keys()
{
    return m_graph->keys;
}

QobCore& Client::RemoteImages()
{
    return m_graph->remoteImages;
}

Screen* Client::Scene() const
{
    return m_graph->scenes.Current();
}

// Points into the graph, so it is never null and never changes, as the CONSTANT property requires.
Shell* Client::GetShell()
{
    return &m_graph->shell;
}
