#include "table/phases/Detective.h"

#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/RoleTurn.h"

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
    FinishRoleWork(m_table, m_picker);
    ShowInquiryAnswer(m_table, event.Text(1), event.Text(2));
}
