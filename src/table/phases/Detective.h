#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"

class SeatPicker;
class TableContext;

/// The detective asks about one player a night.
class Detective
{
public:
    /// Where they are counted, the turn's event says how many are left, ahead of its time.
    enum class Inquiries { Unlimited, Counted };

    explicit Detective(TableContext& table, Inquiries inquiries = Inquiries::Unlimited);

private:
    Task<> DetectiveTurn(Payload::DetectiveTurn payload, CancelToken token);
    void DetectiveWorkDone(const Payload::Inquiry& inquiry);

    TableContext& m_table;
    SeatPicker& m_picker;
    const Inquiries m_inquiries;
};
