/*
 * Takes a panel through open, closing or fading, and gone, with one scope holding the pending end.
 * Open cancels that end, Gone carries it out, and Hide does its work at once.
 */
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
    m_isFading = false;
    emit stateChanged();
}

void TablePanel::Close()
{
    // Runs before the check, so an override must bear repeated calls.
    OnClosing();
    // A fade runs on to its end.
    if (m_isFading || !std::exchange(m_isOpen, false))
        return;

    m_panelClock.After(m_closing, kClosingTime, [this] { Gone(); });
    emit stateChanged();
}

void TablePanel::Fade()
{
    if (!m_isVisible || m_isFading)
        return;
    OnClosing();
    // One that was closing already goes on from where its motion stands.
    m_isFading = true;
    m_panelClock.After(m_closing, kClosingTime, [this] { Gone(); });
    emit stateChanged();
}

void TablePanel::Gone()
{
    m_isOpen = false;
    m_isFading = false;
    m_isVisible = false;
    emit stateChanged();
    // Comes last, so the flags stand if an override opens the panel again.
    OnClosed();
}

void TablePanel::Hide()
{
    OnClosing();
    m_closing.Clear();
    // A panel that was already off the screen gets neither the signal nor OnClosed.
    const bool wasVisible = std::exchange(m_isVisible, false);
    m_isOpen = false;
    m_isFading = false;
    if (!wasVisible)
        return;
    emit stateChanged();
    OnClosed();
}
