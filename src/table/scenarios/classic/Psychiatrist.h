#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class SeatPicker;
class TableContext;
class TableEvent;

/// The psychiatrist may silence a player for the coming day; the morning tells whom.
class Psychiatrist
{
public:
    explicit Psychiatrist(TableContext& table);

private:
    Task<> PsychiatristTurn(TableEvent event, CancelToken token);
    void PsychiatristWorkDone(const TableEvent& event);
    Task<> AnnouncePsychiatristWork(TableEvent event);

    TableContext& m_table;
    SeatPicker& m_picker;
};
