#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"
#include "wire/records/Table.h"

class TableContext;

/// A seated player who was voted out draws a last-move card.
using LastCardDraw = Payload::LastCardDraw;

/// Everybody sits and closes his eyes for the half-day sleep.
Task<> CloseEyesForHalfDay(TableContext& table, CancelToken token = {});
/// The half-day sleep ends, and its votes are to be counted.
Task<> EndHalfDay(TableContext& table, CancelToken token = {});

/// The vote that sends a defender out of the game: by day, or with closed eyes in the half-day sleep.
class ExitVote
{
public:
    /// Runs a draw from its board line to its end step, as the rest of the count's turn.
    using DrawLastCard = std::function<Task<>(LastCardDraw, CancelToken)>;

    ExitVote(TableContext& table, DrawLastCard drawLastCard);

private:
    Task<> SecondVotingInDay(Payload::VoteFor vote, CancelToken token);
    Task<> CountingSecondVoteInDay(Payload::ExitVoteCount count, CancelToken token);

    Task<> SecondVotingInNight(Payload::NightVote vote, CancelToken token);
    Task<> CountingSecondVoteInNight(Payload::NightVoteCounts reading, CancelToken token);

    TableContext& m_table;
    const DrawLastCard m_drawLastCard;
};
