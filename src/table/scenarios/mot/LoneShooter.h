#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/phases/MafiaShot.h"

/// The mafia's night in a Mask-of-Truth game: one of them, in silence, shoots a player or guesses his role, which is
/// the butchery. Both run out.
class LoneShooter
{
public:
    explicit LoneShooter(TableContext& table);

private:
    Task<> MafiaTurn(TableEvent event, CancelToken token);

    TableContext& m_table;
    MafiaShot m_shot;
};
