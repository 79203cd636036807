/*
 * Runs a role's turn at night, from the wake-up to the end of the countdown, and holds the small
 * steps around it: finishing early, the inquiry answer and the warnings. RunRoleTurn opens the
 * picker for a living, unblocked holder on his own client, then counts down on every client; a
 * guard set up first tidies the table on each way out. FinishRoleWork may close the picker before
 * that, without ending the countdown.
 */
#include "table/steps/RoleTurn.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/TeamSteps.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

Task<TurnEnd> RunRoleTurn(TableContext& table, SeatPicker& picker, RoleTurn turn, CancelToken token)
{
    // Runs on every exit, the early return below included. The light is left alone only when the
    // token is cancelled and unlightsWhenCut is false.
    const auto end = qScopeGuard([&] {
        picker.Close();
        LowerCrosshair(table);
        if (turn.unlightsWhenCut || !token.IsCancelled())
            SetSeatLight(table, turn.holder, false);
    });

    if (!turn.title.isEmpty() || !turn.question.isEmpty())
        table.board.WritingOnBoard(turn.title, turn.question, 1500ms, 1500ms);
    // With a pause in the table's pace, clip and pause must pass before the choice opens, and a
    // cancel in the pause ends the turn here. Without one, the clip plays while the turn goes on.
    if (const auto pause = table.profile.pace.choiceAfterWakeUp; pause && !turn.wakeUpClip.isEmpty()) {
        co_await Announce(table, turn.wakeUpClip, token);
        const bool isHeard = co_await table.clock.Wait(*pause, token);
        if (!isHeard)
            co_return TurnEnd::Interrupted;
    } else if (!turn.wakeUpClip.isEmpty()) {
        table.announcer.Play(turn.wakeUpClip);
    }
    if (table.IsSelf(turn.holder)) {
        // Death is tested before the block, so a dead holder who is also blocked gets only the
        // dead notice, and no reaction is shown over the table.
        if (!table.seating.SelfAlive()) {
            if (!turn.deadNotice.IsEmpty())
                table.toasts.AddToast(ToastController::Type::Warning, turn.deadNotice);
        } else if (turn.isBlocked) {
            table.toasts.AddToast(ToastController::Type::Warning, turn.blockedNotice);
            table.serverReAct.ShowServerReAction(turn.blockedReaction, 4s);
        } else {
            if (!turn.warning.IsEmpty())
                table.toasts.AddToast(ToastController::Type::Warning, turn.warning);
            picker.Show(turn.choice);
            if (turn.lightsHolder)
                SetSeatLight(table, turn.holder, true);
        }
    }

    // Outlives the countdown because the countdown is awaited inside this coroutine; the delayed
    // write is tied to it and carries its own copy of the line.
    Scope later;
    const auto writeWaiting = [&table, line = turn.waitingLine] { table.board.WritingOnBoard(line); };
    if (!turn.waitingLine.IsEmpty() && turn.waitingAfter > 0ms)
        table.clock.After(later, turn.waitingAfter, writeWaiting);
    else if (!turn.waitingLine.IsEmpty())
        writeWaiting();
    if (turn.bar)
        co_return co_await RunBar(table, *turn.bar, token);
    co_return co_await Countdown(table, turn.time, token, Pulse::On, turn.onTick);
}

void FinishRoleWork(TableContext& table, SeatPicker& picker)
{
    picker.Close();
    WriteAwaitingDawn(table);
    SetSeatLight(table, table.SelfTag(), false);
}

void ShowInquiryAnswer(TableContext& table, const QString& suspectTag, Answers::TableSign answer)
{
    using enum ToastController::Type;

    const ClassicPlayerCtr* suspect = table.seating.Find(suspectTag);
    if (!suspect)
        return;
    const TablePhrases& phrases = table.profile.phrases;
    // Any sign other than Positive takes the negative phrase and toast, while the sign itself is
    // passed on unchanged below.
    const bool isPositive = answer == Answers::TableSign::Positive;
    const Markup text = TableText::WithNumber(u"استعلام بازیکن شماره "_s, suspect->Position(),
                                              isPositive ? phrases.positiveAnswer : phrases.negativeAnswer);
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
