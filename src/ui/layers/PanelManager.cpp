/*
 * Each way in or out first settles whether the page fades, then starts the base layer's open or
 * close. An open that cuts a close short drops CloseAction, and both ways of closing drop
 * OpenAction. FadeOut, unlike Close, emits no panelClosed.
 */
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
    SetFades(false);
    BeginOpen(silence);
}

void PanelManager::FadeIn(bool silence)
{
    if (CurrentState() == State::Closing)
        CloseAction = {};
    SetFades(true);
    BeginOpen(silence, 500ms);
}

void PanelManager::FadeOut(bool silence)
{
    if (!IsOpen())
        return;
    OpenAction = {};
    SetFades(true);
    BeginClose(silence, 500ms);
}

void PanelManager::CloseFullScreen(bool silence)
{
    Close(silence, false);
}

void PanelManager::CloseFullScreenWithOutScale(bool silence)
{
    Close(silence, true);
}

void PanelManager::Close(bool silence, bool backdropGrows)
{
    if (!IsOpen())
        return;
    // The property is announced by stateChanged and has no signal of its own, so it is set before
    // the close begins.
    m_backdropGrows = backdropGrows;
    OpenAction = {};
    SetFades(false);
    BeginClose(silence, 300ms);
    emit Layers().panelClosed();
}
