#include "table/events/HandOverScheduler.h"

#include "table/TableLog.h"

#include <QScopedValueRollback>

HandOverScheduler::~HandOverScheduler()
{
    Clear();
}

void HandOverScheduler::Submit(Job job)
{
    if (job.mode == Dispatch::Beside || job.mode == Dispatch::BesideThenEndTurn) {
        m_flows.Start(std::exchange(job.run, {})({}));
        if (job.mode == Dispatch::Beside)
            return;
    }
    m_waiting.push_back(std::move(job));
    HandOver();
}

void HandOverScheduler::Clear()
{
    m_waiting.clear();
    m_flows.Clear();
    m_isTurnRunning = false;
}

void HandOverScheduler::StartTurn(std::function<Task<>(CancelToken)> flow)
{
    Submit({.mode = Dispatch::Turn, .run = [flow = std::move(flow)](CancelToken token) { return Keep(flow, token); }});
}

Task<> HandOverScheduler::Keep(std::function<Task<>(CancelToken)> flow, CancelToken token)
{
    // A copy in this frame, so that a capturing coroutine lambda outlives the job that brought it.
    co_await flow(std::move(token));
}

void HandOverScheduler::AbandonTurn()
{
    if (m_isTurnRunning)
        m_turn.Cancel();
}

void HandOverScheduler::HandOver()
{
    // A turn may end inside Cancel or Start below, and then asks for the next one.
    if (m_isHandingOver)
        return;
    const QScopedValueRollback handingOver(m_isHandingOver, true);

    while (!m_waiting.empty()) {
        if (m_isTurnRunning) {
            if (m_turn.IsCancelled())
                return;
            const auto onInterrupt = m_waiting.front().onInterrupt;
            m_turn.Cancel();
            if (onInterrupt)
                onInterrupt();
            continue;
        }

        const Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (job.mode == Dispatch::Turn)
            m_flows.Start(RunTurn(job.run(m_turn.Renew())));
        else if (job.run)
            m_flows.Start(job.run({}));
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
    m_isTurnRunning = false;
    HandOver();
}
