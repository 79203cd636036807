/*
 * Shows the search page and lets the player give the search up. Leaving sends the cancellation,
 * puts the player back in the lobby without a game id and closes the page before cancelled is
 * emitted, which makes the finder bar leave too.
 */
#include "menu/matchmaking/WaitingMatchController.h"

#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"
#include "ui/layers/LayerStack.h"

WaitingMatchController::WaitingMatchController(Services& services, QObject* parent)
    : PanelManager(services.layers, ViewAt(u"menu/matchmaking/WaitingMatchView.qml"), parent)
    , m_services(services)
{
}

void WaitingMatchController::OpenPanel()
{
    Open(true);
    m_scope.Start(Layers().CloseAllPanels(this, 1));
}

void WaitingMatchController::ExitMatchFinder()
{
    if (!IsOpen())
        return;
    m_services.connection.Send("CancelMatchFinder");
    m_services.player.SetPlayerState(PlayerInfo::PlayerState::InLobby);
    m_services.player.SetGameId({});
    CloseFullScreen();
    emit cancelled();
}
