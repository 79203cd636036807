#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class SeatPicker;
class TableContext;
class TableEvent;

/// The last move whose owner shoots at night in the mafia's place, and then leaves.
class FinalShot
{
public:
    explicit FinalShot(TableContext& table);

private:
    Task<> LastCardWorkInNight(TableEvent event, CancelToken token);
    void SelectedFinalShotTarget(const TableEvent& event);
    Task<> FinalShotDone(TableEvent event);

    TableContext& m_table;
    SeatPicker& m_picker;
};
