#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/scenarios/classic/Payloads.h"

class SeatPicker;
class TableContext;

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
