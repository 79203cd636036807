/*
 * Runs the parts of the night that belong to no single role. FallNight puts the table to sleep,
 * the two timed phases write the board and then count down the time their event carries, and
 * SkipNight goes straight to the next day. They share the table's day number, from which the
 * lights take their status.
 */
#include "table/phases/NightFrame.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/steps/Countdown.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"

NightFrame::NightFrame(TableContext& table)
    : m_table(table)
{
    EventTable& events = table.events;
    events.On(u"GoingNight"_s, Dispatch::AfterTurn, [&table] { return FallNight(table); });
    events.On(u"NightPhase"_s, Dispatch::Turn, this, &NightFrame::NightPhase);
    events.On(u"FinishingNightPhase"_s, Dispatch::Turn, this, &NightFrame::FinishingNightPhase);
    events.On(u"SkipNight"_s, Dispatch::AfterTurn, this, &NightFrame::SkipNight);
}

Task<> FallNight(TableContext& table, CancelToken token)
{
    // Clearing comes first, since it would otherwise wipe the nightfall text written below.
    table.ClearBoardAndTimer();
    ClearDefenceBadges(table);
    ClearSilenceBadges(table);
    table.MuteEveryone();

    WriteOnBoard(table, table.profile.phrases.nightFalls);
    co_await Announce(table, u"Announcer/ItsNight"_s, token);
    // The day number is not raised here: the night takes the number of the day before it, and the
    // lights change only after the awaited call.
    table.lights.GoingNight(LightController::NightStatus(table.game.DayNumber));
    table.icons.SetTimerState(PhaseIcon::Night);
}

Task<> NightFrame::NightPhase(Payload::Timed night, CancelToken token)
{
    const Classes::TurnTimeData time = night.time;
    m_table.board.WritingOnBoard(u"فاز شب"_s, u"لطفا منتظر بمانید"_s, 1s, 1500ms);
    co_await Countdown(m_table, time, token);
}

Task<> NightFrame::FinishingNightPhase(Payload::Timed finishing, CancelToken token)
{
    const Classes::TurnTimeData time = finishing.time;
    m_table.board.WritingOnBoard(u"پایان شب"_s, u"تکمیل عملیات های شب"_s, 1s, 1500ms);
    // An aim left over from the night would otherwise stay on the table through this last
    // countdown.
    m_table.cross.Clear();
    co_await Countdown(m_table, time, token, Pulse::Off);
}

void NightFrame::SkipNight(const Payload::DayNumber& next)
{
    m_table.ClearBoardAndTimer();
    m_table.HideWorkerButtons();
    m_table.icons.SetTimerState(PhaseIcon::Day);
    // Set before the lights, because DayStatus is worked out from the new number.
    m_table.game.DayNumber = next.day;
    m_table.lights.SetStatus(LightController::DayStatus(m_table.game.DayNumber));
}
