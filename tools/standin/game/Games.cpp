#include "standin/game/Games.h"

namespace Standin {

Games::Games(Server& server)
    : m_server(server)
{
}

Games::~Games() = default;

int Games::SeatCount(Enums::GameScenarioEnum scenario)
{
    return scenario == Enums::GameScenarioEnum::Classic ? 12 : 0;
}

QString Games::Start(const GameOrder&)
{
    return {};
}

QString Games::StartBotsOnly(Enums::GameScenarioEnum, Enums::LobbyType)
{
    return {};
}

QList<Classes::LiveGamesData> Games::Running() const
{
    return {};
}

bool Games::IsAtTable(const QString&) const
{
    return false;
}

bool Games::AddSpectator(const QString&, Peer&)
{
    return false;
}

bool Games::AddReferee(const QString&, Peer&, bool)
{
    return false;
}

} // namespace Standin
