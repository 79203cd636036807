#pragma once

#include "core/Task.h"
#include "table/events/EventTable.h"

#include <QString>

class TableContext;

/// The night before the first day: the mafia wake, and the godfather, the nato and the hostage taker raise a hand.
class RangerIntroduction
{
public:
    explicit RangerIntroduction(TableContext& table);

private:
    Task<> IntroductionNightEnd();
    /// Around the shared row, which also reddens the team's names.
    Task<> InitMafiaPlayers(TableEvent event, CancelToken token, EventTable::Flow setRoles);

    TableContext& m_table;
};
