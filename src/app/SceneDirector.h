#pragma once

#include "core/Scope.h"
#include "session/SceneLoader.h"

#include <QObject>

#include <memory>

class Screen;
struct Services;

/// Owns the scene on screen and carries out every change of scene, one at a time: the newest wins.
class SceneDirector : public QObject, public SceneLoader
{
    Q_OBJECT

public:
    /// Only keeps the reference: the services are still being built.
    explicit SceneDirector(Services& services);
    ~SceneDirector() override;

    /// Registers the rows that start a game, behind those that store its keys.
    void RegisterRows();
    /// Shows the start-up scene, which connects.
    void LoadBridge();
    /// Drops the scene and any load under way.
    void Unload();

    Screen* Current() const { return m_scene.get(); }
    Scene ActiveScene() const override { return m_activeScene; }

    void BtmAndReconnect() override;
    void LoadMenuFromBridge() override;
    void LoadMenuScene(const QList<Classes::OverallRewards>& rewards) override;
    void LoadRankedGame(Enums::GameScenarioEnum scenario, bool isReconnect) override;
    void LoadGameScene(Enums::GameScenarioEnum scenario, bool isReconnect) override;
    void SpectatorLoadGameScene(Enums::GameScenarioEnum scenario) override;
    void RefereeLoadGameScene(Enums::GameScenarioEnum scenario, bool isReconnect) override;

signals:
    void sceneChanged();

private:
    enum class Seat { Player, RankedPlayer, Spectator, Referee };

    void Load(Task<> steps);
    Task<> RunLoad(Task<> steps);
    Task<> Reconnect();
    Task<> EnterMenu();
    Task<> ReturnToMenu(QList<Classes::OverallRewards> rewards);
    void LoadTable(Enums::GameScenarioEnum scenario, Seat seat, bool isReconnect);
    Task<> EnterTable(Enums::GameScenarioEnum scenario, Seat seat, bool isReconnect);
    Task<bool> JoinVoice();
    void StartMusic();

    template <class Model, class... Arguments>
    Model& Activate(Scene scene, Arguments... arguments);
    void DropScene();

    Services& m_services;
    std::unique_ptr<Screen> m_scene;
    Scene m_activeScene = Scene::None;
    Scope m_load;
};
