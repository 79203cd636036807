#pragma once

#include "table/events/Payloads.h"
#include "table/panels/PickerDescription.h"

class Message;
class SeatPicker;
class TableContext;
class TableEvent;

/// The mafia's shot, once the server has confirmed it, and the picker that a scenario's mafia turn opens for it.
class MafiaShot
{
public:
    explicit MafiaShot(TableContext& table);

    /// The first item of a mafia turn: a list whose entries, counted from 0, are each enciphered once more.
    Message Briefing(const TableEvent& event) const;

    SeatPicker& Picker() const { return m_picker; }
    /// The shooter's picker under the card of `role`, for a scenario to add to.
    static PickerDescription ShotPicker(const QString& role, const QList<int>& seats);

private:
    void GodFatherSelectedTarget(const Payload::Aim& shot);

    TableContext& m_table;
    SeatPicker& m_picker;
};
