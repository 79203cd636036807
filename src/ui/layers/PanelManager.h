#pragma once

#include "ui/layers/Layer.h"

/// A full-screen page. Derive a screen's model from it; the view's root is `Panel { manager: model }`.
class PanelManager : public Layer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    /// The last close lets the backdrop grow away rather than step back.
    Q_PROPERTY(bool backdropGrows READ BackdropGrows NOTIFY stateChanged)

public:
    explicit PanelManager(LayerStack& layers, QUrl view = {}, QObject* parent = nullptr);

    /// Opens in 0.5 s; an open panel only comes to the top.
    void Open(bool silence = false);
    /// Closes in 0.3 s, starting at once even while the panel is opening.
    void CloseFullScreen(bool silence = false);
    /// The same, with the backdrop growing away as the contents shrink.
    void CloseFullScreenWithOutScale(bool silence = false);

    /// Fades the page in or out over 0.5 s, with nothing growing or shrinking. Fading out takes it off the
    /// stack as a close does, but is no close: nothing that waits for a page's close runs.
    void FadeIn(bool silence = false);
    void FadeOut(bool silence = false);

    bool BackdropGrows() const { return m_backdropGrows; }

protected:
    /// For a page that the player leaves with the backdrop growing away.
    void DismissGrowing() { m_dismissGrows = true; }
    void Dismiss(bool silence) override { Close(silence, m_dismissGrows); }

private:
    void Close(bool silence, bool backdropGrows);

    bool m_backdropGrows = false;
    bool m_dismissGrows = false;
};
