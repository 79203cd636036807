#pragma once

#include "wire/Record.h"
#include "wire/records/Rewards.h"

namespace Classes {

/// The envelope of most replies: a result word, and details whose meaning depends on it.
struct CallBackResult
{
    WIRE_RECORD(CallBackResult)
    WIRE_FIELD(QString, Result)
    WIRE_FIELD(QString, Data)
    WIRE_FIELD(QString, Data2)
    WIRE_FIELD(QString, Data3)
    WIRE_FIELD(QString, Data4)
    WIRE_FIELD(QString, Data5)
    WIRE_FIELD(QList<Classes::TreasuresAndRewards>, TreasureRewards)
};

} // namespace Classes
