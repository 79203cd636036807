#include "table/panels/CommonPanels.h"

#include "table/TableContext.h"
#include "table/panels/profile/PlayerInfoPanelInGame.h"
#include "table/panels/referee/RefereeCtr.h"
#include "table/panels/roles/RolesPanel.h"

CommonPanels::CommonPanels(TableContext& table)
    : m_profile(std::make_unique<PlayerInfoPanelInGame>(table))
{
    table.panels.Add<RolesPanel>(PanelName::kRoles, PanelGroup::Other, table);
    if (table.game.isReferee)
        table.panels.Add<RefereeCtr>(RefereeCtr::kName, PanelGroup::Board, table);
}

CommonPanels::~CommonPanels() = default;
