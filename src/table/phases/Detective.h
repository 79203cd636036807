#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

class SeatPicker;
class TableContext;
class TableEvent;

/// The detective asks about one player a night.
class Detective
{
public:
    /// Where they are counted, the turn's event says how many are left, ahead of its time.
    enum class Inquiries { Unlimited, Counted };

    explicit Detective(TableContext& table, Inquiries inquiries = Inquiries::Unlimited);

private:
    Task<> DetectiveTurn(TableEvent event, CancelToken token);
    void DetectiveWorkDone(const TableEvent& event);

    TableContext& m_table;
    SeatPicker& m_picker;
    const Inquiries m_inquiries;
};
