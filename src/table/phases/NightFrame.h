#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"

class TableContext;

/// What frames the roles' turns: going to sleep, the waits of the night, and a night that is left out.
class NightFrame
{
public:
    explicit NightFrame(TableContext& table);

    /// The night's wait, for a scenario that starts it from another event too.
    Task<> NightPhase(Payload::Timed night, CancelToken token);

private:
    Task<> GoingNight();
    Task<> FinishingNightPhase(Payload::Timed finishing, CancelToken token);
    void SkipNight(const Payload::DayNumber& next);

    TableContext& m_table;
};
