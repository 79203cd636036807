/*
 * Builds the table's common parts on one shared context, in their declaration order.
 */
#include "table/frame/TableFrame.h"

#include "table/TableContext.h"

TableFrame::TableFrame(TableContext& table)
    : m_setup(table)
    , m_ownRole(table)
    , m_presence(table)
    , m_talkControls(table)
    , m_refereeOrders(table)
    , m_panels(table)
    , m_leaving(table)
{
}
