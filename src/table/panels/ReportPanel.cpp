#include "table/panels/ReportPanel.h"

#include "audio/DataSound.h"
#include "table/TableContext.h"
#include "ui/layers/LayerStack.h"

ReportPanel::ReportPanel(TableContext& table, const QUrl& view, const QString& caption)
    : TablePanel(table.clock, view)
    , m_table(table)
{
    table.buttons[ButtonName::kDeathReport].SetCaption(caption);
    connect(&table.services.layers, &LayerStack::backOnEmptyStack, this, &ReportPanel::CloseButton);
}

void ReportPanel::CloseButton()
{
    if (!IsOpen())
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClose);
    Close();
}

void ReportPanel::OnOpening()
{
    m_table.buttons[ButtonName::kDeathReport].SetEnabled(false);
    emit reportChanged();
}

void ReportPanel::OnClosed()
{
    m_table.buttons[ButtonName::kDeathReport].SetEnabled(true);
}
