#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/panels/PickerDescription.h"
#include "table/phases/MafiaShot.h"
#include "table/scenarios/mot/Payloads.h"

/// The picker of one who may shoot, butcher, or both, with what is left of each.
PickerDescription ShotOrButchery(const QString& role, const QList<int>& seats, const GodFatherData& data);

/// The mafia's night in a Mask-of-Truth game: one of them, in silence, shoots a player or guesses his role, which is
/// the butchery. Both run out.
class LoneShooter
{
public:
    explicit LoneShooter(TableContext& table);

private:
    Task<> MafiaTurn(Mot::MafiaTurn turn, CancelToken token);

    TableContext& m_table;
    MafiaShot m_shot;
};
