#pragma once

#include "core/Scope.h"
#include "table/events/Scheduler.h"

#include <deque>

/// One turn at a time: a newcomer cancels the running turn and starts when that has wound down.
/// Hand-overs queue in arrival order, and none is dropped.
class HandOverScheduler final : public Scheduler
{
public:
    ~HandOverScheduler() override;

    void Submit(Job job) override;
    bool IsTurnRunning() const override { return m_isTurnRunning; }
    void Clear() override;
    /// Hands over as a Turn row's handler would: the flow starts once the running turn has wound down.
    void StartTurn(std::function<Task<>(CancelToken)> flow) override;
    void AbandonTurn() override;

private:
    void HandOver();
    Task<> RunTurn(Task<> turn);
    static Task<> Keep(std::function<Task<>(CancelToken)> flow, CancelToken token);

    std::deque<Job> m_waiting;
    CancelSource m_turn;
    bool m_isTurnRunning = false;
    bool m_isHandingOver = false;
    Scope m_flows;
};
