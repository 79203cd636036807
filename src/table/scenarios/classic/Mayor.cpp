/*
 * Leads the Mayor through an exit vote with three events: his turn, his choice and his thanks. In
 * the turn his own client may open a picker, while the others see the board and the clock. The
 * choice clears the defence badges and announces either a cancelled vote or the seat that must go.
 * The picker's description and the thanks are free functions that need no Mayor object.
 */
#include "table/scenarios/classic/Mayor.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/Countdown.h"
#include "table/steps/Narration.h"
#include "table/steps/RoleTurn.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/TeamSteps.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using enum ToastController::Type;

PickerDescription MayorPicker(const QList<int>& seats)
{
    using enum PickerButton::Sends;

    PickerDescription picker = RolePicker(u"Mayor"_s, u"برای خروج مستقیم، شماره بازیکن رو انتخاب کن"_s, seats, {});
    // The whole button list is replaced here, which is why RolePicker gets no event name above.
    // Only the exit vote sends the picked player; the other two events go out without one.
    picker.buttons = {{u"EventMayorWantKickPlayer"_s, Tags, PickerButton::kConfirm, u"رأی خروج"_s},
                      {u"EventMayorWantCancelVoting"_s, Nothing, u"cancelVoting"_s, u"لغو رأی‌گیری"_s},
                      {u"EventMayorDoNothing"_s, Nothing, u"decline"_s, u"کاری نمی‌کنم"_s}};
    return picker;
}

Mayor::Mayor(TableContext& table)
    : m_table(table)
    , m_picker(SeatPicker::Named(table, u"mayor"_s))
{
    table.events.On(u"WakingUpMayor"_s, Dispatch::Turn, this, &Mayor::WakingUpMayor);
    table.events.On(u"MayorWork"_s, Dispatch::AfterTurn, this, &Mayor::MayorWork);
    table.events.On(u"MayorWorkDone"_s, Dispatch::AfterTurn, [&table] { ThankTheMayor(table); });
}

Task<> Mayor::WakingUpMayor(Classic::MayorTurn payload, CancelToken token)
{
    // These references point into the payload, which the coroutine holds by value, so the guard
    // and the code after the waits can use them.
    const QString& mayor = payload.mayor;
    const bool isHandcuffed = payload.isHandcuffed;
    const QStringList& defenders = payload.defenders;
    const Classes::TurnTimeData time = payload.time;
    const bool isAwake = payload.isAwake;
    // Once his time is up the Mayor's seat is lit wherever he is known, until his thanks put the lights out.
    const auto end = qScopeGuard([&] {
        m_picker.Close();
        SetSeatLight(m_table, mayor, true);
    });

    // A table already in night keeps its lights and board as they are.
    if (!m_table.lights.IsNight()) {
        WriteHalfDayBoard(m_table);
        m_table.lights.GoingNight(LightController::HalfDayStatus());
    }
    if (!isAwake)
        co_await Announce(m_table, u"Announcer/Mayor/WakeUp"_s);

    // The announcement above does not get the token, so a turn cancelled meanwhile is noticed only
    // here, before a picker could open for it.
    if (m_table.IsSelf(mayor) && !token.IsCancelled())
        OfferChoice(isHandcuffed, defenders);
    m_table.board.WritingOnBoard(u"نوبت شهردار"_s, u"در انتظار تصمیم شهردار"_s);
    co_await Countdown(m_table, time, token);
}

// A dead Mayor is told so first, then one who stands at the vote himself. Both leave without a
// picker, and the caller's countdown still runs.
void Mayor::OfferChoice(bool isHandcuffed, const QStringList& defenders)
{
    if (!m_table.seating.SelfAlive()) {
        m_table.toasts.AddToast(Warning, kPlaysOnNotice);
        return;
    }
    if (isHandcuffed) {
        m_table.toasts.AddToast(Warning, kMayorHandcuffed);
        m_table.serverReAct.ShowServerReAction(Answers::TableSign::HandCuff, 4s);
        return;
    }

    // The picker works with positions, the event with tags. A defender without a seat is left out,
    // so three tags with one unknown give two seats.
    QList<int> seats;
    for (const QString& tag : defenders) {
        if (const ClassicPlayerCtr* defender = m_table.seating.Find(tag))
            seats.append(defender->Position());
    }
    m_table.toasts.AddToast(Warning, u"اگر قصد داری رأی خروج بدی یا رأی گیری رو ملغی کنی، الان وقتشه!"_s);
    m_picker.Show(MayorPicker(seats));
    // The Mayor sees his own seat lit from now on; on other clients this turn lights it only when
    // it ends.
    SetSeatLight(m_table, m_table.SelfTag(), true);
}

// The badges go whatever he chose. An exit vote for a player without a seat announces nothing
// more.
Task<> Mayor::MayorWork(Classic::MayorChoice choice)
{
    ClearDefenceBadges(m_table);

    if (!choice.isExitVote) {
        m_table.board.WritingOnBoard(u"رأی گیری ملغی شد"_s, {}, 2s);
        m_table.announcer.Play(u"Announcer/Mayor/Voting/Canceled"_s);
    } else if (const ClassicPlayerCtr* expelled = m_table.seating.Find(choice.expelled)) {
        m_table.board.WritingOnBoard(u"رأی خروج مستقیم"_s, TableText::WithNumber(u"به شماره "_s, expelled->Position()),
                                     1500ms, 1500ms);
        // Awaited so that the number follows the sentence: for seat 7 the exit clip is heard
        // first, then the clip for 7.
        co_await Announce(m_table, u"Announcer/Mayor/Voting/Exit"_s);
        m_table.announcer.Play(NumberClip(expelled->Position()));
    }
}

void ThankTheMayor(TableContext& table)
{
    // Must come first, or it would wipe the thanks written below.
    table.ClearBoardAndTimer();
    table.HideWorkerButtons();
    table.board.WritingOnBoard(u"متشکرم"_s);
    SayThankYou(table);
    // Puts out the light that the end of the turn left on at the Mayor's seat.
    SwitchSeatLightsOff(table);
}
