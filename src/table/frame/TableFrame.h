#pragma once

#include "table/frame/Leaving.h"
#include "table/frame/OwnRole.h"
#include "table/frame/Presence.h"
#include "table/frame/RefereeOrders.h"
#include "table/frame/TableSetup.h"
#include "table/frame/TalkControls.h"
#include "table/panels/CommonPanels.h"

/// What happens at every table, whatever is played there. A mode controller builds it first.
class TableFrame
{
public:
    explicit TableFrame(TableContext& table);

private:
    TableSetup m_setup;
    OwnRole m_ownRole;
    Presence m_presence;
    TalkControls m_talkControls;
    RefereeOrders m_refereeOrders;
    CommonPanels m_panels;
    Leaving m_leaving;
};
