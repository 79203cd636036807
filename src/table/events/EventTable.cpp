/*
 * Maps event names to rows and turns each arriving event into a job for the scheduler, which
 * decides when it runs. `Handle` runs the gate and the `before` hook at once, while
 * `afterHandOver` and the handler wait inside the job. Rows are immutable and shared: a change
 * puts a new row in the map, and a job already submitted keeps the one it was made with.
 */
#include "table/events/EventTable.h"

#include "table/events/FifoScheduler.h"
#include "table/events/HandOverScheduler.h"

#include <stdexcept>

namespace {

// Takes the callable by value, so that the coroutine's frame owns it.
Task<> Call(std::function<void()> call)
{
    call();
    co_return;
}

} // namespace

EventTable::EventTable()
    : m_scheduler(std::make_unique<HandOverScheduler>())
{
}

void EventTable::Handle(const TableEvent& event)
{
    const std::shared_ptr<const Row> row = m_rows.value(event.Name());
    if (!row || (row->hooks.gate && !row->hooks.gate(event)))
        return;

    if (row->hooks.before)
        row->hooks.before();
    // A lead gets no token of its own: `RunLead` hands it an empty one, and the turn it gives back
    // is run by the scheduler.
    if (row->lead) {
        m_scheduler->Submit({.mode = row->mode,
                             .lead = [row, event] { return RunLead(row, event); },
                             .onInterrupt = row->hooks.onInterrupt});
        return;
    }
    const auto run = [row, event](CancelToken token) { return Run(row, event, std::move(token)); };
    m_scheduler->Submit({.mode = row->mode, .run = run, .onInterrupt = row->hooks.onInterrupt});
}

void EventTable::EndTurn(std::function<void()> then)
{
    m_scheduler->Submit({.mode = Dispatch::AfterTurn, .run = [then](CancelToken) { return Call(then); }});
}

void EventTable::Queue(std::function<Task<>()> flow)
{
    m_scheduler->Submit({.mode = Dispatch::Beside, .run = [flow = std::move(flow)](CancelToken) { return flow(); }});
}

// The old scheduler is destroyed here, along with whatever it still holds.
void EventTable::Follow(const TablePace& pace)
{
    if (pace.handsOverInArrivalOrder)
        m_scheduler = std::make_unique<FifoScheduler>();
    else
        m_scheduler = std::make_unique<HandOverScheduler>();
}

void EventTable::Clear()
{
    m_rows.clear();
    m_scheduler->Clear();
}

void EventTable::Wrap(const QString& name, std::function<Task<>(TableEvent, CancelToken, Flow)> decorator)
{
    const std::shared_ptr<const Row> row = m_rows.value(name);
    if (!row)
        throw std::logic_error("no row to wrap");
    if (row->lead)
        throw std::logic_error("a row that gives back a turn cannot be wrapped");
    // Copies the row, so mode and hooks carry over, and the decorator holds the former flow as
    // `inner`. Wrapping twice nests: the latest decorator runs outermost.
    Row wrapped = *row;
    wrapped.flow = [inner = row->flow, decorator = std::move(decorator)](TableEvent event, CancelToken token) {
        return decorator(std::move(event), std::move(token), inner);
    };
    m_rows.insert(name, std::make_shared<const Row>(std::move(wrapped)));
}

EventTable::Flow EventTable::FromCall(std::function<void(const TableEvent&)> call)
{
    // The event is moved into the bound call, which `Call` then keeps in its frame.
    return [call](TableEvent event, CancelToken) { return Call(std::bind_front(call, std::move(event))); };
}

// The row is held by value for as long as the handler runs, so a capturing coroutine lambda in
// `flow` outlives its own frame, even if the handler omits or replaces its row.
Task<> EventTable::Run(std::shared_ptr<const Row> row, TableEvent event, CancelToken token)
{
    if (row->hooks.afterHandOver)
        row->hooks.afterHandOver();
    co_await row->flow(event, token);
}

Task<TurnFlow> EventTable::RunLead(std::shared_ptr<const Row> row, TableEvent event)
{
    if (row->hooks.afterHandOver)
        row->hooks.afterHandOver();
    TurnFlow turn = co_await row->lead(event, {});
    co_return turn;
}

void EventTable::CheckMode(Dispatch mode, bool givesTurn)
{
    // Throws on a mismatch either way: a Turn handler that gives back a turn, or a BesideThenTurn
    // handler that gives none.
    if ((mode == Dispatch::BesideThenTurn) != givesTurn)
        throw std::logic_error(givesTurn ? "a handler that gives back a turn needs Dispatch::BesideThenTurn"
                                         : "a Dispatch::BesideThenTurn handler gives back its turn");
}

void EventTable::Add(const QString& name, Row row, Existing existing)
{
    // One comparison covers both cases: a name already there fails when `Refused`, and a missing
    // one fails when `Required`.
    if (m_rows.contains(name) != (existing == Existing::Required))
        throw std::logic_error(existing == Existing::Required ? "no row to replace" : "a row of that name is there");
    m_rows.insert(name, std::make_shared<const Row>(std::move(row)));
}
