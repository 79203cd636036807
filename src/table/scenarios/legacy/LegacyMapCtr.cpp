#include "table/scenarios/legacy/LegacyMapCtr.h"

#include "table/TableContext.h"
#include "table/scenarios/LegacyProfile.h"

namespace {

/// Before any module is built, so that every one reads this table's profile.
TableContext& Install(TableContext& table, Enums::GameScenarioEnum scenario)
{
    table.profile = LegacyProfile(scenario);
    table.events.Follow(table.profile.pace);
    table.icons.FollowPace();
    return table;
}

} // namespace

LegacyMapCtr::LegacyMapCtr(TableContext& table, Enums::GameScenarioEnum scenario)
    : m_steps(Install(table, scenario))
    , m_panels(table)
    , m_setup(m_steps)
    , m_day(m_steps)
    , m_night(m_steps, m_setup)
    , m_cards(m_steps)
    , m_chaos(m_steps)
    , m_end(m_steps)
{
}
