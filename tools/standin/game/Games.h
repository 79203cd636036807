#pragma once

#include "standin/game/GameOrder.h"
#include "wire/records/LiveGames.h"

#include <QObject>

namespace Standin {

class Peer;
class Server;

/// The running games. Queues and lobbies hand their players over here; the table's requests are answered here.
class Games : public QObject
{
    Q_OBJECT

public:
    explicit Games(Server& server);
    ~Games() override;

    /// How many play the scenario; 0 for one that cannot be played here.
    static int SeatCount(Enums::GameScenarioEnum scenario);

    /// Seats the players and tells those connected to load the table ("StartLoadingRankedGame" or
    /// "StartLoadingGameScene"). Gives the game's id. Charging the entry price is the caller's business.
    QString Start(const GameOrder& order);
    /// A game among bots, which begins at once: something to watch.
    QString StartBotsOnly(Enums::GameScenarioEnum scenario, Enums::LobbyType type = Enums::LobbyType::Ranked);

    /// Oldest first.
    QList<Classes::LiveGamesData> Running() const;
    /// Whether the account plays, watches or referees a game.
    bool IsAtTable(const QString& tag) const;

    /// Each tells the peer to load the table. False, with nothing sent, when no such game runs.
    bool AddSpectator(const QString& gameId, Peer& peer);
    bool AddReferee(const QString& gameId, Peer& peer, bool isGhost = false);

signals:
    /// What Running() gives has changed.
    void changed();
    void finished(const QString& gameId);

private:
    Server& m_server;
};

} // namespace Standin
