#pragma once

#include "wire/Enums.h"

#include <QList>

namespace Classes {
struct OverallRewards;
}

/// Changes the scene. Every operation returns at once and replaces a load that is still under way;
/// the calling scene is never destroyed inside the call.
class SceneLoader
{
public:
    enum class Scene { None, Bridge, Menu, Table };

    virtual ~SceneLoader() = default;

    virtual Scene ActiveScene() const = 0;

    /// Back to the start-up scene, which builds a new connection.
    virtual void BtmAndReconnect() = 0;
    virtual void LoadMenuFromBridge() = 0;
    /// Back to the menu after a game, which then presents `rewards`.
    virtual void LoadMenuScene(const QList<Classes::OverallRewards>& rewards) = 0;

    /// Like LoadGameScene, but signs in to voice and joins the game's channel first.
    virtual void LoadRankedGame(Enums::GameScenarioEnum scenario, bool isReconnect) = 0;
    virtual void LoadGameScene(Enums::GameScenarioEnum scenario, bool isReconnect) = 0;
    virtual void SpectatorLoadGameScene(Enums::GameScenarioEnum scenario) = 0;
    virtual void RefereeLoadGameScene(Enums::GameScenarioEnum scenario, bool isReconnect) = 0;
};
