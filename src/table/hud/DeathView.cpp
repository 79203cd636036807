/*
 * Keeps four flags for the view and one timer that delays the popup. Whatever takes the popup away
 * clears the timer too, so a popup still pending cannot appear afterwards.
 */
#include "table/hud/DeathView.h"

#include "audio/DataSound.h"
#include "core/Clock.h"

DeathView::DeathView(Clock& clock, DataSound& sounds)
    : m_clock(clock)
    , m_sounds(sounds)
{
}

void DeathView::ShowDeadPopup()
{
    m_isGrey = true;
    m_isLeaving = false;
    m_isFading = false;
    emit changed();

    // A repeated call starts the second anew instead of leaving two timers to fire.
    m_timer.Clear();
    m_clock.After(m_timer, 1s, [this] {
        m_isPopupShown = true;
        emit changed();
    });
}

void DeathView::Dismiss()
{
    m_isGrey = false;
    HidePopup();
}

void DeathView::HidePopup()
{
    m_timer.Clear();
    m_isPopupShown = false;
    m_isFading = false;
    emit changed();
}

void DeathView::FadePopup()
{
    m_timer.Clear();
    // A popup that never appeared has nothing to fade, but its timer is already cancelled.
    if (!m_isPopupShown)
        return;
    m_isPopupShown = false;
    m_isFading = true;
    emit changed();
}

void DeathView::AcceptWatchingContinueGame()
{
    if (!m_isPopupShown)
        return;
    m_sounds.PlaySound(DataSound::ButtonClick);
    Dismiss();
}

void DeathView::ExitGameLikeLoser()
{
    if (!m_isPopupShown)
        return;
    // Leaving is announced before the exit is requested, so the view knows the quicker pace before
    // any handler acts.
    m_isLeaving = true;
    emit changed();
    emit exitRequested();
}
