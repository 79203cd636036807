/*
 * Builds the table for the chosen scenario, passes the server's messages for it on to the table's
 * events, and takes it down in order.
 */
#include "table/GameMapsCtr.h"

#include "session/Router.h"
#include "table/scenarios/ModeController.h"

GameMapsCtr::GameMapsCtr(Services& services, Enums::GameScenarioEnum scenario, bool isReferee, bool isSpectator)
    : GameMapsCtr(services, ChooseTable(scenario, services.settings, isReferee, isSpectator), isReferee, isSpectator)
{
}

GameMapsCtr::GameMapsCtr(Services& services, TableKind kind, bool isReferee, bool isSpectator)
    : Screen(ViewAt(u"table/TableView.qml"))
    , m_table(services, std::move(kind.profile))
{
    m_table.game.isReferee = isReferee;
    m_table.game.isSpectator = isSpectator;
    m_controller = kind.compose(m_table);
    services.router.On("GameMapsCtr", *this, [this](const Message& message) { CallBackMessages(message); });
}

GameMapsCtr::~GameMapsCtr()
{
    Retire();
    // Called here because m_controller still exists; the table's own destructor would drop its
    // flows only after the controller is gone.
    m_table.Shutdown();
}

void GameMapsCtr::CallBackMessages(const Message& message)
{
    m_table.events.Handle(TableEvent(message));
}
