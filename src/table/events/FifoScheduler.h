#pragma once

#include "core/Scope.h"
#include "table/events/Scheduler.h"

#include <deque>

/// One event at a time, in arrival order: each handler runs to its end before the next one starts, so a wait
/// inside it holds the queue. A Turn handler is the exception: it becomes the running flow and lets the next
/// event in at once, and so does the turn that a BesideThenTurn handler gives back when it ends. A newer running
/// flow abandons the older one, which is cancelled and winds down on its own, running its end steps, while the
/// newer one starts.
class FifoScheduler final : public Scheduler
{
public:
    ~FifoScheduler() override;

    void Submit(Job job) override;
    bool IsTurnRunning() const override { return m_runningFlows > 0; }
    void Clear() override;
    void AbandonTurn() override;

private:
    void Next();
    /// Starts at once; the flow it abandons winds down on its own.
    void StartTurn(TurnFlow flow);
    Task<> RunCase(Job job);
    Task<> RunFlow(TurnFlow flow, CancelToken token);

    std::deque<Job> m_waiting;
    CancelSource m_running;
    int m_runningFlows = 0;
    bool m_isBusy = false;
    Scope m_cases;
    Scope m_flows;
};
