/*
 * Registers the handlers for a day's speaking events: the opening, talks, challenges, defences and
 * the notice that nobody defends. The three turn handlers translate their payload into a
 * SpeakingTurn, hand it to RunSpeakingTurn, and use the TurnEnd that comes back to decide whether
 * the announcer thanks the speaker. Shared table state, such as the timer icon and the challenge
 * flag, is kept in step partly by hooks given at registration and partly by the handlers.
 */
#include "table/phases/DayTalk.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Narration.h"
#include "table/steps/SpeakingTurn.h"
#include "wire/records/DayEvents.h"

using Classes::ClassicDayTalker;

namespace {

// Talks and challenges are skipped with this same action; a defence has its own.
const QString kSkipTalk = u"SkipMyTalkTurn"_s;
/// Taken off a defence that another follows.
constexpr int kDefenceGapSeconds = 2;

} // namespace

DayTalk::DayTalk(TableContext& table, AfterDefence afterDefence)
    : m_table(table)
    , m_afterDefence(afterDefence)
{
    // Both talk and challenge turns carry this hook, so the flag set for one turn cannot linger
    // into a later one.
    const EventHooks forgetChallenge{.afterHandOver = [&table] { table.game.nextTalkIsChallenge = false; }};
    const EventHooks lightDefence{.before = [&table] { table.icons.SetTimerState(PhaseIcon::Defence); }};

    EventTable& events = table.events;
    events.On(u"IntroductionGoingDay"_s, Dispatch::Turn, this, &DayTalk::GoingDay);
    events.On(u"AnnouncementTalkTurns"_s, Dispatch::Turn, this, &DayTalk::AnnouncementTalkTurns);
    events.On(u"TalkingTurn"_s, Dispatch::Turn, this, &DayTalk::TalkTurn, forgetChallenge);
    events.On(u"ChallengeTurn"_s, Dispatch::Turn, this, &DayTalk::ChallengeTurn, forgetChallenge);
    events.On(u"DefenseTurn"_s, Dispatch::Turn, this, &DayTalk::DefenseTurn, lightDefence);
    events.On(u"AnnouncementNoOneDefend"_s, Dispatch::AfterTurn, this, &DayTalk::AnnouncementNoOneDefend);
}

Task<> DayTalk::GoingDay(Payload::DayOpening opening, CancelToken token)
{
    OpenDay();
    const QList<ClassicDayTalker>& talkers = opening.talkers;
    // With no talkers the day still opens, only without the announcement.
    if (!talkers.isEmpty())
        co_await AnnounceTalkers(m_table, talkers.first().Position, talkers.last().Position, token);
}

Task<> DayTalk::AnnouncementTalkTurns(Payload::TalkOrder order, CancelToken token)
{
    OpenDay();
    const ClassicPlayerCtr* first = m_table.seating.Find(order.first);
    const ClassicPlayerCtr* last = m_table.seating.Find(order.last);
    // The order names its talkers by tag, and the announcement needs seat positions, so it is left
    // out unless both are seated.
    if (first && last)
        co_await AnnounceTalkers(m_table, first->Position(), last->Position(), token);
}

// Both openings come through here. The day icon is set after the clearing, and a status already on
// the lights is kept.
void DayTalk::OpenDay()
{
    m_table.ClearBoardAndTimer();
    m_table.icons.SetTimerState(PhaseIcon::Day);
    // A game that opens by day has had no daybreak to name it.
    if (m_table.lights.Status().isEmpty())
        m_table.lights.SetStatus(LightController::DayStatus(m_table.game.DayNumber));
}

Task<> DayTalk::TalkTurn(Payload::TalkTurn talk, CancelToken token)
{
    // Of the three turns only this one looks for a challenge offer; the others leave that field at
    // its default.
    const SpeakingTurn turn{.talker = talk.talker,
                            .time = talk.time,
                            .skipAction = kSkipTalk,
                            .ownTitle = u"نوبت صحبت شماست"_s,
                            .othersTitle = u"نوبت صحبت"_s,
                            .challenge = FindChallengeOffer(m_table.SelfTag(), talk.talkers, talk.challenges)};
    const bool isLast = talk.isLast;

    m_table.icons.SetTimerState(PhaseIcon::Talk);
    const TurnEnd end = co_await RunSpeakingTurn(m_table, turn, token);
    // A turn that ended in another way than running out gets no thanks here.
    if (end == TurnEnd::RanOut)
        ThankTalker(m_table, isLast);
}

Task<> DayTalk::ChallengeTurn(Payload::ChallengeTurn challenge, CancelToken token)
{
    const SpeakingTurn turn{.talker = challenge.talker,
                            .time = challenge.time,
                            .skipAction = kSkipTalk,
                            .ownTitle = u"نوبت چالش شماست"_s,
                            .othersTitle = u"نوبت چالش"_s};
    const bool isLast = challenge.isLast;

    const TurnEnd end = co_await RunSpeakingTurn(m_table, turn, token);
    // The flag asks for the thanks that lead on to a next speaker, so it is off after the last
    // challenge.
    if (end == TurnEnd::RanOut)
        SayThankYou(m_table, !isLast);
}

Task<> DayTalk::DefenseTurn(Payload::DefenceTurn defence, CancelToken token)
{
    SpeakingTurn turn{.talker = defence.defender,
                      .time = defence.time,
                      .skipAction = u"SkipDefenseTurn"_s,
                      .ownTitle = u"نوبت دفاع شماست"_s,
                      .othersTitle = u"نوبت دفاع"_s,
                      .listenerButtons = false};
    const bool isLast = defence.isLast;
    const bool isStanding = defence.isStanding;
    // End and duration shrink together, so the start they imply stays put: 30 seconds ending at
    // 12:00:30 become 28 ending at 12:00:28. The last defence keeps its full time.
    if (!isLast) {
        turn.time.EndTime = turn.time.EndTime.addSecs(-kDefenceGapSeconds);
        turn.time.Duration -= kDefenceGapSeconds;
    }

    m_table.ClearBoardAndTimer();
    // A defender who already stands is not called up again, and an unknown tag only skips the
    // call: the turn itself still runs.
    if (ClassicPlayerCtr* defender = m_table.seating.Find(turn.talker); defender && !isStanding)
        co_await CallUpDefender(m_table, turn, *defender);

    // Read before the speech starts, because the call above may have used up the turn. A turn
    // cancelled by then is still closed with thanks, whereas one cancelled during the speech is
    // not.
    const bool isOverAlready = token.IsCancelled();
    const TurnEnd end = co_await RunSpeakingTurn(m_table, turn, token);
    if (end == TurnEnd::RanOut || isOverAlready)
        SayThankYou(m_table, !isLast && m_afterDefence == AfterDefence::ThankYouNext);
}

void DayTalk::AnnouncementNoOneDefend()
{
    m_table.board.WritingOnBoard(u"کسی به دفاعیه نرفت"_s);
    m_table.announcer.Play(m_table.announcer.Variant(u"Announcer/NoOne/Defend"_s));
}
