/*
 * A request from a router row or another object is prepared at once, with the player's state or
 * the loading cover where needed, and then handed to Load as a coroutine. RunLoad awaits that
 * coroutine inside m_load, so a newer request takes its place. The steps do their waiting first,
 * for a fade or for voice, and finish in Activate, which drops the old scene, builds the new one
 * and signals the views. LoadBridge and Unload skip this path and act at once. Exceptions end in
 * RunLoad, while JoinVoice reports its own failures.
 */
#include "app/SceneDirector.h"

#include "audio/Audio.h"
#include "core/Clock.h"
#include "menu/shell/UIController.h"
#include "menu/startup/LobbyBridgePanel.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/Schedules.h"
#include "table/GameMapsCtr.h"
#include "ui/Services.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/PanelSceneLoading.h"
#include "ui/feedback/WaitingController.h"
#include "voice/VoiceManager.h"
#include "wire/Message.h"

#include <QLoggingCategory>
#include <QMetaEnum>

using Enums::GameScenarioEnum;

namespace {

Q_LOGGING_CATEGORY(lcScenes, "vuskhold.scenes")

constexpr auto kMusicFade = 1s;
constexpr auto kVoiceDeadline = 15s;

/// "Classic", "MaskOfTruth" or "Ranger". Throws for any other value.
QString NameOf(GameScenarioEnum scenario)
{
    // valueToKey gives null for a number without an enumerator, and fromLatin1 would quietly turn
    // that into an empty name. The callers are coroutines that RunLoad awaits, so the throw ends
    // as a network error on screen.
    const char* name = QMetaEnum::fromType<GameScenarioEnum>().valueToKey(static_cast<int>(scenario));
    if (!name)
        throw std::invalid_argument("unknown scenario");
    return QString::fromLatin1(name);
}

} // namespace

SceneDirector::SceneDirector(Services& services)
    : m_services(services)
{
}

// Defined here because destroying m_scene needs the complete Screen. m_load is declared last and
// so is destroyed first, before the scene that a waiting load could still touch.
SceneDirector::~SceneDirector() = default;

void SceneDirector::RegisterRows()
{
    Router& router = m_services.router;
    router.On("StartLoadingRankedGame", *this,
              [this](const Message& message) { LoadRankedGame(message.System<GameScenarioEnum>(2), false); });
    router.On("StartLoadingGameScene", *this,
              [this](const Message& message) { LoadGameScene(message.System<GameScenarioEnum>(2), false); });
    router.On("SpectatorLoadingGameScene", *this,
              [this](const Message& message) { SpectatorLoadGameScene(message.Personal<GameScenarioEnum>(2)); });
    router.On("RefereeLoadingGameScene", *this,
              [this](const Message& message) { RefereeLoadGameScene(message.Personal<GameScenarioEnum>(2), false); });
}

void SceneDirector::LoadBridge()
{
    // Swaps the scene without RunLoad's pause, so a scene must not call this on itself: it would
    // be destroyed in the middle of its own call.
    Activate<LobbyBridgePanel>(Scene::Bridge).StartGame();
}

void SceneDirector::Unload()
{
    // A load left waiting would go on later and put its scene into the emptied director.
    m_load.Clear();
    DropScene();
}

void SceneDirector::BtmAndReconnect()
{
    m_services.player.SetGameId({});
    m_services.audio.music.TerminateMusicPlayer();
    Load(Reconnect());
}

void SceneDirector::LoadMenuFromBridge()
{
    Load(EnterMenu());
}

void SceneDirector::LoadMenuScene(const QList<Classes::OverallRewards>& rewards)
{
    m_services.player.SetGameId({});
    m_services.sceneLoading.Open(u"در حال بازگشت به لابی..."_s);
    m_services.waiting.DeActive();
    Load(ReturnToMenu(rewards));
}

void SceneDirector::LoadRankedGame(GameScenarioEnum scenario, bool isReconnect)
{
    LoadTable(scenario, Seat::RankedPlayer, isReconnect);
}

void SceneDirector::LoadGameScene(GameScenarioEnum scenario, bool isReconnect)
{
    LoadTable(scenario, Seat::Player, isReconnect);
}

void SceneDirector::SpectatorLoadGameScene(GameScenarioEnum scenario)
{
    m_services.waiting.DeActive();
    LoadTable(scenario, Seat::Spectator, false);
}

void SceneDirector::RefereeLoadGameScene(GameScenarioEnum scenario, bool isReconnect)
{
    LoadTable(scenario, Seat::Referee, isReconnect);
}

void SceneDirector::Load(Task<> steps)
{
    m_load.Restart(RunLoad(std::move(steps)));
}

Task<> SceneDirector::RunLoad(Task<> steps)
{
    // The caller may be the very scene that is about to go.
    co_await m_services.clock.Wait(0ms);
    try {
        // A constructor that throws in Activate ends up here too. The old scene is already dropped
        // by then, so the error panel shows with no scene behind it.
        co_await steps;
    } catch (const std::exception& error) {
        qCWarning(lcScenes) << "A scene could not be loaded:" << error.what();
        m_services.connection.CloseConnection();
        m_services.errorPanel.ShowNetworkError();
    }
}

// There is nothing to wait for. It is a coroutine so that Load can run it after the pause that
// protects the calling scene.
Task<> SceneDirector::Reconnect()
{
    m_services.audio.announcer.Stop();
    m_services.sceneLoading.Close();
    m_services.waiting.DeActive();
    LoadBridge();
    co_return;
}

Task<> SceneDirector::EnterMenu()
{
    auto& menu = Activate<UIController>(Scene::Menu);
    m_services.schedules.CheckUserSchedules();
    menu.FirstUpdate();
    StartMusic();
    co_return;
}

// The list is taken by value: it is still needed after two waits, when the caller that lent it to
// LoadMenuScene may have let it go.
Task<> SceneDirector::ReturnToMenu(QList<Classes::OverallRewards> rewards)
{
    m_services.sceneLoading.Setup(NameOf(m_services.player.targetScenario()));
    co_await m_services.audio.announcer.FadeOut();
    // A clip that the table starts cuts the fade short from inside the table's own call.
    co_await m_services.clock.Wait(0ms);

    auto& menu = Activate<UIController>(Scene::Menu);
    StartMusic();
    rewards.removeIf(
        [](const Classes::OverallRewards& reward) { return reward.Label == Words::RewardLabel::FullSpace; });
    menu.UpdateMenuAfterGame(rewards);
    m_services.player.SetPlayerState(PlayerInfo::PlayerState::InLobby);
}

void SceneDirector::LoadTable(GameScenarioEnum scenario, Seat seat, bool isReconnect)
{
    // This outlives the load: ReturnToMenu sets up its loading cover by it, and VoiceNotices
    // reloads a running game by it.
    m_services.player.SetTargetScenario(scenario);
    m_services.player.SetPlayerState(PlayerInfo::PlayerState::GameSceneLoading);
    m_services.sceneLoading.Open(u"در حال آماده سازی بازی..."_s);
    Load(EnterTable(scenario, seat, isReconnect));
}

Task<> SceneDirector::EnterTable(GameScenarioEnum scenario, Seat seat, bool isReconnect)
{
    // An unknown scenario throws here, before the music or the old scene is touched.
    m_services.sceneLoading.Setup(NameOf(scenario));
    if (isReconnect)
        m_services.audio.music.TerminateMusicPlayer();
    else
        co_await m_services.audio.music.StopMusic(kMusicFade);

    // Lost meanwhile: voice must not start again behind the error page.
    if (!m_services.connection.IsConnected())
        co_return;

    // Only a ranked seat joins voice at this point, and it does so before the table exists. On
    // failure the old scene stays, and JoinVoice has already closed the connection and shown why.
    if (seat == Seat::RankedPlayer) {
        const bool hasVoice = co_await JoinVoice();
        if (!hasVoice)
            co_return;
    }

    // The two flags are both false for either kind of player. In the message that follows, a
    // reconnect outranks the seat: a returning referee sends "ReconnectingGame", not
    // "RefereeSceneLoaded".
    auto& table = Activate<GameMapsCtr>(Scene::Table, scenario, seat == Seat::Referee, seat == Seat::Spectator);
    if (isReconnect)
        table.Table().Send(u"ReconnectingGame"_s);
    else if (seat == Seat::Spectator)
        table.Table().Send(u"SpectatorSceneLoaded"_s);
    else
        table.Table().Send(seat == Seat::Referee ? u"RefereeSceneLoaded"_s : u"SceneLoaded"_s);
}

Task<bool> SceneDirector::JoinVoice()
{
    VoiceManager& voice = m_services.voice;
    // The deadline covers the login alone; joining the channel is given none.
    bool isJoined = co_await voice.Login(kVoiceDeadline);
    if (isJoined)
        isJoined = co_await voice.JoinGameChannel();
    // Failure comes back as false and not as an exception, so RunLoad shows nothing for it and the
    // error has to be raised here.
    if (!isJoined) {
        m_services.connection.CloseConnection();
        m_services.errorPanel.SetUpError(
            u"خطای اتصال به سرویس صوتی"_s,
            u"در صورتی که فیلترشکن فعال دارید، ارتباط آن را قطع کرده و دوباره تلاش کنید"_s);
    }
    co_return isJoined;
}

void SceneDirector::StartMusic()
{
    m_services.audio.music.InitializeMusicPlayer(m_services.player.BundleGroup(u"Sounds"_s));
}

// The returned reference holds until the next DropScene, so callers finish their waits before they
// ask for it. Replacing a scene emits sceneChanged twice, first with no scene and then with the
// new one.
template <class Model, class... Arguments>
Model& SceneDirector::Activate(Scene scene, Arguments... arguments)
{
    // The old scene goes first, and its rows and layers with it.
    DropScene();
    auto model = std::make_unique<Model>(m_services, arguments...);
    // Taken before the move, because m_scene knows the model only as a Screen.
    Model& active = *model;
    m_scene = std::move(model);
    m_activeScene = scene;
    emit sceneChanged();
    return active;
}

void SceneDirector::DropScene()
{
    // Views let go of the model before it is destroyed.
    const std::unique_ptr<Screen> leaving = std::move(m_scene);
    m_activeScene = Scene::None;
    if (leaving)
        emit sceneChanged();
}
