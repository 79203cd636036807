#pragma once

#include "core/Markup.h"
#include "table/hud/ButtonGroup.h"
#include "table/steps/Countdown.h"

#include <functional>
#include <optional>

class ClassicPlayerCtr;

/// One vote on one player.
struct VoteTurn
{
    /// What the vote button sends, with the target's tag.
    QString action = {};
    /// Empty for a vote on a question rather than a player: the button then sends nothing more.
    QString target = {};
    Classes::TurnTimeData time = {};
    /// False keeps the button from a player who would otherwise get it.
    bool mayVote = true;
    /// With eyes closed the server announces no hands, so the voter raises his own.
    bool isSecret = false;
    /// Times that the client fixes, in place of the server's deadline.
    std::optional<TimerBar> bar = {};
    /// Told at the tap, whenever the table's policy sends the vote.
    std::function<void()> onCast = {};
};

/// Offers the vote button to a living player other than the target, once, and counts down. When the vote goes
/// out after the tap is the table's pace.
Task<TurnEnd> RunVoteTurn(TableContext& table, VoteTurn turn, CancelToken token);

/// Calls the exit vote on a defender: the board, the call, and then his number, which is not awaited.
Task<> CallVoteFor(TableContext& table, const ClassicPlayerCtr& defender);

/// Shows a vote that the server announced: the voter's hand goes up for a while, and his seat keeps a mark until
/// the votes are counted, so that the count can be checked against the table.
void ShowVoteOf(ClassicPlayerCtr& voter);
/// Takes the marks of the last vote off the seats.
void ClearVoteMarks(TableContext& table);

/// Writes and speaks a number of votes, and then takes the marks of the voters away.
Task<> AnnounceVotes(TableContext& table, int count);
/// "3 رأی".
Markup VotesText(int count);
/// The announcer's clip of a number of votes.
QString VotesClip(int count);
