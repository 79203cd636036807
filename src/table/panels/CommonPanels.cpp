#include "table/panels/CommonPanels.h"

#include "table/TableContext.h"
#include "table/panels/profile/PlayerInfoPanelInGame.h"
#include "table/panels/referee/RefereeCtr.h"
#include "table/panels/roles/RolesPanel.h"
#include "ui/settings/SettingsPanel.h"

CommonPanels::CommonPanels(TableContext& table)
    : m_profile(std::make_unique<PlayerInfoPanelInGame>(table))
    , m_settings(std::make_unique<SettingsPanel>(table.services, SettingsPanel::Place::Table))
{
    // A popup of the whole window rather than a table panel: its system settings and the support question lie
    // over it, and the back key closes it.
    table.buttons[ButtonName::kMenu].SetAction([this] { m_settings->Open(); });
    table.panels.Add<RolesPanel>(PanelName::kRoles, PanelGroup::Other, table.Models(), table.services.layers);
    if (table.game.isReferee)
        table.panels.Add<RefereeCtr>(RefereeCtr::kName, PanelGroup::Board, table);
}

CommonPanels::~CommonPanels() = default;
