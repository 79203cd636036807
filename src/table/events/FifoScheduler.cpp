#include "table/events/FifoScheduler.h"

#include "table/TableLog.h"

FifoScheduler::~FifoScheduler()
{
    Clear();
}

void FifoScheduler::Submit(Job job)
{
    m_waiting.push_back(std::move(job));
    Next();
}

void FifoScheduler::Clear()
{
    m_waiting.clear();
    m_cases.Clear();
    m_flows.Clear();
    m_isBusy = false;
    m_runningFlows = 0;
}

void FifoScheduler::StartTurn(TurnFlow flow)
{
    // The old flow's end steps run inside Renew, before the new flow writes anything.
    const CancelToken token = m_running.Renew();
    m_flows.Start(RunFlow(std::move(flow), token));
}

void FifoScheduler::AbandonTurn()
{
    m_running.Renew();
}

void FifoScheduler::Next()
{
    while (!m_isBusy && !m_waiting.empty()) {
        Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (job.mode == Dispatch::Turn) {
            StartTurn(std::move(job.run));
            continue;
        }
        m_isBusy = true;
        // A case that ends without waiting comes back here at once, and the loop goes on.
        m_cases.Start(RunCase(std::move(job)));
    }
}

Task<> FifoScheduler::RunCase(Job job)
{
    if (job.mode == Dispatch::AfterTurn)
        AbandonTurn();
    TurnFlow turn;
    try {
        if (job.mode == Dispatch::BesideThenTurn)
            turn = co_await job.lead();
        else
            co_await job.run({});
    } catch (const std::exception& error) {
        qCWarning(lcTable) << "An event could not be handled:" << error.what();
    }
    if (job.mode == Dispatch::BesideThenEndTurn)
        AbandonTurn();
    if (turn)
        StartTurn(std::move(turn));
    m_isBusy = false;
    Next();
}

Task<> FifoScheduler::RunFlow(TurnFlow flow, CancelToken token)
{
    // The flow is kept here, so that a capturing coroutine lambda outlives its frame.
    ++m_runningFlows;
    try {
        co_await flow(token);
    } catch (const std::exception& error) {
        qCWarning(lcTable) << "A flow failed:" << error.what();
    }
    --m_runningFlows;
}
