/*
 * Keeps the open layers in order of opening, the last on top, and apart from them those that are
 * drawn. Layers report their state changes through Update, which maintains both lists and the
 * covered flag. Back goes to the top layer, and CloseAllPanels works down from it.
 */
#include "ui/layers/LayerStack.h"

#include "core/Clock.h"
#include "core/Literals.h"
#include "ui/layers/PanelManager.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {
Q_LOGGING_CATEGORY(lcLayers, "vuskhold.ui.layers")
}

LayerStack::LayerStack(Clock& clock, DataSound& sound, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_sound(sound)
{
}

void LayerStack::Back()
{
    if (!m_backEnabled)
        return;
    // Answered even while the back key is locked.
    if (m_open.isEmpty()) {
        emit backOnEmptyStack();
        return;
    }
    if (m_lockBackPress)
        return;

    // Timed from the press, so that a layer which refuses to close cannot keep the lock.
    Layer* top = m_open.last();
    // A press that the top layer does not take sets no lock and is not passed to the layer
    // beneath.
    if (!top->TakesBackPress())
        return;
    m_lockBackPress = true;
    m_clock.After(m_scope, top->nextBackPressDelay + 500ms, [this] { m_lockBackPress = false; });
    top->OnBackPress();
}

Task<> LayerStack::CloseAllPanels(const Layer* except, int minLayer)
{
    if (m_open.size() <= minLayer)
        co_return;

    bool closedAny = false;
    // A copy with guarded pointers, because closing a layer can change m_open, and layers may be
    // deleted on the way.
    const QList<QPointer<Layer>> topFirst(m_open.rbegin(), m_open.rend());
    for (const QPointer<Layer>& layer : topFirst) {
        if (!layer || layer.data() == except || layer->SurvivesCloseAll())
            continue;
        try {
            layer->AutoClose();
        } catch (const std::exception& error) {
            qCWarning(lcLayers) << "A layer failed to close:" << error.what();
        }
        closedAny = true;
    }
    if (closedAny)
        co_await m_clock.Wait(500ms);
}

void LayerStack::Update(Layer& layer)
{
    switch (layer.CurrentState()) {
    case Layer::State::Opening:
        // A layer opened again moves to the top instead of being listed twice.
        m_open.removeOne(&layer);
        m_open.append(&layer);
        if (!layer.View().isEmpty())
            m_drawn.Place(&layer, DrawingRow(layer));
        break;
    case Layer::State::Closing:
        // Off the back stack at once, but drawn until it is Closed.
        m_open.removeOne(&layer);
        break;
    case Layer::State::Closed:
        m_drawn.Remove(&layer);
        break;
    case Layer::State::Open:
        break;
    }
    UpdateCovered();
}

int LayerStack::DrawingRow(const Layer& layer) const
{
    // Above every other of its rank and below, beneath every one above it.
    int row = 0;
    // With Screen, Screen and Alert drawn, a Tutorial gets row 2.
    for (const Screen* screen : m_drawn.Screens()) {
        const auto* drawn = static_cast<const Layer*>(screen);
        if (drawn != &layer && drawn->DrawingRank() <= layer.DrawingRank())
            ++row;
    }
    return row;
}

void LayerStack::Forget(Layer& layer)
{
    m_open.removeOne(&layer);
    UpdateCovered();
}

void LayerStack::UpdateCovered()
{
    const bool covered = std::ranges::any_of(m_open, [](Layer* layer) {
        // A panel still opening or already closing does not cover, nor does one without its own
        // view.
        return qobject_cast<PanelManager*>(layer) && !layer->View().isEmpty() &&
               layer->CurrentState() == Layer::State::Open;
    });
    if (std::exchange(m_covered, covered) != covered)
        emit coveredChanged();
}
