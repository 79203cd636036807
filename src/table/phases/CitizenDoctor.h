/*
 * Ties the citizen doctor's turn and its result to the table's events; the constructor registers
 * both handlers, and nothing else is public.
 */
#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"

class SeatPicker;
class TableContext;

/// The citizens' doctor saves one player a night.
class CitizenDoctor
{
public:
    explicit CitizenDoctor(TableContext& table);

private:
    Task<> CitizenDoctorTurn(Payload::DoctorTurn payload, CancelToken token);
    void CitizenDrSelectedTarget(const Payload::Player& saved);

    TableContext& m_table;
    SeatPicker& m_picker;
};
