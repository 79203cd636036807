/*
 * Runs the citizen doctor's night turn from two table events. The first describes the turn, with
 * its holder, time, texts, clip and picker, and hands it to RunRoleTurn; the second ends the
 * role's work and plays an effect on the saved player's seat. Both handlers use the same picker.
 */
#include "table/phases/CitizenDoctor.h"

#include "audio/DataSound.h"
#include "table/TableContext.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/RoleTurn.h"
#include "table/steps/SeatSteps.h"

CitizenDoctor::CitizenDoctor(TableContext& table)
    : m_table(table)
    , m_picker(SeatPicker::Named(table, u"citizenDoctor"_s))
{
    table.events.On(u"CitizenDoctorTurn"_s, Dispatch::Turn, this, &CitizenDoctor::CitizenDoctorTurn);
    table.events.On(u"CitizenDrSelectedTarget"_s, Dispatch::Beside, this, &CitizenDoctor::CitizenDrSelectedTarget);
}

Task<> CitizenDoctor::CitizenDoctorTurn(Payload::DoctorTurn payload, CancelToken token)
{
    // The payload is taken by value, so this reference and the turn built from it last in the
    // coroutine's frame until RunRoleTurn finishes.
    const QList<int>& seats = payload.seats;
    const RoleTurn turn{.holder = payload.holder,
                        .time = payload.time,
                        .title = u"نوبت دکتر شهروند"_s,
                        .question = u"کی رو نجات میدی؟"_s,
                        .wakeUpClip = u"Announcer/CitizenDoctor/WakeUp"_s,
                        .warning = SaveWarning(m_table, seats, u"هر کسی به غیر از خودت رو میتونی نجات بدی"_s),
                        .choice = SavePicker(u"CitizenDoctor"_s, seats, u"EventCitizenDrTreat"_s)};
    co_await RunRoleTurn(m_table, m_picker, turn, token);
}

void CitizenDoctor::CitizenDrSelectedTarget(const Payload::Player& saved)
{
    FinishRoleWork(m_table, m_picker);
    PlaySeatEffect(m_table, saved.tag, SeatEffect::kCitizenDoctor, DataSound::DoctorSpell);
}
