/*
 * Keeps at most one queued call to RunNext() pending, which chains itself while items remain.
 */
#include "net/TurnQueue.h"

void TurnQueue::Post(std::function<void()> work)
{
    m_items.push_back(std::move(work));
    Schedule();
}

void TurnQueue::Schedule()
{
    if (m_scheduled || m_items.empty())
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &TurnQueue::RunNext, Qt::QueuedConnection);
}

void TurnQueue::RunNext()
{
    m_scheduled = false;
    if (m_items.empty())
        return;
    const std::function<void()> work = std::move(m_items.front());
    m_items.pop_front();
    // Comes before work(), which may destroy the queue; no member is touched afterwards.
    Schedule();
    work();
}
