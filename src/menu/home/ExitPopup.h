/*
 * Declares the popup that opens itself on a back press with no layer open, and quits through
 * Platform.
 */
#pragma once

#include "ui/layers/PopupManager.h"

class Platform;

/// Asks before the game is left.
class ExitPopup : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")

public:
    ExitPopup(LayerStack& layers, Platform& platform, QObject* parent);

    Q_INVOKABLE void ExitGame();

private:
    Platform& m_platform;
};
