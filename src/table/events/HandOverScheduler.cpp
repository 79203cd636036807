/*
 * Runs the flows of table events around a single cancellable turn. Work beside the turn starts
 * inside Submit; the rest queues in m_waiting, which HandOverNext drains from the front. When a
 * turn must end first, the loop cancels it and returns, and RunTurn calls HandOverNext again once
 * the turn has wound down, as RunLead does for a finished handler.
 */
#include "table/events/HandOverScheduler.h"

#include "table/TableLog.h"

#include <QScopedValueRollback>

HandOverScheduler::~HandOverScheduler()
{
    Clear();
}

void HandOverScheduler::Submit(Job job)
{
    if (job.mode == Dispatch::BesideThenTurn) {
        const auto lead = std::make_shared<Lead>();
        m_waiting.push_back({.mode = job.mode, .onInterrupt = std::move(job.onInterrupt), .lead = lead});
        m_flows.Start(RunLead(std::move(job.lead), lead));
        return;
    }
    if (job.mode == Dispatch::Beside || job.mode == Dispatch::BesideThenEndTurn) {
        // The exchange empties `job.run`, so the BesideThenEndTurn entry queued below has nothing
        // to run and only ends the turn.
        m_flows.Start(std::exchange(job.run, {})({}));
        if (job.mode == Dispatch::Beside)
            return;
    }
    m_waiting.push_back({.mode = job.mode, .run = std::move(job.run), .onInterrupt = std::move(job.onInterrupt)});
    HandOverNext();
}

void HandOverScheduler::Clear()
{
    m_waiting.clear();
    m_flows.Clear();
    m_isTurnRunning = false;
}

Task<> HandOverScheduler::RunLead(std::function<Task<TurnFlow>()> handler, std::shared_ptr<Lead> lead)
{
    try {
        lead->turn = co_await handler();
    } catch (const std::exception& error) {
        qCWarning(lcTable) << "An event could not be handled:" << error.what();
    }
    // Set after a throw too, with `turn` still empty: the entry is then dropped and does not block
    // the queue.
    lead->hasEnded = true;
    HandOverNext();
}

Task<> HandOverScheduler::Keep(TurnFlow flow, CancelToken token)
{
    // A copy in this frame, so that a capturing coroutine lambda outlives the job that brought it.
    co_await flow(std::move(token));
}

void HandOverScheduler::AbandonTurn()
{
    if (m_isTurnRunning)
        m_turn.Cancel();
}

void HandOverScheduler::HandOverNext()
{
    // A turn may end inside Cancel or Start below, and then asks for the next one.
    if (m_isHandingOver)
        return;
    const QScopedValueRollback handingOver(m_isHandingOver, true);

    while (!m_waiting.empty()) {
        if (const Lead* lead = m_waiting.front().lead.get()) {
            // The running turn goes on while the handler runs, and after it if it gives none.
            if (!lead->hasEnded)
                return;
            if (!lead->turn) {
                m_waiting.pop_front();
                continue;
            }
        }
        if (m_isTurnRunning) {
            if (m_turn.IsCancelled())
                return;
            // Copied out first, because what runs inside Cancel may change the queue.
            const auto onInterrupt = m_waiting.front().onInterrupt;
            m_turn.Cancel();
            if (onInterrupt)
                onInterrupt();
            // Looks at the same entry again: the turn may have ended inside Cancel, and if not,
            // the check above returns.
            continue;
        }

        const HandOver next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (next.lead)
            m_flows.Start(RunTurn(Keep(next.lead->turn, m_turn.Renew())));
        else if (next.mode == Dispatch::Turn)
            m_flows.Start(RunTurn(next.run(m_turn.Renew())));
        else if (next.run)
            m_flows.Start(next.run({}));
    }
}

Task<> HandOverScheduler::RunTurn(Task<> turn)
{
    m_isTurnRunning = true;
    try {
        co_await turn;
    } catch (const std::exception& error) {
        qCWarning(lcTable) << "A turn failed:" << error.what();
    }
    // Must be false before HandOverNext, which would otherwise cancel a finished turn and wait for
    // an end that has already come.
    m_isTurnRunning = false;
    HandOverNext();
}
