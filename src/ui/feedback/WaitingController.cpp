/*
 * Keeps one overlay state and numbers its changes, so that a guard hides only what its own Hold
 * showed.
 */
#include "ui/feedback/WaitingController.h"

#include <QPointer>

void WaitingController::Activate(const QString& message, bool weakNetwork)
{
    Set(weakNetwork ? Mode::PoorNetwork : Mode::Busy, weakNetwork ? QString() : message);
}

WaitingController::Guard WaitingController::Hold(const QString& message, bool weakNetwork)
{
    Activate(message, weakNetwork);
    // Hold leaves the epoch at 5, say; another Activate makes it 6, and releasing this guard then
    // does nothing.
    return Guard(this, [self = QPointer(this), epoch = m_epoch](void*) {
        if (self && self->m_epoch == epoch)
            self->DeActive();
    });
}

void WaitingController::DeActive()
{
    Set(Mode::Hidden, {});
}

void WaitingController::Set(Mode mode, const QString& details)
{
    ++m_epoch;
    m_mode = mode;
    m_details = details;
    emit changed();
}
