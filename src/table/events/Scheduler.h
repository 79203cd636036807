#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

#include <functional>

/// How an event stands to the turn that is running. Where a table handles one event at a time, in arrival order,
/// every handler but a turn's holds the events behind it until it ends, and a turn that is ended winds down
/// beside the next one rather than before it.
enum class Dispatch {
    /// Ends the running turn, waits for its end step, then becomes the running turn.
    Turn,
    /// Ends the running turn and waits for it likewise, but is no turn itself: nothing cancels it.
    AfterTurn,
    /// Runs at once and leaves the turn alone.
    Beside,
    /// Runs at once, then ends the running turn.
    BesideThenEndTurn,
    /// Runs at once beside the running turn, holding the hand-overs behind it; the turn that it gives back then
    /// hands over as a Turn row's would. One that gives none leaves the running turn alone.
    BesideThenTurn,
};

/// A flow that can be the running turn; its token is cancelled when the turn should end.
using TurnFlow = std::function<Task<>(CancelToken)>;

/// Decides when the handlers of table events run. A handler that throws is logged and counts as ended.
class Scheduler
{
public:
    struct Job
    {
        Dispatch mode = Dispatch::Beside;
        /// Makes the flow, which must not depend on the job. Its token is cancelled when a turn should
        /// end, and never in the other modes.
        TurnFlow run;
        /// In place of `run` for BesideThenTurn: the handler, which gives back the turn that follows it.
        std::function<Task<TurnFlow>()> lead;
        /// Called right after this job has cancelled a running turn.
        std::function<void()> onInterrupt;
    };

    virtual ~Scheduler() = default;

    virtual void Submit(Job job) = 0;
    virtual bool IsTurnRunning() const = 0;
    /// From inside a handler: ends the running turn, and leaves nothing in its place.
    virtual void AbandonTurn() = 0;
    /// Drops every flow and every job that still waits.
    virtual void Clear() = 0;
};
