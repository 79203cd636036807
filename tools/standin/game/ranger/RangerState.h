#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// What a Ranger game remembers from one phase to the next, beyond the table itself.
struct RangerState
{
    /// A gun that the rifleman handed out; it fires once.
    struct Gun
    {
        Player* holder = nullptr;
        bool isReal = false;
        bool isUsed = false;
    };

    QList<Gun> guns;
    /// A gun holder whose shot was approved during the running talk.
    Player* shooter = nullptr;
    /// Criminal records by player, given to those who stood an exit vote and stayed.
    QHash<const Player*, int> records;

    int butcheries = 1;
    int hostageNights = 2;
    int doctorSelfSaves = 1;
    bool rangerHasShot = false;
    bool realGunGiven = false;
    /// The guard is spared the first execution, and is known from then on.
    bool guardIsKnown = false;
};

} // namespace Standin
