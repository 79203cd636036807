#pragma once

#include "standin/game/GameOrder.h"
#include "wire/records/LiveGames.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class Message;

namespace Standin {

class Game;
class Peer;
class Server;
struct Scenario;

/// The running games. Queues and lobbies hand their players over here; the table's requests are answered here.
class Games : public QObject
{
    Q_OBJECT

public:
    explicit Games(Server& server);
    ~Games() override;

    /// The first connected player of each game gets this role, if the scenario has it.
    QString humanRole;
    /// While set, games take their chances from this seed, whatever else the server has drawn.
    std::optional<quint32> seed;
    /// See Game::pace.
    double pace = 1;
    /// Classic games speak to their players as the earlier all-in-one table does.
    bool speaksLegacyTable = false;

    /// Null for a scenario that cannot be played here.
    static const Scenario* FindScenario(Enums::GameScenarioEnum id);
    /// How many play the scenario; 0 for one that cannot be played here.
    static int SeatCount(Enums::GameScenarioEnum scenario);
    /// The roles of all scenarios.
    static QStringList RoleNames();

    /// Seats the players and tells those connected to load the table ("StartLoadingRankedGame" or
    /// "StartLoadingGameScene"). Gives the game's id. Charging the entry price is the caller's business.
    QString Start(const GameOrder& order);
    /// A game among bots, which begins at once: something to watch.
    QString StartBotsOnly(Enums::GameScenarioEnum scenario, Enums::LobbyType type = Enums::LobbyType::Ranked);

    /// Null once the game has been decided.
    Game* Find(const QString& gameId) const;
    /// Oldest first.
    QList<Classes::LiveGamesData> Running() const;
    /// Whether the account plays, watches or referees a game.
    bool IsAtTable(const QString& tag) const;

    /// Each tells the peer to load the table. False, with nothing sent, when no such game runs.
    bool AddSpectator(const QString& gameId, Peer& peer);
    bool AddReferee(const QString& gameId, Peer& peer, bool isGhost = false);

    /// Sends a table event whose only item is under the peer's own key set. False when the peer is at no table.
    bool TellPersonally(Peer& peer, const QString& event, const QString& item) const;

signals:
    /// What Running() gives has changed.
    void changed();
    void finished(const QString& gameId);

private:
    Game* TableOf(const QString& tag) const;
    QString IdleBot(const QStringList& taken);
    void Receive(Peer& peer, const Message& request);
    /// An action on the all-in-one table's own method.
    void ReceiveLegacy(Peer& peer, const Message& request);
    void Remove(const QString& gameId);

    Server& m_server;
    int m_started = 0;
    QStringList m_bots;
    std::vector<std::unique_ptr<Game>> m_games;
};

} // namespace Standin
