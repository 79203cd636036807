/*
 * Keeps one message with its type and a timer that hides it.
 */
#include "ui/feedback/ToastController.h"

#include "core/Clock.h"

ToastController::ToastController(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void ToastController::AddToast(Type toastType, const Markup& message, int duration)
{
    const bool known = toastType >= Type::LowLevelError && toastType <= Type::Successful;
    m_type = known ? toastType : Type::Warning;
    m_message = message;
    // The last toast's pending hide must go first, or it would cut this one short.
    m_timer.Clear();
    m_clock.After(m_timer, std::chrono::seconds(duration), [this] { SetShowing(false); });
    SetShowing(true);
    // Sent even while a toast is already up, when showingChanged stays silent.
    emit added();
}

void ToastController::SetShowing(bool showing)
{
    if (std::exchange(m_showing, showing) != showing)
        emit showingChanged();
}
