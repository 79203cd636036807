/*
 * Opens the exit question when back finds the layer stack empty, and quits through Platform once
 * it is confirmed.
 */
#include "menu/home/ExitPopup.h"

#include "platform/Platform.h"
#include "ui/layers/LayerStack.h"

ExitPopup::ExitPopup(LayerStack& layers, Platform& platform, QObject* parent)
    : PopupManager(layers, ViewAt(u"menu/home/ExitPopupView.qml"), parent)
    , m_platform(platform)
{
    connect(&layers, &LayerStack::backOnEmptyStack, this, [this] { Open(); });
}

void ExitPopup::ExitGame()
{
    m_platform.Quit();
}
