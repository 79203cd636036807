#include "table/panels/DieHardReportPanel.h"

#include "audio/DataSound.h"
#include "table/TableContext.h"
#include "ui/Screen.h"
#include "ui/layers/LayerStack.h"

DieHardReportPanel::DieHardReportPanel(TableContext& table)
    : TablePanel(table.clock, Screen::ViewAt(u"table/panels/DieHardReportView.qml"))
    , m_table(table)
{
    connect(&table.services.layers, &LayerStack::backOnEmptyStack, this, &DieHardReportPanel::CloseButton);
}

void DieHardReportPanel::CloseButton()
{
    if (!IsOpen())
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClose);
    Close();
}

void DieHardReportPanel::OnOpening()
{
    m_table.buttons[ButtonName::kDeathReport].SetEnabled(false);
    emit reportChanged();
}

void DieHardReportPanel::OnClosed()
{
    m_table.buttons[ButtonName::kDeathReport].SetEnabled(true);
}

QList<Classes::Roles> DieHardReportPanel::OfSide(QStringView side) const
{
    QList<Classes::Roles> roles = m_table.game.DieHardReport;
    roles.removeIf([side](const Classes::Roles& role) { return role.Side != side; });
    return roles;
}
