#pragma once

#include "table/panels/PickerDescription.h"
#include "table/steps/Countdown.h"
#include "wire/Answers.h"

class SeatPicker;

/// What a dead holder is told, so that he seems to play on.
inline const QString kPlaysOnNotice = QStringLiteral("طبیعی جلوه بدیم، مثلا زنده ای :)");

/// One role wakes at night. Everybody gets board, clip and timer; the rest is for its living holder alone.
struct RoleTurn
{
    QString holder = {};
    Classes::TurnTimeData time = {};
    /// With neither, the board stays as the caller wrote it.
    QString title = {};
    QString question = {};
    /// Empty for a turn that is sent again, which wakes nobody.
    QString wakeUpClip = {};
    /// A toast for the holder, or empty.
    Markup warning = {};
    PickerDescription choice = {};
    /// A holder who may not act tonight gets `blockedNotice` and the table-wide `blockedReaction`, if any, and no
    /// picker.
    bool isBlocked = false;
    Markup blockedNotice = {};
    Answers::TableSign blockedReaction = Answers::TableSign::Unknown;
    /// A dead holder gets this toast, if any, so that he seems to play on.
    Markup deadNotice = {};
    /// The holder's seat lights while he chooses.
    bool lightsHolder = true;
    /// A turn cut short puts the holder's light out too; else it stays until the next turn puts the lights out.
    bool unlightsWhenCut = true;
    /// At every tick of the countdown, with the share of the turn that is left.
    TickHook onTick = {};
    /// Times that the client fixes, in place of the server's deadline.
    std::optional<TimerBar> bar = {};
    /// Written on the board `waitingAfter` into the turn, once the choice is open.
    Markup waitingLine = {};
    std::chrono::milliseconds waitingAfter{};
};

/// However the turn ends, the picker is closed and the holder's light is off.
Task<TurnEnd> RunRoleTurn(TableContext& table, SeatPicker& picker, RoleTurn turn, CancelToken token);

/// The server has taken a role's answer: the picker closes, the board thanks, and the own light goes out.
/// The turn's countdown goes on.
void FinishRoleWork(TableContext& table, SeatPicker& picker);

/// The detective's answer about `suspectTag`: a toast, and the answer's sign over the whole table.
void ShowInquiryAnswer(TableContext& table, const QString& suspectTag, Answers::TableSign answer);

/// The board after a role's answer, under another title than the thanks if one is given.
void WriteAwaitingDawn(TableContext& table, const QString& title = u"متشکرم!"_s);

/// The warning of a role whose ability runs out; `usesLeft` is the server's text.
Markup UsesLeftWarning(const QString& usesLeft);
/// The warning of a doctor, who may save himself only while his own seat is among `seats`.
Markup SaveWarning(const TableContext& table, const QList<int>& seats, const QString& withoutSelf);
