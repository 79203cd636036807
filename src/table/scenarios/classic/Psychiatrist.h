#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/scenarios/classic/Payloads.h"

class SeatPicker;
class TableContext;

/// The morning tells whom the psychiatrist silenced for the day, if anybody, in the table's words; day breaks for it.
Task<> AnnounceSilence(TableContext& table, Classic::RoleWork work, CancelToken token = {});

/// The psychiatrist may silence a player for the coming day; the morning tells whom.
class Psychiatrist
{
public:
    explicit Psychiatrist(TableContext& table);

private:
    Task<> PsychiatristTurn(Classic::RoleTurn payload, CancelToken token);
    void PsychiatristWorkDone(const Classic::RoleWork& work);
    Task<> AnnouncePsychiatristWork(Classic::RoleWork work);

    TableContext& m_table;
    SeatPicker& m_picker;
};
