#pragma once

#include "table/TablePace.h"
#include "table/events/Scheduler.h"
#include "table/events/TableEvent.h"

#include <QHash>

#include <concepts>
#include <memory>
#include <type_traits>

namespace EventTableDetail {

template <typename Call>
struct FirstParameter
{
};
template <typename Class, typename Result, typename First, typename... Rest>
struct FirstParameter<Result (Class::*)(First, Rest...) const>
{
    using Type = std::remove_cvref_t<First>;
};
template <typename Class, typename Result, typename First, typename... Rest>
struct FirstParameter<Result (Class::*)(First, Rest...)>
{
    using Type = std::remove_cvref_t<First>;
};

template <typename Handler>
struct PayloadOf
{
    using Type = void;
};
template <typename Handler>
requires requires
{
    typename FirstParameter<decltype(&Handler::operator())>::Type;
}
struct PayloadOf<Handler>
{
    using Type = typename FirstParameter<decltype(&Handler::operator())>::Type;
};

} // namespace EventTableDetail

/// A record that reads itself out of an event's items: `static T Read(const TableEvent&)`.
template <typename T>
concept EventPayload = !std::is_same_v<T, TableEvent> && requires(const TableEvent& event)
{
    {
        T::Read(event)
        } -> std::same_as<T>;
};

/// The optional steps around a handler, in the order in which they run.
struct EventHooks
{
    /// False drops the event before it touches the running turn.
    std::function<bool(const TableEvent&)> gate = {};
    /// On arrival, while the previous turn may still be running.
    std::function<void()> before = {};
    /// Only when the event finds a turn running, right after cancelling it.
    std::function<void()> onInterrupt = {};
    /// When the previous turn has ended, right before the handler.
    std::function<void()> afterHandOver = {};
};

/// The table's events as data: one row for each name. Unknown names are ignored.
class EventTable
{
public:
    /// What a row runs, once its mode has let it.
    using Flow = std::function<Task<>(TableEvent, CancelToken)>;
    /// What a BesideThenTurn row runs: it gives back the turn that follows it, or none.
    using Lead = std::function<Task<TurnFlow>(TableEvent, CancelToken)>;

    EventTable();

    /// Adds the row `name`, which must be new: precedence never hangs on the order in which modules are built.
    /// `handler` is any of
    ///
    ///     void(const TableEvent&)      Task<>(TableEvent)      Task<>(TableEvent, CancelToken)
    ///
    /// or `Task<>(CancelToken)` for an event that carries nothing,
    /// or the same with an `EventPayload` in place of the event, which is then decoded once, right before the
    /// handler runs; an event that does not decode is logged and dropped like a handler that throws.
    /// A BesideThenTurn row's handler, and only its, gives back `Task<TurnFlow>` in place of `Task<>`.
    /// It may be a capturing coroutine lambda: the table keeps it alive while it runs.
    /// Throws std::logic_error for a handler that does not fit its mode.
    template <typename Handler>
    void On(const QString& name, Dispatch mode, Handler handler, EventHooks hooks = {})
    {
        Add(name, MakeRow(mode, Adapt(std::move(handler)), std::move(hooks)), Existing::Refused);
    }

    /// Replaces the row `name`, which another module has added.
    template <typename Handler>
    void Replace(const QString& name, Dispatch mode, Handler handler, EventHooks hooks = {})
    {
        Add(name, MakeRow(mode, Adapt(std::move(handler)), std::move(hooks)), Existing::Required);
    }

    /// The same for a member function: `On(u"TalkingTurn"_s, Dispatch::Turn, this, &DayTalk::TalkTurn)`.
    /// It may also take no argument at all.
    template <typename Owner, typename Result, typename... Arguments>
    void On(const QString& name, Dispatch mode, Owner* owner, Result (Owner::*method)(Arguments...),
            EventHooks hooks = {})
    {
        On(name, mode, Bind(owner, method), std::move(hooks));
    }

    template <typename Owner, typename Result, typename... Arguments>
    void Replace(const QString& name, Dispatch mode, Owner* owner, Result (Owner::*method)(Arguments...),
                 EventHooks hooks = {})
    {
        Replace(name, mode, Bind(owner, method), std::move(hooks));
    }

    /// The same for a table whose event carries the items of a shared record otherwise: `read` decodes them into
    /// that record, right before the handler runs, and the handler takes the shared record as every table's does.
    template <typename Payload, typename Owner, typename Result, typename... Arguments>
    void On(const QString& name, Dispatch mode, Payload (*read)(const TableEvent&), Owner* owner,
            Result (Owner::*method)(Arguments...), EventHooks hooks = {})
    {
        On(name, mode, Decoded(read, Bind(owner, method)), std::move(hooks));
    }

    template <typename Payload, typename Owner, typename Result, typename... Arguments>
    void Replace(const QString& name, Dispatch mode, Payload (*read)(const TableEvent&), Owner* owner,
                 Result (Owner::*method)(Arguments...), EventHooks hooks = {})
    {
        Replace(name, mode, Decoded(read, Bind(owner, method)), std::move(hooks));
    }

    /// Decorates the row `name`, which another module has added: it keeps its mode and hooks, and
    /// `decorator(event, token, inner)` runs in place of its handler, which it may await as `inner(event, token)`.
    /// Throws std::logic_error when there is no such row, or it is a BesideThenTurn row.
    void Wrap(const QString& name, std::function<Task<>(TableEvent, CancelToken, Flow)> decorator);

    void Omit(const QString& name) { m_rows.remove(name); }
    QStringList Names() const { return m_rows.keys(); }

    void Handle(const TableEvent& event);

    /// Ends the running turn as an AfterTurn event would, then calls `then`.
    void EndTurn(std::function<void()> then);
    bool IsTurnRunning() const { return m_scheduler->IsTurnRunning(); }
    /// Runs `flow` beside the turns, in its place among the events as if it were one's handler: a scheduler of one
    /// event at a time handles the next when it has ended.
    void Queue(std::function<Task<>()> flow);

    /// From inside a handler: ends the running turn, and leaves nothing in its place.
    void AbandonTurn() { m_scheduler->AbandonTurn(); }

    /// Takes the scheduler that the table's pace asks for; call it before the first event.
    void Follow(const TablePace& pace);
    /// Forgets the rows and drops the flows.
    void Clear();

private:
    struct Row
    {
        Dispatch mode;
        Flow flow;
        EventHooks hooks;
        /// In place of `flow`, for a BesideThenTurn row.
        Lead lead = {};
    };

    enum class Existing { Refused, Required };

    template <typename Owner, typename Result, typename... Arguments>
    static auto Bind(Owner* owner, Result (Owner::*method)(Arguments...))
    {
        return [owner, method](Arguments... arguments) { return (owner->*method)(arguments...); };
    }

    /// `adapted` takes the event and a token, and gives back the turn that follows only in a BesideThenTurn row.
    template <typename Adapted>
    static Row MakeRow(Dispatch mode, Adapted adapted, EventHooks hooks)
    {
        if constexpr (std::is_same_v<std::invoke_result_t<Adapted&, TableEvent, CancelToken>, Task<TurnFlow>>) {
            CheckMode(mode, true);
            return {mode, {}, std::move(hooks), std::move(adapted)};
        } else {
            CheckMode(mode, false);
            return {mode, std::move(adapted), std::move(hooks)};
        }
    }
    static void CheckMode(Dispatch mode, bool givesTurn);

    template <typename Handler>
    static auto Adapt(Handler handler)
    {
        using Payload = typename EventTableDetail::PayloadOf<Handler>::Type;
        if constexpr (EventPayload<Payload>) {
            return Decoding<Payload>(std::move(handler));
        } else if constexpr (std::is_invocable_v<Handler&, TableEvent, CancelToken>) {
            return handler;
        } else if constexpr (std::is_invocable_v<Handler&, CancelToken>) {
            return [handler](const TableEvent&, CancelToken token) { return handler(std::move(token)); };
        } else if constexpr (std::is_invocable_v<Handler&>) {
            return Adapt([handler](const TableEvent&) { return handler(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Handler&, TableEvent>>) {
            return FromCall(std::move(handler));
        } else {
            return [handler](TableEvent event, CancelToken) { return handler(std::move(event)); };
        }
    }

    template <typename Payload, typename Handler>
    static auto Decoding(Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler&, Payload, CancelToken>) {
            return [handler](TableEvent event, CancelToken token) {
                Payload payload = Payload::Read(event);
                return handler(std::move(payload), std::move(token));
            };
        } else if constexpr (std::is_void_v<std::invoke_result_t<Handler&, Payload>>) {
            return FromCall([handler](const TableEvent& event) { handler(Payload::Read(event)); });
        } else {
            return [handler](TableEvent event, CancelToken) {
                Payload payload = Payload::Read(event);
                return handler(std::move(payload));
            };
        }
    }

    /// A handler of `Payload` that `read` feeds, as `Decoding` feeds one with `Payload::Read`.
    template <typename Payload, typename Handler>
    static auto Decoded(Payload (*read)(const TableEvent&), Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler&, Payload, CancelToken>) {
            return [read, handler](TableEvent event, CancelToken token) {
                Payload payload = read(event);
                return handler(std::move(payload), std::move(token));
            };
        } else if constexpr (std::is_void_v<std::invoke_result_t<Handler&, Payload>>) {
            return [read, handler](const TableEvent& event) { handler(read(event)); };
        } else {
            return [read, handler](TableEvent event) {
                Payload payload = read(event);
                return handler(std::move(payload));
            };
        }
    }

    static Flow FromCall(std::function<void(const TableEvent&)> call);
    static Task<> Run(std::shared_ptr<const Row> row, TableEvent event, CancelToken token);
    static Task<TurnFlow> RunLead(std::shared_ptr<const Row> row, TableEvent event);
    /// Throws std::logic_error when `name` is there and should not be, or the other way round.
    void Add(const QString& name, Row row, Existing existing);

    QHash<QString, std::shared_ptr<const Row>> m_rows;
    std::unique_ptr<Scheduler> m_scheduler;
};
