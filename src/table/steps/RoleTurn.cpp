#include "table/steps/RoleTurn.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/TeamSteps.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

Task<TurnEnd> RunRoleTurn(TableContext& table, SeatPicker& picker, RoleTurn turn, CancelToken token)
{
    const auto end = qScopeGuard([&] {
        picker.Close();
        LowerCrosshair(table);
        SetSeatLight(table, turn.holder, false);
    });

    table.board.WritingOnBoard(turn.title, turn.question, 1500ms, 1500ms);
    if (!turn.wakeUpClip.isEmpty())
        table.announcer.Play(turn.wakeUpClip);
    if (table.IsSelf(turn.holder) && table.seating.SelfAlive()) {
        if (turn.isBlocked) {
            table.toasts.AddToast(ToastController::Type::Warning, turn.blockedNotice);
            table.serverReAct.ShowServerReAction(turn.blockedReaction, 4s);
        } else {
            if (!turn.warning.IsEmpty())
                table.toasts.AddToast(ToastController::Type::Warning, turn.warning);
            picker.Show(turn.choice);
            SetSeatLight(table, turn.holder, true);
        }
    }
    co_return co_await Countdown(table, turn.time, token, Pulse::On, turn.onTick);
}

void FinishRoleWork(TableContext& table, SeatPicker& picker)
{
    picker.Close();
    WriteAwaitingDawn(table);
    SetSeatLight(table, table.SelfTag(), false);
}

void ShowInquiryAnswer(TableContext& table, const QString& suspectTag, const QString& answer)
{
    using enum ToastController::Type;

    const ClassicPlayerCtr* suspect = table.seating.Find(suspectTag);
    if (!suspect)
        return;
    const bool isPositive = answer == u"Positive";
    const Markup text =
        TableText::WithNumber(u"استعلام بازیکن شماره "_s, suspect->Position(), isPositive ? u" مثبته"_s : u" منفیه"_s);
    table.toasts.AddToast(isPositive ? Successful : LowLevelError, text, 5);
    table.serverReAct.ShowServerReAction(answer, 4s);
}

void WriteAwaitingDawn(TableContext& table, const QString& title)
{
    table.board.WritingOnBoard(title, u"در انتظار پایان شب"_s);
}

Markup UsesLeftWarning(const QString& usesLeft)
{
    return TableText::WithNumber(u"فقط "_s, usesLeft, u" بار میتونی از قابلیتت استفاده کنی"_s);
}

Markup SaveWarning(const TableContext& table, const QList<int>& seats, const QString& withoutSelf)
{
    return seats.contains(table.seating.SelfPosition()) ? u"خودت رو یکبار و دیگران رو هر چندبار می تونی نجات بدی"_s
                                                        : withoutSelf;
}
