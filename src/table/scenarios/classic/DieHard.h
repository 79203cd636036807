#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/scenarios/classic/Payloads.h"

class DieHardReportPanel;
class SeatPicker;
class TableContext;
class TablePanel;

/// The morning tells what the die-hard asked: the roles out of the game, each with its count, while `report` shows
/// them, which the game's state holds from here.
Task<> ReadDieHardReport(TableContext& table, TablePanel* report, Classic::DieHardInquiry inquiry,
                         CancelToken token = {});

/// The die-hard may ask which roles have left the game; the morning tells everybody.
class DieHard
{
public:
    explicit DieHard(TableContext& table);

private:
    Task<> DieHardTurn(Classic::DieHardTurn payload, CancelToken token);
    void DieHardWorkDone();
    Task<> AnnounceDieHardWork(Classic::DieHardInquiry inquiry);

    TableContext& m_table;
    SeatPicker& m_picker;
    DieHardReportPanel& m_report;
};
