#include "table/GameMapsCtr.h"

#include "session/Router.h"
#include "table/scenarios/ModeController.h"

GameMapsCtr::GameMapsCtr(Services& services)
    : Screen(ViewAt(u"table/TableView.qml"))
    , m_table(services)
{
    services.router.On("GameMapsCtr", *this, [this](const Message& message) { CallBackMessages(message); });
}

GameMapsCtr::~GameMapsCtr()
{
    Retire();
    m_table.Shutdown();
}

void GameMapsCtr::SetupScenarioScript(Enums::GameScenarioEnum scenario, bool isReferee, bool isSpectator)
{
    Q_ASSERT(!m_controller);
    m_table.game.isReferee = isReferee;
    m_table.game.isSpectator = isSpectator;
    m_controller = CreateModeController(scenario, m_table);
}

void GameMapsCtr::CallBackMessages(const Message& message)
{
    if (m_controller)
        m_table.events.Handle(TableEvent(message));
}
