/*
 * Carries the exit vote, the criminal record and the status query from event to board, toast and
 * voice. For an exit vote the defender is called and stands while the voting turn runs, then the
 * votes are announced, and a later event clears the table and tells the outcome. The status query
 * has a vote of its own, and its result arrives as a death report that is stored and read aloud.
 * Outcomes come ready-made in the payloads: nothing here counts votes or marks a player dead.
 */
#include "table/scenarios/ranger/RangerVotes.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/scenarios/ranger/DeathReportPanel.h"
#include "table/scenarios/ranger/Payloads.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/VoteTurn.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using Pose = ClassicPlayerCtr::Pose;
using enum ToastController::Type;

// The panel is registered under the name that RangerProfile ties to the death report button; only
// a reference is kept here.
RangerVotes::RangerVotes(TableContext& table)
    : m_table(table)
    , m_report(table.panels.Add<DeathReportPanel>(PanelName::kDeathReport, PanelGroup::Other, table.Models(),
                                                  table.services.layers))
{
    EventTable& events = table.events;
    events.On(u"GoingVoting"_s, Dispatch::AfterTurn, this, &RangerVotes::GoingVoting);
    events.On(u"SecondVotingFor"_s, Dispatch::Turn, this, &RangerVotes::SecondVotingFor);
    events.On(u"CountingSecondVote"_s, Dispatch::Turn, this, &RangerVotes::CountingSecondVote);
    events.On(u"SecondVoteDone"_s, Dispatch::AfterTurn, this, &RangerVotes::SecondVoteDone);
    events.On(u"CriminalRecord"_s, Dispatch::AfterTurn, this, &RangerVotes::CriminalRecord);
    events.On(u"CriminalDead"_s, Dispatch::AfterTurn, this, &RangerVotes::CriminalDead);
    events.On(u"QueryVotingTurn"_s, Dispatch::Turn, this, &RangerVotes::QueryVotingTurn);
    events.On(u"CountingQueryVote"_s, Dispatch::AfterTurn, this, &RangerVotes::CountingQueryVote);
    events.On(u"AnnounceStatusQuery"_s, Dispatch::Beside, this, &RangerVotes::AnnounceStatusQuery);
}

void RangerVotes::GoingVoting(const Ranger::GoingVoting& going)
{
    // Clearing comes first, or it would wipe the line written below.
    m_table.ClearBoardAndTimer();
    m_table.HideWorkerButtons();
    m_table.announcer.Play(u"Announcer/Vote/Going"_s);
    m_table.board.WritingOnBoard(going.isFirst ? u"میریم برای رأی گیری"_s : u"میریم برای رأی خروج"_s, {}, 2s, 1s);
    m_table.MuteEveryone();
}

Task<> RangerVotes::SecondVotingFor(Ranger::SecondVote vote, CancelToken token)
{
    // A player who is not among the voters still goes through the turn, but with mayVote false.
    const VoteTurn turn{.action = u"SecondVotingToPlayer"_s,
                        .target = vote.target,
                        .time = vote.time,
                        .mayVote = vote.voters.contains(m_table.SelfTag())};

    ClassicPlayerCtr* defender = m_table.seating.Find(turn.target);
    // Set up before the first wait, so the defender sits down again however the turn is left, even
    // during the call. SetPose ignores this for a defender who is no longer alive.
    const auto end = qScopeGuard([defender] {
        if (defender)
            defender->SetPose(Pose::Sitting);
    });
    // A tag without a seat skips the call and the standing, yet the vote itself still runs.
    if (defender) {
        co_await CallVoteFor(m_table, *defender);
        defender->SetPose(Pose::Standing);
    }
    co_await RunVoteTurn(m_table, turn, token);
}

Task<> RangerVotes::CountingSecondVote(Ranger::SecondVoteCount count)
{
    co_await AnnounceVotes(m_table, count.votes);
}

void RangerVotes::ClearVote()
{
    // The count stays on the board while its outcome is told.
    m_table.StopTimer();
    m_table.HideWorkerButtons();
    ClearDefenceBadges(m_table);
    ClearSilenceBadges(m_table);
}

void RangerVotes::SecondVoteDone(const Ranger::SecondVoteDone& done)
{
    // Done before the lookup, so the vote's timer, buttons and badges go even when the defender
    // has no seat.
    ClearVote();
    const ClassicPlayerCtr* defender = m_table.seating.Find(done.defender);
    if (!defender)
        return;

    switch (done.outcome) {
    case Answers::SecondVote::HighVoterDead: {
        // For a defender in seat 4 with 6 votes, the toast names player 4 and then says that he
        // will be executed with 6 votes in favour. The record is not changed here.
        const Markup text = TableText::PlayerNumber(defender->Position()) +
                            TableText::WithNumber(u" ، با "_s, done.votes, u" رأی موافق، اعدام خواهد شد"_s);
        m_table.toasts.AddToast(Warning, text, 6);
        break;
    }
    case Answers::SecondVote::ReadyToGoingNight:
        m_table.board.WritingOnBoard(TableText::PlayerNumber(defender->Position()), u"از بازی خارج نمیشه"_s);
        SayThankYou(m_table);
        break;
    case Answers::SecondVote::Unknown:
        break;
    }
}

void RangerVotes::CriminalRecord(const Ranger::CriminalRecord& record)
{
    ClearVote();
    // Seats keep the order of the tags, and a tag without a seat is left out: players in seats 7
    // and 3 are written as "7,3".
    QStringList seats;
    for (const QString& tag : record.tags) {
        if (const ClassicPlayerCtr* player = m_table.seating.Find(tag))
            seats.append(QString::number(player->Position()));
    }
    m_table.board.WritingOnBoard(u"ثبت سابقه"_s);
    const Markup text = TableText::WithNumber({}, u"+1"_s, u" سابقه برای بازیکن های شماره "_s) +
                        TableText::WithNumber({}, seats.join(u','), u" ثبت شد"_s);
    m_table.toasts.AddToast(Warning, text);
    m_table.announcer.Play(u"Announcer/CriminalRecord"_s);
}

void RangerVotes::CriminalDead(const Ranger::CriminalDead& dead)
{
    // Only tells of the execution and its number of records; an unknown tag shows nothing.
    if (const ClassicPlayerCtr* player = m_table.seating.Find(dead.tag)) {
        const Markup text = TableText::PlayerNumber(player->Position()) +
                            TableText::WithNumber(u" ، با "_s, dead.records, u" سابقه، اعدام خواهد شد"_s);
        m_table.toasts.AddToast(Warning, text, 6);
    }
}

Task<> RangerVotes::QueryVotingTurn(Ranger::QueryVote query, CancelToken token)
{
    // No target is set, because the vote is about the query and not about a seated player.
    const VoteTurn turn{
        .action = u"VotingToQuery"_s, .time = query.time, .mayVote = query.voters.contains(m_table.SelfTag())};

    m_table.board.WritingOnBoard(u"رأی گیری برای"_s, u"استعلام وضعیت"_s, 2s, 2s);
    m_table.announcer.Play(u"Ranger/Announcer/Vote/Query"_s);
    co_await RunVoteTurn(m_table, turn, token);
}

Task<> RangerVotes::CountingQueryVote(Ranger::QueryCount count)
{
    // The verdict is taken from isPassed rather than worked out from the votes, and its toast is
    // raised before the votes are announced.
    if (count.isPassed)
        m_table.toasts.AddToast(Successful, u"به درخواست اکثریت، استعلام وضعیت شهر اعلام میشه"_s);
    else
        m_table.toasts.AddToast(Warning, u"رأی ها برای استعلام وضعیت کافی نبود!"_s);
    co_await AnnounceVotes(m_table, count.votes);
}

Task<> RangerVotes::AnnounceStatusQuery(Ranger::StatusQuery query)
{
    Announcer& announcer = m_table.announcer;
    // Silences a line that is still playing, so that the report does not start over it.
    announcer.Stop();
    const Classes::SideDeathReport report = query.report;
    // Stored before the first wait, so the table has the report even if the reading is cut short.
    m_table.game.deathReport = QVariant::fromValue(report);
    m_table.board.WritingOnBoard(u"گزارش وضعیت"_s);
    // With nobody out on either side, one line is enough and the panel stays closed.
    if (report.MafiaDeads < 1 && report.CitizenDeads < 1) {
        announcer.Play(u"Ranger/Announcer/NoOne/Left"_s);
        co_return;
    }

    co_await Announce(m_table, u"Ranger/Announcer/Query/FromGame"_s);
    // Stays open while the lines below are awaited one after another.
    m_report.Open();
    const auto persons = [](int count) { return u"Announcer/Person/%1"_s.arg(count); };
    // With 2 mafia and 1 citizen out, the lines are Person/2, ExitMafia/And, Person/1,
    // ExitCitizen. With 0 and 3 they are Person/3 and ExitCitizen, so a side without losses is not
    // mentioned.
    if (report.MafiaDeads >= 1) {
        co_await Announce(m_table, persons(report.MafiaDeads));
        const QString side = report.CitizenDeads >= 1 ? u"Ranger/Announcer/Query/ExitMafia/And"_s
                                                      : u"Ranger/Announcer/Query/ExitMafia"_s;
        co_await Announce(m_table, side);
    }
    if (report.CitizenDeads >= 1) {
        co_await Announce(m_table, persons(report.CitizenDeads));
        co_await Announce(m_table, u"Ranger/Announcer/Query/ExitCitizen"_s);
    }
    m_report.Close();
}
