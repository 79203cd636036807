#include "table/phases/DayTalk.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Narration.h"
#include "table/steps/SpeakingTurn.h"
#include "wire/records/DayEvents.h"

using Classes::ClassicDayTalker;
using Classes::TurnTimeData;

namespace {

const QString kSkipTalk = u"SkipMyTalkTurn"_s;
/// Taken off a defence that another follows.
constexpr int kDefenceGapSeconds = 2;

} // namespace

DayTalk::DayTalk(TableContext& table, AfterDefence afterDefence)
    : m_table(table)
    , m_afterDefence(afterDefence)
{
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

Task<> DayTalk::GoingDay(TableEvent event, CancelToken token)
{
    OpenDay();
    const auto talkers = event.Read<QList<ClassicDayTalker>>(1);
    if (!talkers.isEmpty())
        co_await AnnounceTalkers(talkers.first().Position, talkers.last().Position, token);
}

Task<> DayTalk::AnnouncementTalkTurns(TableEvent event, CancelToken token)
{
    OpenDay();
    const auto tags = event.Read<QStringList>(1);
    const ClassicPlayerCtr* first = m_table.seating.Find(tags.value(0));
    const ClassicPlayerCtr* last = m_table.seating.Find(tags.value(1));
    if (first && last)
        co_await AnnounceTalkers(first->Position(), last->Position(), token);
}

void DayTalk::OpenDay()
{
    m_table.ResetHeadTimer();
    m_table.icons.SetTimerState(PhaseIcon::Day);
    // A game that opens by day has had no daybreak to name it.
    if (m_table.lights.Status().isEmpty())
        m_table.lights.SetStatus(LightController::DayStatus(m_table.game.DayNumber));
}

Task<> DayTalk::AnnounceTalkers(int first, int last, CancelToken token)
{
    // Short clips end before the board has typed the number, which must stay long enough to be read.
    const auto readUntil = m_table.clock.Elapsed() + 4s;
    co_await AnnounceTalker(u"سر صحبت "_s, u"Announcer/Talk/Start"_s, first);
    const auto pauseEnd = std::max(readUntil, m_table.clock.Elapsed() + 500ms);
    const bool goesOn = co_await m_table.clock.WaitUntil(pauseEnd, token);
    if (goesOn)
        co_await AnnounceTalker(u"انتهای صحبت "_s, u"Announcer/Talk/End"_s, last);
}

Task<> DayTalk::AnnounceTalker(QString title, QString clip, int position)
{
    m_table.board.WritingOnBoard(title, TableText::WithNumber(u"شماره "_s, position), 1500ms, 1500ms);
    co_await m_table.announcer.PlayAsync(clip);
    co_await m_table.announcer.PlayAsync(NumberClip(position));
}

Task<> DayTalk::TalkTurn(TableEvent event, CancelToken token)
{
    const SpeakingTurn turn{.talker = event.Text(1),
                            .time = event.Read<TurnTimeData>(4),
                            .skipAction = kSkipTalk,
                            .ownTitle = u"نوبت صحبت شماست"_s,
                            .othersTitle = u"نوبت صحبت"_s,
                            .challenge = FindChallengeOffer(m_table.SelfTag(), event.Read<QList<ClassicDayTalker>>(2),
                                                            event.Read<QList<Classes::ClassicAllowedChallenges>>(3))};
    const bool isLast = event.Flag(5);

    m_table.icons.SetTimerState(PhaseIcon::Talk);
    const TurnEnd end = co_await RunSpeakingTurn(m_table, turn, token);
    if (end == TurnEnd::RanOut)
        ThankTalker(m_table, isLast);
}

Task<> DayTalk::ChallengeTurn(TableEvent event, CancelToken token)
{
    const SpeakingTurn turn{.talker = event.Text(1),
                            .time = event.Read<TurnTimeData>(2),
                            .skipAction = kSkipTalk,
                            .ownTitle = u"نوبت چالش شماست"_s,
                            .othersTitle = u"نوبت چالش"_s};
    const bool isLast = event.Flag(3);

    const TurnEnd end = co_await RunSpeakingTurn(m_table, turn, token);
    if (end == TurnEnd::RanOut)
        SayThankYou(m_table, !isLast);
}

Task<> DayTalk::DefenseTurn(TableEvent event, CancelToken token)
{
    SpeakingTurn turn{.talker = event.Text(1),
                      .time = event.Read<TurnTimeData>(2),
                      .skipAction = u"SkipDefenseTurn"_s,
                      .ownTitle = u"نوبت دفاع شماست"_s,
                      .othersTitle = u"نوبت دفاع"_s,
                      .listenerButtons = false};
    const bool isLast = event.Flag(3);
    const bool isStanding = event.Flag(4);
    if (!isLast) {
        turn.time.EndTime = turn.time.EndTime.addSecs(-kDefenceGapSeconds);
        turn.time.Duration -= kDefenceGapSeconds;
    }

    m_table.ResetHeadTimer();
    if (ClassicPlayerCtr* defender = m_table.seating.Find(turn.talker); defender && !isStanding) {
        WriteSpeakingBoard(m_table, turn);
        co_await m_table.announcer.PlayAsync(NumberClip(defender->Position()));
        defender->SetPose(ClassicPlayerCtr::Pose::Standing);
        co_await m_table.announcer.PlayAsync(u"Announcer/Please/Defend"_s);
    }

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
