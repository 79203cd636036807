/*
 * Builds the table's parts over one shared m_steps; m_setup must precede m_night, which keeps it.
 */
#include "table/scenarios/legacy/LegacyMapCtr.h"

#include "table/TableContext.h"

LegacyMapCtr::LegacyMapCtr(TableContext& table)
    : m_steps(table)
    , m_panels(table)
    , m_setup(m_steps)
    , m_day(m_steps)
    , m_night(m_steps, m_setup)
    , m_cards(m_steps)
    , m_chaos(m_steps)
    , m_end(m_steps)
{
}
