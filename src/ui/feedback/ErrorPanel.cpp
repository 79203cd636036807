/*
 * Holds at most one error, waiting or shown, and takes turns with the popup: a waiting error comes
 * up when the popup reports itself inactive, and a shown one blocks the popup until it is hidden.
 */
#include "ui/feedback/ErrorPanel.h"

#include "core/Literals.h"
#include "ui/feedback/ErrorPopup.h"

ErrorPanel::ErrorPanel(ErrorPopup& popup, QObject* parent)
    : QObject(parent)
    , m_popup(popup)
{
    connect(&popup, &ErrorPopup::activeChanged, this, &ErrorPanel::ShowPending);
}

void ErrorPanel::SetUpError(const QString& title, const Markup& details)
{
    if (m_active || m_pending)
        return;
    m_pending = Error{title, details};
    ShowPending();
}

void ErrorPanel::ShowNetworkError()
{
    SetUpError(u"خطای شبکه"_s, u"از اتصال خود به اینترنت اطمینان حاصل کرده و دوباره تلاش کنید"_s);
}

void ErrorPanel::ReConnect()
{
    if (m_active)
        emit reconnectRequested();
}

void ErrorPanel::DisErrorPage()
{
    m_pending.reset();
    if (!std::exchange(m_active, false))
        return;
    emit activeChanged();
    m_popup.SetBlocked(false);
}

void ErrorPanel::ShowPending()
{
    if (!m_pending || m_popup.IsActive())
        return;
    m_error = *std::exchange(m_pending, std::nullopt);
    m_active = true;
    // Blocked before the signals go out, so that a handler that asks for a popup is refused
    // instead of covering the page.
    m_popup.SetBlocked(true);
    emit activeChanged();
    emit shown();
}
