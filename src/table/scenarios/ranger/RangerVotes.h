#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/scenarios/ranger/Payloads.h"

class DeathReportPanel;
class TableContext;

/// Ranger's votes beyond the first: the exit vote with its outcome, the criminal record, and the status query
/// with the death report that it reads out.
class RangerVotes
{
public:
    explicit RangerVotes(TableContext& table);

private:
    void GoingVoting(const Ranger::GoingVoting& going);
    Task<> SecondVotingFor(Ranger::SecondVote vote, CancelToken token);
    Task<> CountingSecondVote(Ranger::SecondVoteCount count);
    void SecondVoteDone(const Ranger::SecondVoteDone& done);
    void CriminalRecord(const Ranger::CriminalRecord& record);
    void CriminalDead(const Ranger::CriminalDead& dead);

    Task<> QueryVotingTurn(Ranger::QueryVote query, CancelToken token);
    Task<> CountingQueryVote(Ranger::QueryCount count);
    Task<> AnnounceStatusQuery(Ranger::StatusQuery query);

    /// Timer, buttons and the day's badges go, as a vote ends.
    void ClearVote();

    TableContext& m_table;
    DeathReportPanel& m_report;
};
