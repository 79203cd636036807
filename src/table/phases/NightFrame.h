#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"

class TableContext;

/// Night falls: the day's badges go, the board and the announcer close the eyes, and the lights go down.
Task<> FallNight(TableContext& table, CancelToken token = {});

/// What frames the roles' turns: going to sleep, the waits of the night, and a night that is left out.
class NightFrame
{
public:
    explicit NightFrame(TableContext& table);

    /// The night's wait, for a scenario that starts it from another event too.
    Task<> NightPhase(Payload::Timed night, CancelToken token);

private:
    Task<> FinishingNightPhase(Payload::Timed finishing, CancelToken token);
    void SkipNight(const Payload::DayNumber& next);

    TableContext& m_table;
};
