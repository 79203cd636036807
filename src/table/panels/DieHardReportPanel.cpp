/*
 * Picks one side's roles out of the table's inquiry report.
 */
#include "table/panels/DieHardReportPanel.h"

#include "table/TableContext.h"
#include "ui/Screen.h"

DieHardReportPanel::DieHardReportPanel(TableContext& table)
    : ReportPanel(table, Screen::ViewAt(u"table/panels/DieHardReportView.qml"))
{
}

QList<Classes::Roles> DieHardReportPanel::OfSide(QStringView side) const
{
    // Works on a copy, since the other side's list needs the full report too.
    QList<Classes::Roles> roles = m_table.game.DieHardReport;
    roles.removeIf([side](const Classes::Roles& role) { return role.Side != side; });
    return roles;
}
