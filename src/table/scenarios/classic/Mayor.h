#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class SeatPicker;
class TableContext;
class TableEvent;

/// The Mayor may step in at the exit vote: expel a defender, cancel the vote, or let it run.
class Mayor
{
public:
    explicit Mayor(TableContext& table);

private:
    Task<> WakingUpMayor(TableEvent event, CancelToken token);
    Task<> MayorWork(TableEvent event);
    void MayorWorkDone();

    void OfferChoice(bool isHandcuffed, const QStringList& defenders);

    TableContext& m_table;
    SeatPicker& m_picker;
};
