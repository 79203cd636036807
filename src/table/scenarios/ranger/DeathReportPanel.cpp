#include "table/scenarios/ranger/DeathReportPanel.h"

#include "audio/DataSound.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "ui/Screen.h"
#include "ui/layers/LayerStack.h"

DeathReportPanel::DeathReportPanel(TableContext& table)
    : TablePanel(table.clock, Screen::ViewAt(u"table/scenarios/ranger/DeathReportView.qml"))
    , m_table(table)
{
    connect(&table.services.layers, &LayerStack::backOnEmptyStack, this, &DeathReportPanel::CloseButton);
}

Markup DeathReportPanel::CountText(int count)
{
    return count < 1 ? Markup() : TableText::WithNumber({}, count, u" نفر"_s);
}

Markup DeathReportPanel::Citizens() const
{
    return CountText(m_table.game.DeathReport.CitizenDeads);
}

Markup DeathReportPanel::Mafia() const
{
    return CountText(m_table.game.DeathReport.MafiaDeads);
}

void DeathReportPanel::CloseButton()
{
    if (!IsOpen())
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClose);
    Close();
}

void DeathReportPanel::OnOpening()
{
    m_table.buttons[ButtonName::kDeathReport].SetEnabled(false);
    emit reportChanged();
}

void DeathReportPanel::OnClosed()
{
    m_table.buttons[ButtonName::kDeathReport].SetEnabled(true);
}
