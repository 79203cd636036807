#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/EventTable.h"
#include "table/panels/PickerDescription.h"
#include "table/scenarios/ranger/Payloads.h"

class SeatPicker;
class TableContext;

/// Lets an event of the mafia's through only where the local player is among its recipients, before it touches
/// the running turn.
EventHooks ForRecipients(TableContext& table);

/// Ranger's pickers keep Confirm usable with no seat picked, unless it waits for the crosshair, and say this.
extern const QString kNoSeatPicked;

/// The mafia's shot picker: the decider aims for all to see, the others only suggest.
PickerDescription MafiaShotPicker(const QList<int>& seats, bool isSuggest);

/// The Ranger mafia's night: they choose between a shot and a butchery, then its target, together.
class MafiaOperation
{
public:
    explicit MafiaOperation(TableContext& table);

private:
    Task<> MafiaSelectOperation(Ranger::OperationChoice choice, CancelToken token);
    Task<> MafiaTurn(Ranger::MafiaTurn turn, CancelToken token);
    void EndMafiaTurn(const QStringList& team);
    void MainMafiaAiming(const Ranger::MafiaAim& aim);
    void MafiaSelectShootTarget(const Ranger::MafiaAim& aim);
    Task<> MafiaButcheryDone(Ranger::Butchery butchery);
    void AnnounceButchery();

    TableContext& m_table;
    SeatPicker& m_operation;
    SeatPicker& m_shot;
    SeatPicker& m_butchery;
};
