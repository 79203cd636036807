#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/scenarios/classic/Payloads.h"

#include <QList>

class SeatPicker;
class TableContext;
struct PickerDescription;

/// What a Mayor who stands at the vote himself is told.
inline const QString kMayorHandcuffed = QStringLiteral("متأسفم خودت داخل رأی گیری هستی و نمی تونی کاری انجام بدی !");

/// The Mayor's choice among the defenders' seats: an exit vote for one, a cancelled vote, or nothing.
PickerDescription MayorPicker(const QList<int>& seats);

/// The Mayor has done: the board and the announcer thank him, and the lights and buttons of his turn go.
void ThankTheMayor(TableContext& table);

/// The Mayor may step in at the exit vote: expel a defender, cancel the vote, or let it run.
class Mayor
{
public:
    explicit Mayor(TableContext& table);

private:
    Task<> WakingUpMayor(Classic::MayorTurn payload, CancelToken token);
    Task<> MayorWork(Classic::MayorChoice choice);

    void OfferChoice(bool isHandcuffed, const QStringList& defenders);

    TableContext& m_table;
    SeatPicker& m_picker;
};
