/*
 * Owns the overlays that lie above the scenes and joins them to one another. An error that shows
 * takes the busy overlay down; a reconnect from the popup or the panel closes the loading cover,
 * puts the busy overlay up and only then emits reconnectRequested. Back consults the same members
 * to decide whether the key may act and on what.
 */
#pragma once

#include "ui/Graphics.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/PanelSceneLoading.h"
#include "ui/feedback/ToastController.h"
#include "ui/feedback/WaitingController.h"
#include "ui/kit/Ambience.h"
#include "ui/layers/LayerStack.h"

/// All that lies over every scene, wired together. The model of the `Overlays` item.
class Shell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(LayerStack* layers READ Layers CONSTANT)
    Q_PROPERTY(ToastController* toasts READ Toasts CONSTANT)
    Q_PROPERTY(WaitingController* waiting READ Waiting CONSTANT)
    Q_PROPERTY(ErrorPopup* errorPopup READ Popup CONSTANT)
    Q_PROPERTY(ErrorPanel* errorPanel READ Page CONSTANT)
    Q_PROPERTY(PanelSceneLoading* loading READ Loading CONSTANT)
    Q_PROPERTY(Ambience* ambience READ GetAmbience CONSTANT)
    Q_PROPERTY(Graphics* graphics READ GetGraphics CONSTANT)

public:
    Shell(Clock& clock, Random& random, Assets& assets, DataSound& sound, Preferences& preferences,
          QObject* parent = nullptr);

    /// The back key.
    Q_INVOKABLE void Back();

    const Assets& assets;
    // Members are built in this order and destroyed in reverse. The error popup is given the
    // layers and the error panel the popup, so neither may move above what it is given.
    LayerStack layers;
    ToastController toasts;
    WaitingController waiting;
    ErrorPopup errorPopup;
    ErrorPanel errorPanel;
    PanelSceneLoading loading;
    Ambience ambience;
    Graphics graphics;

signals:
    /// A reconnect button was pressed; the busy overlay is already up and the loading cover closed.
    void reconnectRequested();

private:
    // These point into the Shell itself, so the addresses stay the same for its lifetime, as
    // CONSTANT promises to bindings.
    LayerStack* Layers() { return &layers; }
    ToastController* Toasts() { return &toasts; }
    WaitingController* Waiting() { return &waiting; }
    ErrorPopup* Popup() { return &errorPopup; }
    ErrorPanel* Page() { return &errorPanel; }
    PanelSceneLoading* Loading() { return &loading; }
    Ambience* GetAmbience() { return &ambience; }
    Graphics* GetGraphics() { return &graphics; }
};
