/*
 * Runs one dialog at a time through a small state machine. `Show` claims the popup and parks the
 * request in `m_afterClose`; `Present` moves it to `m_request` once the previous dialog has left
 * the screen. Insisted requests queue up and are tried whenever the popup closes or is unblocked.
 * A question's answer is kept in `m_answer`, and whoever takes it out first settles it.
 */
#include "ui/feedback/ErrorPopup.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "ui/layers/LayerStack.h"

ErrorPopup::ErrorPopup(LayerStack& layers, QObject* parent)
    : PopupManager(layers, {}, parent)
{
    connect(this, &Layer::closed, this, [this] {
        if (m_afterClose)
            Present();
    });
}

void ErrorPopup::SetUpErrorPopup(const QString& title, const Markup& details, bool needReconnect,
                                 const QString& btnTitle)
{
    // Both buttons get the same action, so dismissing the notice asks for the reconnect too.
    Action action;
    if (needReconnect)
        action = [this] { emit reconnectRequested(); };
    Show({title, details, btnTitle, action, action, true, true});
}

void ErrorPopup::SetupConfirmPopupWithSa(const QString& title, const Markup& details, const QString& btnTitle,
                                         Action confirmAction, Action cancelAction, bool autoClose, bool isSilence)
{
    Show({title, details, btnTitle, std::move(confirmAction), std::move(cancelAction), autoClose, isSilence});
}

void ErrorPopup::Insist(Request request)
{
    m_insisted.append(std::move(request));
    ShowInsisted();
}

Task<bool> ErrorPopup::Ask(Request request)
{
    const Completion<bool> answer;
    const bool shown = Show(std::move(request));
    if (!shown)
        co_return false;
    // Stored only once the request is accepted, so a refused question cannot replace the answer of
    // the dialog that is up.
    m_answer = answer;
    const std::optional<bool> confirmed = co_await answer.Wait();
    co_return confirmed.value_or(false);
}

void ErrorPopup::ClosePopup()
{
    if (!m_active)
        return;
    // A question closed without an answer says no; one that was answered has taken its answer away already.
    const std::optional<Completion<bool>> unanswered = std::exchange(m_answer, std::nullopt);
    m_active = false;
    // Drops a request that was still waiting for the old dialog to leave, so the `closed` handler
    // does not present it.
    m_afterClose.reset();
    Close(true);
    ShowInsisted();
    // If an insisted request took over, `Show` has already sent the signal, and listeners never
    // see the popup as free in between.
    if (!m_active)
        emit activeChanged();
    if (unanswered)
        unanswered->Set(false);
}

void ErrorPopup::Confirm()
{
    // While `m_afterClose` is set, `m_request` is still the old dialog's, and a click would run
    // the wrong action.
    if (!m_active || m_afterClose || m_resting)
        return;
    Layers().Sound().PlaySound(DataSound::ButtonClick);
    // Copied out because closing may present an insisted request over `m_request`. The answer is
    // taken too, or `ClosePopup` would settle it as false.
    const Action action = m_request.confirmAction;
    const std::optional<Completion<bool>> answer = std::exchange(m_answer, std::nullopt);
    if (m_request.autoClose) {
        ClosePopup();
    } else {
        m_resting = true;
        Layers().Time().After(m_restTimer, 1s, [this] { m_resting = false; });
    }
    // Run after closing, so that the action can open a popup of its own.
    if (action)
        action();
    if (answer)
        answer->Set(true);
}

void ErrorPopup::Cancel()
{
    if (!m_active || m_afterClose)
        return;
    Layers().Sound().PlaySound(DataSound::ButtonClick);
    const Action action = m_request.cancelAction;
    const std::optional<Completion<bool>> answer = std::exchange(m_answer, std::nullopt);
    ClosePopup();
    if (action)
        action();
    if (answer)
        answer->Set(false);
}

void ErrorPopup::SetBlocked(bool blocked)
{
    m_blocked = blocked;
    ShowInsisted();
}

QString ErrorPopup::ButtonText() const
{
    return m_request.btnTitle.isEmpty() ? u"متوجه شدم"_s : m_request.btnTitle;
}

bool ErrorPopup::Show(Request request)
{
    if (m_active || m_blocked)
        return false;
    m_active = true;
    // The last dialog may still be on its way out; it keeps its text until it has gone.
    m_afterClose = std::move(request);
    if (!IsShown())
        Present();
    emit activeChanged();
    return true;
}

void ErrorPopup::Present()
{
    m_request = *std::exchange(m_afterClose, std::nullopt);
    // A dialog closed during its rest must not leave the next one ignoring its confirm button.
    m_restTimer.Clear();
    m_resting = false;
    emit contentChanged();
    Open(m_request.isSilence);
}

void ErrorPopup::ShowInsisted()
{
    // Checked before `takeFirst`, since a request refused by `Show` would be lost from the queue.
    if (!m_active && !m_blocked && !m_insisted.isEmpty())
        Show(m_insisted.takeFirst());
}
