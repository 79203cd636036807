#pragma once

#include "core/Task.h"
#include "table/events/Payloads.h"

class TableContext;

/// Daybreak, and the farewell to those who died in the night.
class Morning
{
public:
    explicit Morning(TableContext& table);

private:
    Task<> GoingNextDay(Payload::DayNumber next);
    Task<> AnnounceDeads(Payload::Deaths deaths);

    TableContext& m_table;
};
