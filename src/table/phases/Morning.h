#pragma once

#include "core/Task.h"

class TableContext;
class TableEvent;

/// Daybreak, and the farewell to those who died in the night.
class Morning
{
public:
    explicit Morning(TableContext& table);

private:
    Task<> GoingNextDay(TableEvent event);
    Task<> AnnounceDeads(TableEvent event);

    TableContext& m_table;
};
