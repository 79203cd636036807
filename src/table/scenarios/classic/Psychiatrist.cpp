#include "table/scenarios/classic/Psychiatrist.h"

#include "audio/Announcer.h"
#include "audio/DataSound.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/Narration.h"
#include "table/steps/RoleTurn.h"
#include "table/steps/SeatSteps.h"

Psychiatrist::Psychiatrist(TableContext& table)
    : m_table(table)
    , m_picker(SeatPicker::Named(table, u"psychiatrist"_s))
{
    EventTable& events = table.events;
    events.On(u"PsychiatristTurn"_s, Dispatch::Turn, [this](TableEvent event, CancelToken token) {
        Classic::RoleTurn payload = Classic::RoleTurn::ReadWithUses(event);
        return PsychiatristTurn(std::move(payload), std::move(token));
    });
    events.On(u"PsychiatristWorkDone"_s, Dispatch::Beside, this, &Psychiatrist::PsychiatristWorkDone);
    events.On(u"AnnouncePsychiatristWork"_s, Dispatch::Beside, this, &Psychiatrist::AnnouncePsychiatristWork);
}

Task<> Psychiatrist::PsychiatristTurn(Classic::RoleTurn payload, CancelToken token)
{
    const RoleTurn turn{.holder = payload.holder,
                        .time = payload.time,
                        .title = u"نوبت روانپزشک"_s,
                        .question = u"کسی را ساکت میکنی؟"_s,
                        .wakeUpClip = u"Announcer/Psychiatrist/WakeUp"_s,
                        .warning = UsesLeftWarning(payload.usesLeft),
                        .choice = SilencePicker(payload.seats)};
    co_await RunRoleTurn(m_table, m_picker, turn, token);
}

void Psychiatrist::PsychiatristWorkDone(const Classic::RoleWork& work)
{
    FinishRoleWork(m_table, m_picker);
    if (work.hasActed)
        PlaySeatEffect(m_table, work.target, SeatEffect::kPsychiatrist, DataSound::LecterSpell);
}

Task<> Psychiatrist::AnnouncePsychiatristWork(Classic::RoleWork work)
{
    m_table.announcer.Stop();
    if (m_table.lights.IsNight())
        m_table.lights.GoingDay(LightController::DayStatus(m_table.game.DayNumber));

    if (!work.hasActed) {
        m_table.board.WritingOnBoard(u"روانپزشک"_s, u"کسی رو ساکت نکرد"_s, 1500ms, 1500ms);
        m_table.announcer.Play(u"Announcer/Psychiatrist/Decided/None"_s);
        co_return;
    }

    const ClassicPlayerCtr* silenced = m_table.seating.Find(work.target);
    if (!silenced)
        co_return;
    m_table.board.WritingOnBoard(u"روان پزشک تصمیم گرفت"_s,
                                 TableText::WithNumber(u"امروز شماره "_s, silenced->Position(), u" ساکت باشه"_s), 2s,
                                 2s);
    co_await m_table.announcer.PlayAsync(u"Announcer/Psychiatrist/Decided"_s);
    co_await m_table.announcer.PlayAsync(NumberClip(silenced->Position()));
    m_table.announcer.Play(u"Announcer/Today/BeQuiet"_s);
    silenced->Seat().SetSilence(true);
}
