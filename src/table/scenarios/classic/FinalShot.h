#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"
#include "table/scenarios/classic/Payloads.h"

class SeatPicker;
class TableContext;

/// The last move whose owner shoots at night in the mafia's place, and then leaves.
class FinalShot
{
public:
    explicit FinalShot(TableContext& table);

private:
    Task<> LastCardWorkInNight(TableEvent event, CancelToken token);
    void SelectedFinalShotTarget(const Payload::Player& shot);
    Task<> FinalShotDone(Classic::FinalShotDone done);

    TableContext& m_table;
    SeatPicker& m_picker;
};
