/*
 * Turns the latest death report into one text for each side, read afresh from the game's model on
 * every call.
 */
#include "table/scenarios/ranger/DeathReportPanel.h"

#include "table/TableModels.h"
#include "table/TableText.h"
#include "ui/Screen.h"

DeathReportPanel::DeathReportPanel(TableModels& table, LayerStack& layers)
    : ReportPanel(table, layers, Screen::ViewAt(u"table/scenarios/ranger/DeathReportView.qml"), u"استعلام"_s)
{
}

Markup DeathReportPanel::CountText(int count)
{
    return count < 1 ? Markup() : TableText::WithNumber({}, count, u" نفر"_s);
}

Markup DeathReportPanel::Citizens() const
{
    // Without a stored report, value() gives a default-constructed one, so no separate check is
    // made here.
    return CountText(m_table.game.deathReport.value<Classes::SideDeathReport>().CitizenDeads);
}

Markup DeathReportPanel::Mafia() const
{
    return CountText(m_table.game.deathReport.value<Classes::SideDeathReport>().MafiaDeads);
}
