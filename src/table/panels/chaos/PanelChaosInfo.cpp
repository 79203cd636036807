#include "table/panels/chaos/PanelChaosInfo.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableModels.h"
#include "ui/Screen.h"
#include "ui/layers/LayerStack.h"

PanelChaosInfo::PanelChaosInfo(TableModels& table, LayerStack& layers)
    : TablePanel(table.clock, Screen::ViewAt(u"table/panels/chaos/ChaosInfoView.qml"))
    , m_table(table)
{
    connect(&layers, &LayerStack::backOnEmptyStack, this, &PanelChaosInfo::CloseButton);
}

void PanelChaosInfo::ShowCiPanel(const QString& title, const Markup& details)
{
    if (m_table.game.AreControlsCleared())
        return;

    m_title = title;
    m_details = details;
    emit changed();
    Open();

    // Read or not, it goes at once when its time is up. A second showing has its own time, so that it is read.
    m_timer.Clear();
    m_table.clock.After(m_timer, kReadingTime, [this] { Hide(); });
}

void PanelChaosInfo::CloseButton()
{
    if (!IsOpen())
        return;

    m_table.sounds.PlaySound(DataSound::ButtonClose);
    Close();
}
