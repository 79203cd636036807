#include "table/hud/TablePanel.h"

#include "core/Clock.h"

TablePanel::TablePanel(Clock& clock, QUrl view)
    : m_panelClock(clock)
    , m_view(std::move(view))
{
}

void TablePanel::Open()
{
    m_closing.Clear();
    OnOpening();
    m_isOpen = true;
    m_isVisible = true;
    emit stateChanged();
}

void TablePanel::Close()
{
    OnClosing();
    if (!std::exchange(m_isOpen, false))
        return;

    m_panelClock.After(m_closing, kClosingTime, [this] {
        m_isVisible = false;
        emit stateChanged();
        OnClosed();
    });
    emit stateChanged();
}

void TablePanel::Hide()
{
    OnClosing();
    m_closing.Clear();
    const bool wasVisible = std::exchange(m_isVisible, false);
    m_isOpen = false;
    if (!wasVisible)
        return;
    emit stateChanged();
    OnClosed();
}
