#pragma once

#include "core/Cancel.h"
#include "core/Scope.h"
#include "ui/Screen.h"

#include <chrono>
#include <functional>

class LayerStack;

/// A screen that opens over the scene and has a place on the layer stack: see PanelManager and PopupManager.
/// With a view it is drawn by `Overlays` while shown, in opening order, in any scene. Without one, its owner's
/// view draws it: `Popup { manager: model.rules }`.
class Layer : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool open READ IsOpen NOTIFY stateChanged)
    Q_PROPERTY(bool shown READ IsShown NOTIFY stateChanged)
    Q_PROPERTY(int transitionMs READ TransitionMs NOTIFY stateChanged)
    /// Whether the back key, the close button and the dim are heeded now.
    Q_PROPERTY(bool dismissable READ TakesBackPress NOTIFY stateChanged)
    /// Shows with no opening motion.
    Q_PROPERTY(bool opensAtOnce READ OpensAtOnce CONSTANT)
    /// Comes and goes by a fade alone, with nothing growing or shrinking.
    Q_PROPERTY(bool fades READ Fades NOTIFY fadesChanged)

public:
    enum class State { Closed, Opening, Open, Closing };
    /// Where a layer is drawn among the others, whatever the order of opening. Toasts and the error dialogs lie
    /// above them all.
    enum class Rank { Screen, Tutorial, Alert };
    using Action = std::function<void()>;

    ~Layer() override;

    State CurrentState() const { return m_state; }
    /// Opening or open.
    bool IsOpen() const { return m_state == State::Opening || m_state == State::Open; }
    /// On screen, which includes the closing animation.
    bool IsShown() const { return m_state != State::Closed; }
    int TransitionMs() const { return int(m_transition.count()); }
    bool OpensAtOnce() const { return m_opensAtOnce; }
    bool Fades() const { return m_fades; }

    /// The flows of this showing of the screen: loads, tile entries, waits on dialogs. When it begins to close,
    /// the waits given ShownToken() are cancelled and run to their ends, then whatever still runs is dropped.
    /// Router rows belong to the model itself instead, so that an answer reaches a hidden screen too.
    Scope& WhileShown() { return m_whileShown; }
    CancelToken ShownToken() const { return m_shownCancel.Token(); }

    /// The back key, the close button and a tap on the dim. Closes unless overridden.
    Q_INVOKABLE virtual void OnBackPress();
    virtual bool TakesBackPress() const { return true; }
    /// The screen's part in "close everything". Closes silently unless overridden.
    virtual void AutoClose();
    virtual bool SurvivesCloseAll() const { return false; }

    /// Run once, when the next opening has ended.
    Action OpenAction;
    /// Run once, when the next close has ended.
    Action CloseAction;
    Rank DrawingRank() const { return m_rank; }
    /// Takes effect at the next opening.
    void SetDrawingRank(Rank rank) { m_rank = rank; }

    /// Added to the time for which the back key rests after it reached this layer.
    std::chrono::milliseconds nextBackPressDelay{0};

signals:
    void stateChanged();
    void fadesChanged();
    void opened();
    void closed();

protected:
    Layer(LayerStack& layers, QUrl view, QObject* parent);

    virtual void Dismiss(bool silence) = 0;
    /// For a screen that shows directly, with no opening motion; set before its view is made.
    void OpenAtOnce() { m_opensAtOnce = true; }
    // Ahead of the state, so that the view knows how to move before it moves.
    void SetFades(bool fades);
    void BeginOpen(bool silence);
    void BeginOpen(bool silence, std::chrono::milliseconds duration);
    void BeginClose(bool silence, std::chrono::milliseconds duration);
    LayerStack& Layers() const { return m_layers; }

private:
    void Transition(State during, std::chrono::milliseconds duration);
    void Settle();

    LayerStack& m_layers;
    State m_state = State::Closed;
    Rank m_rank = Rank::Screen;
    bool m_opensAtOnce = false;
    bool m_fades = false;
    std::chrono::milliseconds m_transition{0};
    CancelSource m_shownCancel;
    Scope m_timer;
    Scope m_whileShown;
};
