#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/scenarios/classic/Payloads.h"

class SeatPicker;
class TableContext;

/// The professional may shoot at night, at the risk of his own life.
class Professional
{
public:
    explicit Professional(TableContext& table);

private:
    Task<> ProfessionalTurn(Classic::RoleTurn payload, CancelToken token);
    void ProfessionalWorkDone(const Classic::RoleWork& work);

    TableContext& m_table;
    SeatPicker& m_picker;
};
