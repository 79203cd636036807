#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/phases/MafiaShot.h"

/// The mafia's night in a Classic game: the team talks, one shoots, the others suggest, and their doctor saves.
class MafiaTeam
{
public:
    explicit MafiaTeam(TableContext& table);

private:
    struct Night;

    Task<> MafiaTurn(TableEvent event, CancelToken token);
    void GodFatherAimed(const Payload::Aim& aim);
    void MafiaDrSelectedTarget(const Payload::Player& saved);

    Night Decode(const TableEvent& event) const;
    bool IsLivingDoctor(const Night& night) const;
    void OfferShot(const Night& night);
    /// False when there is nobody left to save.
    bool OfferSave(const Night& night);

    TableContext& m_table;
    MafiaShot m_shot;
    SeatPicker& m_savePicker;
};
