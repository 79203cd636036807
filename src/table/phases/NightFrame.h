#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class TableContext;
class TableEvent;

/// What frames the roles' turns: going to sleep, the waits of the night, and a night that is left out.
class NightFrame
{
public:
    explicit NightFrame(TableContext& table);

    /// The night's wait, for a scenario that starts it from another event too.
    Task<> NightPhase(TableEvent event, CancelToken token);

private:
    Task<> GoingNight();
    Task<> FinishingNightPhase(TableEvent event, CancelToken token);
    void SkipNight(const TableEvent& event);

    TableContext& m_table;
};
