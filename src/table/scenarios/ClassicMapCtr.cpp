#include "table/scenarios/ClassicMapCtr.h"

#include "table/TableContext.h"
#include "table/scenarios/ClassicProfile.h"

ClassicMapCtr::ClassicMapCtr(TableContext& table)
    : m_frame(table, ClassicProfile(table.game))
{
}
