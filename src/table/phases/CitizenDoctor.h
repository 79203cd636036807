#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class SeatPicker;
class TableContext;
class TableEvent;

/// The citizens' doctor saves one player a night.
class CitizenDoctor
{
public:
    explicit CitizenDoctor(TableContext& table);

private:
    Task<> CitizenDoctorTurn(TableEvent event, CancelToken token);
    void CitizenDrSelectedTarget(const TableEvent& event);

    TableContext& m_table;
    SeatPicker& m_picker;
};
