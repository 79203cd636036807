#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class DieHardReportPanel;
class SeatPicker;
class TableContext;
class TableEvent;

/// The die-hard may ask which roles have left the game; the morning tells everybody.
class DieHard
{
public:
    explicit DieHard(TableContext& table);

private:
    Task<> DieHardTurn(TableEvent event, CancelToken token);
    void DieHardWorkDone();
    Task<> AnnounceDieHardWork(TableEvent event);

    TableContext& m_table;
    SeatPicker& m_picker;
    DieHardReportPanel& m_report;
};
