#pragma once

#include "wire/Enums.h"

#include <QStringList>

#include <chrono>

namespace Standin {

/// What a friendly lobby's creator may choose.
struct HouseRules
{
    std::chrono::seconds talkTime{30};
    std::chrono::seconds defenceTime{30};
    int challengesPerGame = 4;
    int challengesPerDay = 1;
};

/// A game to be started.
struct GameOrder
{
    Enums::GameScenarioEnum scenario = Enums::GameScenarioEnum::Classic;
    Enums::LobbyType type = Enums::LobbyType::Ranked;
    /// Account tags by seat. A bot takes each empty or missing entry, and plays for an account that is not connected.
    QStringList players;
    /// The lobby's creator, for the list of live games.
    QString creator;
    Enums::AgeGroup ageGroup = Enums::AgeGroup::None;
    HouseRules rules;
    /// Empty for a fresh one. A game from a room keeps the room's id, which names its voice channel.
    QString id;
};

} // namespace Standin
