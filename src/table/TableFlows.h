#pragma once

#include "core/Scope.h"
#include "table/events/EventTable.h"

/// What runs at the table: the event table with its turns, and the flows beside them.
class TableFlows
{
public:
    EventTable events;
    /// For flows that run on beside the turns, such as a death. They end with the table.
    Scope flows;
    /// Holds the countdown that belongs to no turn, if there is one: see SetupTimer.
    Scope looseCountdown;

    /// Drops every turn and flow, and what an end step starts while it is dropped.
    void DropAll();
};
