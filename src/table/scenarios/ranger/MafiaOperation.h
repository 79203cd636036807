#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/EventTable.h"
#include "table/panels/PickerDescription.h"

class SeatPicker;
class TableContext;
class TableEvent;

/// Lets an event of the mafia's through only where the local player is among its recipients, before it touches
/// the running turn.
EventHooks ForRecipients(TableContext& table);

/// The mafia's shot picker: the decider aims for all to see, the others only suggest.
PickerDescription MafiaShotPicker(const QList<int>& seats, bool isSuggest);

/// The Ranger mafia's night: they choose between a shot and a butchery, then its target, together.
class MafiaOperation
{
public:
    explicit MafiaOperation(TableContext& table);

private:
    Task<> MafiaSelectOperation(TableEvent event, CancelToken token);
    Task<> MafiaTurn(TableEvent event, CancelToken token);
    void EndMafiaTurn(const QStringList& team);
    void MainMafiaAiming(const TableEvent& event);
    void MafiaSelectShootTarget(const TableEvent& event);
    Task<> MafiaButcheryDone(TableEvent event);
    void AnnounceButchery();

    TableContext& m_table;
    SeatPicker& m_operation;
    SeatPicker& m_shot;
    SeatPicker& m_butchery;
};
