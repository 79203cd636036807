#pragma once

#include "core/Scope.h"
#include "table/events/Scheduler.h"

#include <deque>
#include <memory>

/// One turn at a time: a newcomer cancels the running turn and starts when that has wound down.
/// Hand-overs queue in arrival order, and none is dropped; a BesideThenTurn handler keeps its place among them
/// while it runs.
class HandOverScheduler final : public Scheduler
{
public:
    ~HandOverScheduler() override;

    void Submit(Job job) override;
    bool IsTurnRunning() const override { return m_isTurnRunning; }
    void Clear() override;
    void AbandonTurn() override;

private:
    /// The turn that a BesideThenTurn handler gives back, once it has.
    struct Lead
    {
        bool hasEnded = false;
        TurnFlow turn;
    };
    struct HandOver
    {
        Dispatch mode;
        TurnFlow run;
        std::function<void()> onInterrupt;
        std::shared_ptr<Lead> lead;
    };

    void HandOverNext();
    Task<> RunLead(std::function<Task<TurnFlow>()> handler, std::shared_ptr<Lead> lead);
    Task<> RunTurn(Task<> turn);
    static Task<> Keep(TurnFlow flow, CancelToken token);

    std::deque<HandOver> m_waiting;
    CancelSource m_turn;
    bool m_isTurnRunning = false;
    bool m_isHandingOver = false;
    Scope m_flows;
};
