#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class SeatPicker;
class TableContext;
class TableEvent;

/// The professional may shoot at night, at the risk of his own life.
class Professional
{
public:
    explicit Professional(TableContext& table);

private:
    Task<> ProfessionalTurn(TableEvent event, CancelToken token);
    void ProfessionalWorkDone(const TableEvent& event);

    TableContext& m_table;
    SeatPicker& m_picker;
};
