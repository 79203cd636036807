#include "menu/room/LobbyMinimizer.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "menu/room/RankedMatchRoomController.h"
#include "menu/shell/UIController.h"
#include "ui/layers/LayerStack.h"

LobbyMinimizer::LobbyMinimizer(UIController& hub, RankedMatchRoomController& room)
    : Screen(ViewAt(u"menu/room/LobbyMinimizerView.qml"), &room)
    , m_services(hub.services)
    , m_room(&room)
{
    hub.Docked()->Add(this);
}

void LobbyMinimizer::ChangeLobbyView()
{
    if (m_switching.IsBusy() || !m_room->IsPanelActive() || (!m_minimized && m_room->IsLocked()))
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (m_minimized) {
        ShowRoom();
    } else {
        // The room fades away and the bar comes up a quarter of a second later, in the view.
        m_room->FadeOut(true);
        SetMinimized(true);
        m_switching.Start(m_services.clock.Wait(750ms));
    }
}

void LobbyMinimizer::ShowRoom()
{
    if (!std::exchange(m_minimized, false)) {
        if (!m_room->IsOpen())
            m_room->Open(true);
        m_switching.Restart(m_services.layers.CloseAllPanels(m_room, 1));
        return;
    }
    emit changed();
    m_room->FadeIn(true);
    m_switching.Restart(Restore());
}

Task<> LobbyMinimizer::Restore()
{
    // What the player opened meanwhile goes once the room has come back over it.
    co_await m_services.clock.Wait(500ms);
    co_await m_services.layers.CloseAllPanels(m_room, 1);
}

void LobbyMinimizer::HideRoom()
{
    m_switching.Clear();
    SetMinimized(false);
    m_room->CloseFullScreenWithOutScale(true);
}

void LobbyMinimizer::SetMinimized(bool minimized)
{
    m_minimized = minimized;
    emit changed();
}
