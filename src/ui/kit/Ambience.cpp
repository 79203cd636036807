/*
 * Advances time and liveliness on a repeating tick while input keeps coming. Stir notes the moment
 * of the input and starts the tick only if none is running; Move ends itself once liveliness has
 * fallen to 0.
 */
#include "ui/kit/Ambience.h"

#include <QEvent>
#include <QWindow>

Ambience::Ambience(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
    Stir();
}

void Ambience::Watch(QWindow& window)
{
    window.installEventFilter(this);
}

void Ambience::Stir()
{
    m_lastStir = m_clock.Elapsed();
    if (m_ticking.IsBusy())
        return;
    if (std::exchange(m_isStill, false))
        emit stillChanged();
    m_ticking.Start(Move());
}

Task<> Ambience::Move()
{
    // 100 ms of 1 s is 0.1 a step, so fading out or coming back takes about ten steps.
    const double change = std::chrono::duration<double>(kStep) / kSettling;
    do {
        co_await m_clock.Wait(kStep);
        const bool isIdle = m_clock.Elapsed() - m_lastStir >= kStillAfter;
        m_liveliness = isIdle ? std::max(0.0, m_liveliness - change) : std::min(1.0, m_liveliness + change);
        ++m_steps;
        emit timeChanged();
    } while (m_liveliness > 0);
    m_isStill = true;
    emit stillChanged();
}

bool Ambience::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        Stir();
        break;
    default:
        break;
    }
    // The event is only observed; true would keep it from the window.
    return false;
}
