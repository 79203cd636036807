#pragma once

#include "ui/layers/Layer.h"

/// A full-screen page. Derive a screen's model from it; the view's root is `Panel { manager: model }`.
class PanelManager : public Layer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    explicit PanelManager(LayerStack& layers, QUrl view = {}, QObject* parent = nullptr);

    /// Opens in 0.5 s; an open panel only comes to the top.
    void Open(bool silence = false);
    /// Closes in 0.3 s, starting at once even while the panel is opening.
    void CloseFullScreen(bool silence = false);

protected:
    void Dismiss(bool silence) override { CloseFullScreen(silence); }
};
