/*
 * Plays the psychiatrist's part in three steps, bound as table events: his night turn, the close
 * of that turn, and the morning's word on whom he silenced. The night step is a turn that can be
 * cancelled, while the other two run beside whatever turn is going. The first two share one seat
 * picker, which asks for the target and is handed to FinishRoleWork afterwards. AnnounceSilence is
 * a free function on the table, so it can be awaited without a Psychiatrist object.
 */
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
    // Whatever clip is still playing is cut first, so the announcement is not spoken over it.
    m_table.announcer.Stop();
    co_await AnnounceSilence(m_table, std::move(work));
}

Task<> AnnounceSilence(TableContext& table, Classic::RoleWork work, CancelToken token)
{
    const TablePhrases::Night& phrases = table.profile.phrases.night;
    // The light changes only if it is still night. The day's status is built from DayNumber as it
    // stands, since nothing here advances it.
    if (table.lights.IsNight())
        table.lights.GoingDay(LightController::DayStatus(table.game.DayNumber));

    if (!work.hasActed) {
        WriteOnBoard(table, phrases.nobodySilenced);
        co_await Announce(table, u"Announcer/Psychiatrist/Decided/None"_s, token, phrases.afterNobodySilencedCall);
        co_return;
    }
    // One who is not at the table is not announced, nor is anybody else in his place.
    const ClassicPlayerCtr* silenced = table.seating.Find(work.target);
    if (!silenced)
        co_return;
    const int seat = silenced->Position();
    // An empty title selects the plain board line with the seat number; otherwise the title and
    // the numbered sentence go up together.
    if (phrases.silencedTitle.isEmpty())
        WriteOnBoard(table, phrases.silenced, seat);
    else
        table.board.WritingOnBoard(phrases.silencedTitle,
                                   TableText::WithNumber(phrases.silenced.before, seat, phrases.silenced.after), 2s,
                                   phrases.silenced.time);
    co_await Announce(table, u"Announcer/Psychiatrist/Decided"_s, token);
    co_await Announce(table, NumberClip(seat), token);
    // The phrase flag decides the badge's timing: awaited, it appears after the clip has been
    // heard; merely played, it appears as the clip begins.
    if (phrases.silencesOnceHeard)
        co_await Announce(table, u"Announcer/Today/BeQuiet"_s, token);
    else
        table.announcer.Play(u"Announcer/Today/BeQuiet"_s);
    silenced->Seat().SetSilence(true);
}
