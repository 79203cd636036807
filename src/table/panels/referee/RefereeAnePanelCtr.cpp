/*
 * Shows, updates and hides one text, telling the view of each change by signal.
 */
#include "table/panels/referee/RefereeAnePanelCtr.h"

#include "ui/Screen.h"

RefereeAnePanelCtr::RefereeAnePanelCtr(Clock& clock)
    : TablePanel(clock, Screen::ViewAt(u"table/panels/referee/NightReportView.qml"))
{
}

void RefereeAnePanelCtr::OpenPanel(const QString& newMessage)
{
    // Set before opening, so the panel does not appear with an older text.
    UpdateMessage(newMessage);
    Open();
}

void RefereeAnePanelCtr::UpdateMessage(const QString& newMessage)
{
    m_message = newMessage;
    emit messageChanged();
}

void RefereeAnePanelCtr::ClosePanel()
{
    UpdateMessage({});
    Close();
}
