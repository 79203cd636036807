#include "table/phases/Detective.h"

#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/RoleTurn.h"
#include "ui/feedback/ToastController.h"

Detective::Detective(TableContext& table, Inquiries inquiries)
    : m_table(table)
    , m_picker(SeatPicker::Named(table, u"detective"_s))
    , m_inquiries(inquiries)
{
    table.events.On(u"DetectiveTurn"_s, Dispatch::Turn, this, &Detective::DetectiveTurn);
    table.events.On(u"DetectiveWorkDone"_s, Dispatch::Beside, this, &Detective::DetectiveWorkDone);
}

Task<> Detective::DetectiveTurn(TableEvent event, CancelToken token)
{
    const bool isCounted = m_inquiries == Inquiries::Counted;
    Markup title = Markup::FromTags(u"(استعلام مثبت نشانه مافیاست)"_s);
    if (isCounted)
        title += TableText::WithNumber(u" استعلام باقی مانده : "_s, event.Text(3));
    title += Markup::FromTags(u"<br>شماره بازیکنی که استعلامش رو میخوای انتخاب کن و کلید تایید رو بزن"_s);

    const RoleTurn turn{.holder = event.Text(1),
                        .time = event.Read<Classes::TurnTimeData>(isCounted ? 4 : 3),
                        .title = u"نوبت کارآگاه"_s,
                        .question = u"استعلام کی رو میخوای؟"_s,
                        .wakeUpClip = u"Announcer/Detective/WakeUp"_s,
                        .choice =
                            RolePicker(u"Detective"_s, title, event.Read<QList<int>>(2), u"EventDetectiveQuery"_s)};
    co_await RunRoleTurn(m_table, m_picker, turn, token);
}

void Detective::DetectiveWorkDone(const TableEvent& event)
{
    using enum ToastController::Type;

    FinishRoleWork(m_table, m_picker);
    const ClassicPlayerCtr* suspect = m_table.seating.Find(event.Text(1));
    if (!suspect)
        return;

    const QString answer = event.Text(2);
    const bool isPositive = answer == u"Positive";
    const Markup text =
        TableText::WithNumber(u"استعلام بازیکن شماره "_s, suspect->Position(), isPositive ? u" مثبته"_s : u" منفیه"_s);
    m_table.toasts.AddToast(isPositive ? Successful : LowLevelError, text, 5);
    m_table.serverReAct.ShowServerReAction(answer, 4s);
}
