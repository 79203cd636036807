/*
 * Hooks the introduction night into the table's event table: its start, three hand raises and its
 * end. The handlers keep no state of their own; they work on the shared table, whose DayNumber
 * stays as it was until the night has ended. The row that sets the mafia team's roles is wrapped,
 * so that names it reddens too early lose the mark again.
 */
#include "table/scenarios/ranger/RangerIntroduction.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/events/Payloads.h"
#include "table/scenarios/ranger/Payloads.h"
#include "table/steps/Narration.h"
#include "table/steps/TeamSteps.h"
#include "table/steps/VoteTurn.h"
#include "ui/feedback/ToastController.h"

namespace {

/// The set-up's count of an introduction night that is under way.
constexpr int kIntroductionState = 5;

} // namespace

RangerIntroduction::RangerIntroduction(TableContext& table)
    : m_table(table)
{
    EventTable& events = table.events;
    events.On(u"IntroductionNight"_s, Dispatch::Turn,
              [&table](const Payload::Timed& night) { return BeginIntroductionNight(table, night.time); });
    // Only the mafia see who is who, and nobody is called by name.
    const auto handUp = [&table](QString role, QString boardLine, QString toastEnding) {
        // Built once at registration and held by value, since handUp's parameters are gone when
        // the event arrives.
        return [&table, step = HandUp{
                            .role = role, .boardLine = boardLine, .toastEnding = toastEnding, .isForMafiaOnly = true}] {
            return RaiseHand(table, step);
        };
    };
    events.On(u"IntroductionNight/GodFatherHandUp"_s, Dispatch::Turn,
              handUp(u"GodFather"_s, u"معرفی پدرخوانده"_s, u" پدرخوانده"_s));
    events.On(u"IntroductionNight/NatoHandUp"_s, Dispatch::Turn, handUp(u"Nato"_s, u"معرفی ناتو"_s, u" ناتو"_s));
    events.On(u"IntroductionNight/HostageTakerHandUp"_s, Dispatch::Turn,
              handUp(u"HostageTaker"_s, u"معرفی گروگانگیر"_s, u" گروگانگیر"_s));
    events.On(u"IntroductionNightEnd"_s, Dispatch::Turn, this, &RangerIntroduction::IntroductionNightEnd);
    events.Wrap(u"InitMafiaPlayers"_s, std::bind_front(&RangerIntroduction::InitMafiaPlayers, this));
}

Task<> RangerIntroduction::IntroductionNightEnd()
{
    co_await EndIntroductionNight(m_table);
    // Set after the ending has finished; from here on InitMafiaPlayers leaves the names red
    // whatever the state.
    m_table.game.DayNumber = 1;
}

Task<> RangerIntroduction::InitMafiaPlayers(TableEvent event, CancelToken token, EventTable::Flow setRoles)
{
    // The team's names turn red at the introduction night, or at once in a game that is past it.
    const auto team = Ranger::MafiaTeam::Read(event);
    // State 4 on day 0 gives false, so new marks are undone; state 5, or any state on day 2, gives
    // true.
    const bool marks = team.state == kIntroductionState || m_table.game.DayNumber != 0;
    QList<ClassicPlayerCtr*> unmarked;
    if (!marks) {
        // Collected before the wrapped row runs, because afterwards its marks could not be told
        // from older ones, which must stay.
        for (const auto& member : team.players) {
            if (ClassicPlayerCtr* player = m_table.seating.Find(member.Tag); player && !player->IsTeammate())
                unmarked.append(player);
        }
    }
    co_await setRoles(event, token);
    for (ClassicPlayerCtr* player : std::as_const(unmarked))
        player->MarkTeammate(false);
}
