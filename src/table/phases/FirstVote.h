#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class TableContext;
class TableEvent;

/// The vote that sends a player to the defence, and the day cards that decide it without a vote.
class FirstVote
{
public:
    explicit FirstVote(TableContext& table);

private:
    void GoingFirstVoting();
    Task<> VotingFor(TableEvent event, CancelToken token);
    void AnnouncementPlayerVoted(const TableEvent& event);
    Task<> CountingFirstVote(TableEvent event);
    void AnnouncementDayCard(const TableEvent& event);

    TableContext& m_table;
};
