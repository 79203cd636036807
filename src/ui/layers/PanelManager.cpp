#include "ui/layers/PanelManager.h"

#include "core/Literals.h"
#include "ui/layers/LayerStack.h"

PanelManager::PanelManager(LayerStack& layers, QUrl view, QObject* parent)
    : Layer(layers, std::move(view), parent)
{
}

void PanelManager::Open(bool silence)
{
    // A close that is cut short must not clear the page at some later close.
    if (CurrentState() == State::Closing)
        CloseAction = {};
    BeginOpen(silence);
}

void PanelManager::CloseFullScreen(bool silence)
{
    if (!IsOpen())
        return;
    OpenAction = {};
    BeginClose(silence, 300ms);
    emit Layers().panelClosed();
}
