#pragma once

#include "table/events/Payloads.h"
#include "table/panels/PickerDescription.h"

class SeatPicker;
class TableContext;

/// The mafia's shot, once the server has confirmed it, and the picker that a scenario's mafia turn opens for it.
class MafiaShot
{
public:
    explicit MafiaShot(TableContext& table);

    SeatPicker& Picker() const { return m_picker; }
    /// The shooter's picker under the card of `role`, for a scenario to add to.
    static PickerDescription ShotPicker(const QString& role, const QList<int>& seats);
    /// Where the shooter aims, for the others: his own picker has moved his crosshair already.
    static void ShowAim(TableContext& table, const Payload::Aim& aim);

private:
    void GodFatherSelectedTarget(const Payload::Aim& shot);

    TableContext& m_table;
    SeatPicker& m_picker;
};
