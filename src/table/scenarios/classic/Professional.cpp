/*
 * Runs the professional's night turn and shows what came of it. The turn is described from the
 * payload and left to the shared role-turn step. The event that ends his work is answered beside
 * it, closes the same picker and either goes on to wait for dawn or plays out the shot.
 */
#include "table/scenarios/classic/Professional.h"

#include "table/TableContext.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/RoleTurn.h"
#include "table/steps/SeatSteps.h"

Professional::Professional(TableContext& table)
    : m_table(table)
    , m_picker(SeatPicker::Named(table, u"professional"_s))
{
    table.events.On(u"ProfessionalTurn"_s, Dispatch::Turn, this, &Professional::ProfessionalTurn);
    table.events.On(u"ProfessionalWorkDone"_s, Dispatch::Beside, this, &Professional::ProfessionalWorkDone);
}

Task<> Professional::ProfessionalTurn(Classic::RoleTurn payload, CancelToken token)
{
    // This RoleTurn describes the shared step; Classic::RoleTurn is the event's payload. The seats
    // reach the step only through the picker.
    const RoleTurn turn{.holder = payload.holder,
                        .time = payload.time,
                        .title = u"نوبت حرفه ای"_s,
                        .question = u"آیا شلیک میکنی؟"_s,
                        .wakeUpClip = u"Announcer/Professional/WakeUp"_s,
                        .warning = u"اگر کسی که شات میکنی از تیم مافیا نباشه، خودت کشته میشی"_s,
                        .choice = ProfessionalPicker(payload.seats, 6s)};
    co_await RunRoleTurn(m_table, m_picker, turn, token);
}

void Professional::ProfessionalWorkDone(const Classic::RoleWork& work)
{
    // Closed before the outcome is looked at, so it goes whether he shot or not.
    m_picker.Close();
    if (!work.hasActed) {
        WriteAwaitingDawn(m_table);
        return;
    }

    WriteAwaitingDawn(m_table, u"شلیک انجام شد!"_s);
    // The event names only the target, and the shooter is this client's own player. If either has
    // no seat, the board line is all that shows.
    ClassicPlayerCtr* self = m_table.seating.Self();
    const ClassicPlayerCtr* target = m_table.seating.Find(work.target);
    if (self && target) {
        // The crosshair is sent to the target before the shot, and the shooter's light goes out
        // last.
        m_table.cross.AimAt(*target, 1s, Crosshair::Landing::Still);
        Shoot(m_table, *self, *target);
        self->Seat().SetupLight(false);
    }
}
