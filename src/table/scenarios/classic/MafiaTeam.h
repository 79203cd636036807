#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/phases/MafiaShot.h"
#include "table/scenarios/classic/Payloads.h"

/// The mafia's night in a Classic game: the team talks, one shoots, the others suggest, and their doctor saves.
class MafiaTeam
{
public:
    explicit MafiaTeam(TableContext& table);

private:
    Task<> MafiaTurn(Classic::MafiaTurn night, CancelToken token);
    void MafiaDrSelectedTarget(const Payload::Player& saved);

    bool IsLivingDoctor(const Classic::MafiaTurn& night) const;
    void OfferShot(const Classic::MafiaTurn& night);
    /// False when there is nobody left to save.
    bool OfferSave(const Classic::MafiaTurn& night);

    TableContext& m_table;
    MafiaShot m_shot;
    SeatPicker& m_savePicker;
};
