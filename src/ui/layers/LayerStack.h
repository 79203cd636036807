#pragma once

#include "core/Scope.h"
#include "core/Task.h"
#include "ui/layers/ScreenList.h"

class Clock;
class DataSound;
class Layer;

/// The open panels and popups of a client, the last one on top, and the back key that acts on them.
class LayerStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(ScreenList* drawn READ Drawn CONSTANT)
    Q_PROPERTY(ScreenList* floating READ Floating CONSTANT)
    Q_PROPERTY(bool covered READ IsCovered NOTIFY coveredChanged)

public:
    LayerStack(Clock& clock, DataSound& sound, QObject* parent = nullptr);

    const QList<Layer*>& OpenLayers() const { return m_open; }

    /// Hands the back key to the top layer, after which it rests for 0.5 s and that layer's own delay.
    void Back();
    void SetBackEnabled(bool enabled) { m_backEnabled = enabled; }

    /// With more than `minLayer` layers open, closes all but `except` and the error popup, and takes 0.5 s.
    Task<> CloseAllPanels(const Layer* except = nullptr, int minLayer = 0);

    /// The layers that `Overlays` draws, bottom first.
    ScreenList* Drawn() { return &m_drawn; }
    /// Screens drawn above every layer without being one, such as flying rewards: `Floating()->Add(screen)`.
    ScreenList* Floating() { return &m_floating; }
    /// Whether a fully open panel hides the scene, which then need not be drawn.
    bool IsCovered() const { return m_covered; }

    Clock& Time() const { return m_clock; }
    DataSound& Sound() const { return m_sound; }

signals:
    void backOnEmptyStack();
    /// A full-screen panel has begun to close and has left the stack.
    void panelClosed();
    void coveredChanged();

private:
    friend class Layer;
    void Update(Layer& layer);
    void Forget(Layer& layer);
    int DrawingRow(const Layer& layer) const;
    void UpdateCovered();

    Clock& m_clock;
    DataSound& m_sound;
    QList<Layer*> m_open;
    ScreenList m_drawn;
    ScreenList m_floating;
    bool m_backEnabled = true;
    bool m_lockBackPress = false;
    bool m_covered = false;
    Scope m_scope;
};
