#pragma once

#include "standin/game/Turn.h"

namespace Standin {

/// The votes against each defender of a half-day sleep.
using Tally = QList<std::pair<Player*, int>>;

/// One vote on one player.
struct Ballot
{
    QString action;
    Player* target = nullptr;
    Players voters;
    /// How long the clients take to name the candidate, which the turn's time covers. Its board types his number in
    /// over two seconds, after the call of an exit vote by day.
    Clock::Duration naming = kNamingTime;
    bool showsHands = true;

    static constexpr Clock::Duration kNamingTime = std::chrono::seconds(2);
};

/// The length of a vote's turn: the naming, and then the whole of `length` to vote in.
Clock::Duration VoteTurnTime(const Game& game, const Ballot& ballot, Clock::Duration length);
/// Takes the votes of the turn, and has the bots that distrust the target vote. Gives those who voted.
Task<Players> Collect(Game& game, Turn& turn, Ballot ballot);
/// Whether so many votes carry a vote.
bool IsMajority(const Game& game, qsizetype votes);

/// The first vote, on every living player, after `opening`. Gives those who must defend themselves.
Task<Players> VoteOnEverybody(Game& game, Event opening = Event(QStringLiteral("GoingFirstVoting")));

/// The exit vote on a lone defender. Gives the last-move card that he drew; empty when he stays, or left without one.
Task<QString> VoteByDay(Game& game, Player& defender);

/// The exit vote on several defenders, with eyes closed. The table sleeps on until WakeFromHalfDay().
Task<Tally> VoteAsleep(Game& game, Players defenders);
Task<> WakeFromHalfDay(Game& game);
/// Reads the votes out, and settles a tie by lot. Gives who must leave; null when nobody voted.
Task<Player*> CountVotes(Game& game, Tally tally);

} // namespace Standin
