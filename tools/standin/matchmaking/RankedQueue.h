#pragma once

#include "core/Scope.h"
#include "wire/records/Scenarios.h"

#include <QSet>

#include <chrono>
#include <list>

class Message;

namespace Standin {

class Peer;
class Server;

/// The ranked queue. Players who ask for one scenario within a few seconds of each other share a match; bots make
/// up the rest. A match whose players all pass the ready check goes on to RankedRooms.
class RankedQueue : public QObject
{
public:
    /// Long enough to come back from another window.
    static constexpr std::chrono::seconds kReadyTime{30};
    /// For missing a ready check.
    static constexpr std::chrono::seconds kPenalty{20};

    explicit RankedQueue(Server& server);

    bool Holds(const QString& tag);

private:
    struct Match
    {
        Classes::ScenariosData scenario;
        int seats = 0;
        QStringList players;
        /// Those who have been found, or during the ready check those who have confirmed.
        int bots = 0;
        /// Names the ready check; empty before it.
        QString checkId;
        QSet<QString> confirmed;
        Scope flow;
    };

    void JoinQueue(Peer& peer, const Message& request);
    void SetReady(Peer& peer, const Message& request);
    bool RefuseForPenalty(Peer& peer);
    void Enqueue(const QString& tag, const Classes::ScenariosData& scenario);
    void Withdraw(const QString& tag);

    Task<> Gather(Match& match);
    Task<> CheckReadiness(Match& match);
    void ReportNeeded(const Match& match);
    /// Opens the room, and so ends the match, once everyone has confirmed. True when it did.
    bool ReportReady(Match& match);
    /// Ends the match, and queues the players that it still has again.
    void Regather(Match& match);
    Match* MatchOf(const QString& tag);
    void Drop(const Match& match);

    Server& m_server;
    std::list<Match> m_matches;
    /// By tag, as values of Clock::Elapsed().
    QHash<QString, std::chrono::milliseconds> m_penaltyEnds;
};

} // namespace Standin
