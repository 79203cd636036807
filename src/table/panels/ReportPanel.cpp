/*
 * Ties a report panel to the death-report button: opening disables the button and has the view
 * read the report, and the end of closing enables it again.
 */
#include "table/panels/ReportPanel.h"

#include "audio/DataSound.h"
#include "table/TableModels.h"
#include "ui/layers/LayerStack.h"

ReportPanel::ReportPanel(TableModels& table, LayerStack& layers, const QUrl& view, const QString& caption)
    : TablePanel(table.clock, view)
    , m_table(table)
{
    table.buttons[ButtonName::kDeathReport].SetCaption(caption);
    connect(&layers, &LayerStack::backOnEmptyStack, this, &ReportPanel::CloseButton);
}

void ReportPanel::CloseButton()
{
    // The back key's signal also arrives while the panel is closed, and must then make no sound.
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
