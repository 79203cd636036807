#pragma once

#include "core/Task.h"

#include <QObject>

#include <vector>

/// Owns running flows. Destroying or clearing it drops them where they stand: their locals are destroyed and
/// nothing resumes. Declare it after the members that its flows use, so that it goes first.
///
/// Being a QObject, it also serves as the context of connections and router rows.
class Scope : public QObject
{
public:
    Scope() = default;
    ~Scope() override;

    /// Runs `task` up to its first wait before returning. An exception that escapes it is logged.
    void Start(Task<> task);

    /// The same for a task whose result nobody needs.
    template <class T>
    void Start(Task<T> task)
    {
        Start(Discard(std::move(task)));
    }

    /// The same for a coroutine lambda, whose captures then live as long as the flow.
    template <class Function>
    void Start(Function function)
    {
        Start(Invoke(std::move(function)));
    }

    /// Drops what is running, then starts `flow`: the newest of a kind wins.
    template <class Startable>
    void Restart(Startable flow)
    {
        Clear();
        Start(std::move(flow));
    }

    void Clear();
    bool IsBusy() const { return !m_flows.empty(); }

private:
    template <class T>
    static Task<> Discard(Task<T> task)
    {
        co_await task;
    }

    template <class Function>
    static Task<> Invoke(Function function)
    {
        co_await function();
    }

    std::vector<std::shared_ptr<Detail::Flow>> m_flows;
};
