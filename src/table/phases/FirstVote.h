#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"

class TableContext;

/// The table goes to the first vote.
void CallFirstVote(TableContext& table);

/// The vote that sends a player to the defence, and the day cards that decide it without a vote.
class FirstVote
{
public:
    explicit FirstVote(TableContext& table);

private:
    Task<> VotingFor(Payload::VoteFor vote, CancelToken token);
    void AnnouncementPlayerVoted(const Payload::Player& voted);
    Task<> CountingFirstVote(Payload::FirstVoteCount counted);
    void AnnouncementDayCard(const Payload::DayCard& played);

    TableContext& m_table;
};
