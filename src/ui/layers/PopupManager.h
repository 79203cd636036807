#pragma once

#include "ui/layers/Layer.h"

/// A dialog over a dim, or a side drawer. Derive a screen's model from it, or keep one as a member;
/// the view's root is `Popup { manager: model }` or `Drawer { manager: model }`.
class PopupManager : public Layer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    explicit PopupManager(LayerStack& layers, QUrl view = {}, QObject* parent = nullptr);

    /// Opens in 0.5 s. Ignored while the popup is opening or closing, except that it takes back a queued close.
    void Open(bool silence = false);
    /// Closes in 0.3 s, or 0.5 s for one that fades. While the popup is opening, the close waits for the end of that:
    /// an answer that comes quickly must not leave it up.
    void Close(bool silence = false);
    /// A player's close is ignored while the popup opens.
    bool TakesBackPress() const override { return CurrentState() != State::Opening; }

    void OpenChatRoom() { Open(false); }
    /// The drawer's close: 0.2 s, or a gentler 0.5 s when silent.
    void CloseChatRoom(bool silence = false);

protected:
    void Dismiss(bool silence) override { Close(silence); }
    /// For a popup that comes and goes by a 0.5 s fade alone; set before it first opens.
    void FadeAlone() { SetFades(true); }

private:
    void CloseWithin(bool silence, std::chrono::milliseconds duration);

    Action m_queuedClose;
};
