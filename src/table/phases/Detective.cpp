/*
 * Runs the detective's night turn and shows the answer to the inquiry. The turn event opens a seat
 * picker through RunRoleTurn, and the later work-done event closes that work and shows the result
 * for the chosen target. Both handlers share one named picker, and the Inquiries mode fixed at
 * construction decides how the turn's event is read and whether its title tells a remaining count.
 */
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
    // A lambda rather than a member function, because the two modes read the event differently and
    // the payload must be built before the turn starts.
    table.events.On(u"DetectiveTurn"_s, Dispatch::Turn, [this](TableEvent event, CancelToken token) {
        Payload::DetectiveTurn payload = m_inquiries == Inquiries::Counted ? Payload::DetectiveTurn::ReadCounted(event)
                                                                           : Payload::DetectiveTurn::Read(event);
        return DetectiveTurn(std::move(payload), std::move(token));
    });
    table.events.On(u"DetectiveWorkDone"_s, Dispatch::Beside, this, &Detective::DetectiveWorkDone);
}

Task<> Detective::DetectiveTurn(Payload::DetectiveTurn payload, CancelToken token)
{
    Markup title = Markup::FromTags(u"(استعلام مثبت نشانه مافیاست)"_s);
    // The count is only filled in by the counted reading, so it is shown in that mode alone,
    // between the hint and the instruction.
    if (m_inquiries == Inquiries::Counted)
        title += TableText::WithNumber(u" استعلام باقی مانده : "_s, payload.inquiriesLeft);
    title += Markup::FromTags(u"<br>شماره بازیکنی که استعلامش رو میخوای انتخاب کن و کلید تایید رو بزن"_s);

    const RoleTurn turn{.holder = payload.holder,
                        .time = payload.time,
                        .title = u"نوبت کارآگاه"_s,
                        .question = u"استعلام کی رو میخوای؟"_s,
                        .wakeUpClip = u"Announcer/Detective/WakeUp"_s,
                        .choice = RolePicker(u"Detective"_s, title, payload.seats, u"EventDetectiveQuery"_s)};
    co_await RunRoleTurn(m_table, m_picker, turn, token);
}

void Detective::DetectiveWorkDone(const Payload::Inquiry& inquiry)
{
    // The picker's work is finished before the answer is shown, so the answer is not mixed with an
    // open choice.
    FinishRoleWork(m_table, m_picker);
    ShowInquiryAnswer(m_table, inquiry.target, inquiry.answer);
}
