#pragma once

#include "standin/game/Game.h"

namespace Standin {

struct MafiaDeeds
{
    Player* shot = nullptr;
    Player* saved = nullptr;
};

/// The mafia wake together: the highest of them shoots, unless `mayShoot` is false, and their doctor saves one of them.
Task<MafiaDeeds> MafiaTurn(Game& game, bool mayShoot, bool doctorMaySaveHimself);

} // namespace Standin
