#pragma once

#include "standin/game/Games.h"
#include "standin/game/Scenario.h"
#include "support/Testing.h"

#include <QMetaEnum>

/// The scenarios that the stand-in can direct and the client can seat, as a test's parameters.
inline QList<Enums::GameScenarioEnum> PlayableScenarios()
{
    const QMetaEnum all = QMetaEnum::fromType<Enums::GameScenarioEnum>();
    QList<Enums::GameScenarioEnum> playable;
    for (int index = 0; index < all.keyCount(); ++index) {
        const auto scenario = Enums::GameScenarioEnum(all.value(index));
        if (Standin::Games::FindScenario(scenario))
            playable.append(scenario);
    }
    return playable;
}

inline std::string ScenarioName(const testing::TestParamInfo<Enums::GameScenarioEnum>& info)
{
    return QMetaEnum::fromType<Enums::GameScenarioEnum>().valueToKey(int(info.param));
}
