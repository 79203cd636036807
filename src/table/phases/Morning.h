#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"

class TableContext;

/// Day `day` breaks: the board and the announcer count down, and the lights come up.
Task<> BreakDay(TableContext& table, int day, CancelToken token = {});

/// Daybreak, and the farewell to those who died in the night.
class Morning
{
public:
    explicit Morning(TableContext& table);

private:
    Task<> AnnounceDeads(Payload::Deaths deaths);

    TableContext& m_table;
};
