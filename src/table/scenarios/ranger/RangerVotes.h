#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class DeathReportPanel;
class TableContext;
class TableEvent;

/// Ranger's votes beyond the first: the exit vote with its outcome, the criminal record, and the status query
/// with the death report that it reads out.
class RangerVotes
{
public:
    explicit RangerVotes(TableContext& table);

private:
    void GoingVoting(const TableEvent& event);
    Task<> SecondVotingFor(TableEvent event, CancelToken token);
    Task<> CountingSecondVote(TableEvent event);
    void SecondVoteDone(const TableEvent& event);
    void CriminalRecord(const TableEvent& event);
    void CriminalDead(const TableEvent& event);

    Task<> QueryVotingTurn(TableEvent event, CancelToken token);
    void CountingQueryVote(const TableEvent& event);
    Task<> AnnounceStatusQuery(TableEvent event);

    /// Timer, buttons and the day's badges go, as a vote ends.
    void ClearVote();

    TableContext& m_table;
    DeathReportPanel& m_report;
};
