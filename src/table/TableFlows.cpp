#include "table/TableFlows.h"

void TableFlows::DropAll()
{
    events.Clear();
    // An end step that runs while its flow is dropped may start another.
    while (flows.IsBusy() || looseCountdown.IsBusy()) {
        flows.Clear();
        looseCountdown.Clear();
    }
}
