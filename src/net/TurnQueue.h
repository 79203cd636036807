#pragma once

#include <QObject>

#include <deque>
#include <functional>

/// Runs work in the order given, one item per turn of the event loop. An item may clear or destroy the queue.
class TurnQueue : public QObject
{
public:
    void Post(std::function<void()> work);
    void Clear() { m_items.clear(); }
    bool IsEmpty() const { return m_items.empty(); }

private:
    void Schedule();
    void RunNext();

    std::deque<std::function<void()>> m_items;
    bool m_scheduled = false;
};
