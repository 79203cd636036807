#pragma once

#include "wire/records/LiveGames.h"

#include <QMap>
#include <QObject>

class Message;

namespace Standin {

class Games;
class Peer;
class Server;

/// The running games as the menu sees them: their list, its change notices, and the way in for spectators and referees.
class LiveGames : public QObject
{
public:
    explicit LiveGames(Server& server);

    /// From now on there is always something to watch: bots play each scenario of the catalogue, ranked and friendly.
    void KeepBotGamesRunning();

private:
    void GetLiveGames(Peer& peer, const Message& request);
    void SpectatorJoinLive(Peer& peer, const Message& request);
    void RefereeJoinGame(Peer& peer, const Message& request);

    void KeepRunning(Enums::GameScenarioEnum scenario, Enums::LobbyType type);
    void AnnounceChanges();
    void Broadcast(const QString& change, const Classes::LiveGamesData& game);

    Server& m_server;
    Games& m_games;
    /// The games whose start has been announced, by id.
    QMap<QString, Classes::LiveGamesData> m_announced;
};

} // namespace Standin
