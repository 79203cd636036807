/*
 * Drives a layer through opening, open, closing and closed. BeginOpen and BeginClose enter a phase
 * through Transition, whose timer ends in Settle; both tell the LayerStack of the new state before
 * emitting stateChanged.
 */
#include "ui/layers/Layer.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "ui/layers/LayerStack.h"

#include <QPointer>

#include <utility>

Layer::Layer(LayerStack& layers, QUrl view, QObject* parent)
    : Screen(std::move(view), parent)
    , m_layers(layers)
{
    // A flow of this showing may still use the derived screen's members: drop it while they live.
    connect(this, &Screen::retired, &m_whileShown, [this] {
        m_whileShown.Clear();
        m_timer.Clear();
    });
}

Layer::~Layer()
{
    Retire();
    // The stack holds plain pointers, so the layer must be taken out before it is gone.
    m_layers.Forget(*this);
}

void Layer::OnBackPress()
{
    Dismiss(false);
}

void Layer::AutoClose()
{
    Dismiss(true);
}

void Layer::BeginOpen(bool silence)
{
    BeginOpen(silence, m_opensAtOnce ? 0ms : 500ms);
}

void Layer::BeginOpen(bool silence, std::chrono::milliseconds duration)
{
    if (!silence)
        m_layers.Sound().PlaySound(DataSound::ButtonClick);
    Transition(State::Opening, duration);
}

void Layer::BeginClose(bool silence, std::chrono::milliseconds duration)
{
    if (!silence)
        m_layers.Sound().PlaySound(DataSound::ButtonClose);
    Transition(State::Closing, duration);
}

void Layer::SetFades(bool fades)
{
    if (std::exchange(m_fades, fades) != fades)
        emit fadesChanged();
}

void Layer::Transition(State during, std::chrono::milliseconds duration)
{
    // A repeated close while already closing leaves these alone.
    if (during == State::Closing && IsOpen()) {
        m_shownCancel.Renew();
        m_whileShown.Clear();
    }
    m_state = during;
    m_transition = duration;
    // Drops the end of an interrupted phase, or a close begun mid-opening would be settled early
    // by the opening's timer.
    m_timer.Clear();
    m_layers.Time().After(m_timer, duration, [this] { Settle(); });
    m_layers.Update(*this);
    emit stateChanged();
}

void Layer::Settle()
{
    const bool opening = m_state == State::Opening;
    m_state = opening ? State::Open : State::Closed;
    // Emptied before it runs, so that one which the action sets for next time survives.
    const Action action = std::exchange(opening ? OpenAction : CloseAction, {});
    // The action or a listener may delete the layer.
    const QPointer alive(this);
    m_layers.Update(*this);
    emit stateChanged();

    if (action)
        action();
    if (alive && opening)
        emit opened();
    else if (alive)
        emit closed();
}
