/*
 * Groups players who ask for the same scenario into matches, makes up the missing seats with bots
 * and runs a timed ready check before RankedRooms takes over. A request passes from JoinQueue to
 * Enqueue, which starts one coroutine for a new match: Gather counts bots in, then CheckReadiness
 * waits for confirmations. Incoming messages and that coroutine work on the same Match, and either
 * can end it. Once ReportReady has returned true or Regather has run, the old reference must not
 * be used again.
 */
#include "standin/matchmaking/RankedQueue.h"

#include "core/Clock.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/game/Scenario.h"
#include "standin/matchmaking/Entry.h"
#include "standin/matchmaking/RankedRooms.h"
#include "wire/records/Account.h"
#include "wire/records/Penalties.h"
#include "wire/records/Reply.h"
#include "wire/records/Table.h"

namespace Standin {

namespace {

constexpr auto kBotFound = 700ms;
/// The bots confirm one by one over a few seconds, and the counter shows people what is awaited.
constexpr auto kBotConfirms = 500ms;
const QString kJoinAnswer = u"ResultJoinQueue"_s;

QString Answer(const QString& result, const QString& data = {})
{
    return Json::Write(Classes::CallBackResult{.Result = result, .Data = data});
}

} // namespace

RankedQueue::RankedQueue(Server& server)
    : m_server(server)
{
    server.On(u"JoinQueue"_s, this, &RankedQueue::JoinQueue);
    server.On(u"SetReadyMatchingQueue"_s, this, &RankedQueue::SetReady);
    server.On(u"LeaveQueue"_s, [this](Peer& peer, const Message&) {
        const QString& tag = peer.User().Tag;
        Withdraw(tag);
        // False tells the player that he already sits in a ranked room, which Withdraw does not
        // touch.
        peer.Send(u"ResultLeaveQueue"_s, {peer.Personal(!m_server.Get<RankedRooms>().Holds(tag))});
    });
    server.On(u"CancelMatchFinder"_s, [this](Peer& peer, const Message&) { Withdraw(peer.User().Tag); });
    connect(&server, &Server::left, this, [this](const Peer& peer) { Withdraw(peer.User().Tag); });
}

bool RankedQueue::Holds(const QString& tag)
{
    return MatchOf(tag) != nullptr;
}

void RankedQueue::JoinQueue(Peer& peer, const Message& request)
{
    const Classes::User& user = peer.User();
    const auto answer = [&](const QString& result, const QString& data = {}) {
        peer.Send(kJoinAnswer, {peer.Personal(Answer(result, data))});
    };
    const QList<Classes::ScenariosData>& offered = m_server.Get<Catalogue>().settings.ScenariosData;
    const auto scenario = std::ranges::find(offered, request.Raw(0).toInt(), &Classes::ScenariosData::Index);

    if (const QString engagement = Engagement(m_server, user.Tag); !engagement.isEmpty()) {
        answer(u"Error"_s, Holds(user.Tag) ? u"AlreadyInQueue"_s : engagement);
    } else if (scenario == offered.end() || !scenario->ScenarioState.State || !RulesOf(*scenario)) {
        answer(u"ScenarioDisable"_s);
    } else if (const QString shortage = Shortage(user, scenario->Prize); !shortage.isEmpty()) {
        answer(shortage);
    } else if (!RefuseForPenalty(peer)) {
        // Sent before Enqueue, because joining an open match sends the queue counter at once.
        answer(u"Joined"_s);
        Enqueue(user.Tag, *scenario);
    }
}

bool RankedQueue::RefuseForPenalty(Peer& peer)
{
    // A tag without a penalty reads as zero, which gives nothing left to serve. Rounding up keeps
    // the last moment a refusal: 200 ms left is told as 1 second, not 0.
    const auto left =
        std::chrono::ceil<std::chrono::seconds>(m_penaltyEnds.value(peer.User().Tag) - m_server.clock.Elapsed());
    if (left <= 0s)
        return false;
    const Classes::Punish punish{
        .IsPunish = true, .PunishCount = 1, .Punishments = {{int(left.count()), u"MissedReadyCheck"_s}}};
    peer.Send(kJoinAnswer, {peer.Personal(Answer(u"Punish"_s)), peer.Personal(punish)});
    return true;
}

void RankedQueue::Enqueue(const QString& tag, const Classes::ScenariosData& scenario)
{
    // Only people count against the seats here, since a bot counted so far holds no place. Once a
    // check has its id, nobody can be added to the match.
    const auto open = std::ranges::find_if(m_matches, [&](const Match& match) {
        return match.scenario.Index == scenario.Index && match.checkId.isEmpty() && match.players.size() < match.seats;
    });
    Match& match = open != m_matches.end() ? *open : m_matches.emplace_back();
    match.players.append(tag);
    // A busy flow means that Gather is already running for this match, so the newcomer only
    // changes the counter. A new match has no flow yet and gets its scenario and seats before
    // Gather reads them.
    if (match.flow.IsBusy()) {
        ReportNeeded(match);
        return;
    }
    match.scenario = scenario;
    match.seats = int(RulesOf(scenario)->roles.size());
    match.flow.Start(Gather(match));
}

void RankedQueue::Withdraw(const QString& tag)
{
    Match* match = MatchOf(tag);
    if (!match)
        return;
    match->players.removeOne(tag);
    // Leaving during a ready check breaks it for everyone, and the rest queue again without a
    // penalty. Before the check the others simply wait on with one more seat to fill; an empty
    // match is dropped.
    if (match->players.isEmpty() || !match->checkId.isEmpty())
        Regather(*match);
    else
        ReportNeeded(*match);
}

Task<> RankedQueue::Gather(Match& match)
{
    // One bot is counted after each wait. With 10 seats and one player, nine waits of 700 ms bring
    // 1 + 9 = 10, after about 6.3 seconds.
    do {
        ReportNeeded(match);
        co_await m_server.clock.Wait(kBotFound);
    } while (match.players.size() + ++match.bots < match.seats);
    ReportNeeded(match);
    co_await CheckReadiness(match);
}

Task<> RankedQueue::CheckReadiness(Match& match)
{
    Clock& clock = m_server.clock;
    const Clock::Duration deadline = clock.Elapsed() + kReadyTime;
    const Classes::TurnTimeData time{clock.Now(), clock.Now().addSecs(kReadyTime.count()), kReadyTime.count()};
    match.checkId = NewRoomId();
    // From here the count means bots that have confirmed, so it starts again from nothing.
    match.bots = 0;
    SendSystem(m_server, match.players, u"QueueReadyCheck"_s,
               {match.checkId, Json::Write(time), QString::number(match.seats)});

    // With 10 seats and 2 players, 8 bots confirm within 4 seconds. If both players were quicker,
    // the last bot opens the room here; otherwise the last player does it through SetReady. The
    // match is gone after a true result, hence the immediate return.
    while (match.players.size() + match.bots < match.seats) {
        co_await clock.Wait(kBotConfirms);
        ++match.bots;
        if (ReportReady(match))
            co_return;
    }
    // Reached only while somebody has still not confirmed. The deadline was taken before the bots
    // began, so their time is part of the 30 seconds.
    co_await clock.WaitUntil(deadline);

    // Walks a copy, because the loop takes names out of the list itself.
    for (const QString& tag : QStringList(match.players)) {
        if (match.confirmed.contains(tag))
            continue;
        match.players.removeOne(tag);
        m_penaltyEnds.insert(tag, clock.Elapsed() + kPenalty);
        SendPersonal(m_server, {tag}, u"ResultLeaveQueue"_s, PlainText(true));
    }
    Regather(match);
}

void RankedQueue::SetReady(Peer& peer, const Message& request)
{
    Match* match = MatchOf(peer.User().Tag);
    // The id must be that of the running check, so a late answer to an earlier one does not count.
    if (!match || match->checkId.isEmpty() || match->checkId != request.Raw(0))
        return;
    match->confirmed.insert(peer.User().Tag);
    ReportReady(*match);
}

void RankedQueue::ReportNeeded(const Match& match)
{
    const qsizetype needed = match.seats - match.players.size() - match.bots;
    SendSystem(m_server, match.players, u"UpdateQueueCounter"_s, {QString::number(needed)});
}

bool RankedQueue::ReportReady(Match& match)
{
    const qsizetype ready = match.confirmed.size() + match.bots;
    SendSystem(m_server, match.players, u"UpdateMatchReadyCounter"_s, {QString::number(ready)});
    if (ready < match.seats)
        return false;
    m_server.Get<RankedRooms>().Open(match.scenario, match.players);
    Drop(match);
    return true;
}

void RankedQueue::Regather(Match& match)
{
    // Copied first, since Drop destroys the match that they belong to. Each player then goes
    // through Enqueue, where the first may join another open match and the others follow while
    // seats last.
    const QStringList players = match.players;
    const Classes::ScenariosData scenario = match.scenario;
    Drop(match);
    SendPersonal(m_server, players, kJoinAnswer, Answer(u"RejoinQueue"_s));
    for (const QString& tag : players)
        Enqueue(tag, scenario);
}

RankedQueue::Match* RankedQueue::MatchOf(const QString& tag)
{
    const auto found = std::ranges::find_if(m_matches, [&](const Match& match) { return match.players.contains(tag); });
    return found == m_matches.end() ? nullptr : &*found;
}

void RankedQueue::Drop(const Match& match)
{
    // Compared by address, as two matches may well be for the same scenario.
    m_matches.remove_if([&](const Match& other) { return &other == &match; });
}

} // namespace Standin
