#include "table/scenarios/classic/DieHardReportPanel.h"

#include "table/TableContext.h"
#include "ui/Screen.h"

DieHardReportPanel::DieHardReportPanel(TableContext& table)
    : ReportPanel(table, Screen::ViewAt(u"table/scenarios/classic/DieHardReportView.qml"), u"استعلام"_s)
{
}

QList<Classes::Roles> DieHardReportPanel::OfSide(QStringView side) const
{
    auto roles = m_table.game.deathReport.value<QList<Classes::Roles>>();
    roles.removeIf([side](const Classes::Roles& role) { return role.Side != side; });
    return roles;
}
