/*
 * Runs a popup's opens and closes by its state, holding at most one close that comes during an
 * opening until `opened` fires. A later close replaces the held one, with its own duration.
 */
#include "ui/layers/PopupManager.h"

#include "core/Literals.h"

PopupManager::PopupManager(LayerStack& layers, QUrl view, QObject* parent)
    : Layer(layers, std::move(view), parent)
{
    connect(this, &Layer::opened, this, [this] {
        // Emptied before the call, so that one request cannot run again after a later opening.
        if (const Action close = std::exchange(m_queuedClose, {}))
            close();
    });
}

void PopupManager::Open(bool silence)
{
    m_queuedClose = {};
    if (CurrentState() == State::Closed || CurrentState() == State::Open)
        BeginOpen(silence);
}

void PopupManager::Close(bool silence)
{
    CloseWithin(silence, Fades() ? 500ms : 300ms);
}

void PopupManager::CloseChatRoom(bool silence)
{
    CloseWithin(silence, silence ? 500ms : 200ms);
}

void PopupManager::CloseWithin(bool silence, std::chrono::milliseconds duration)
{
    if (CurrentState() == State::Opening)
        m_queuedClose = [this, silence, duration] { CloseWithin(silence, duration); };
    else if (CurrentState() == State::Open)
        BeginClose(silence, duration);
}
