/*
 * Holds the rooms between a passed ready check and the game. Open seats the players with some bots
 * and starts FillAndStart, which adds the remaining bots, runs the countdown and calls StartGame
 * if every person has reported ready. Dismiss is the one way out for a person, whether he leaves,
 * disconnects or stays silent, and it restarts the filling for those who remain. Hired bots belong
 * to the room until Drop releases them.
 */
#include "standin/matchmaking/RankedRooms.h"

#include "core/Clock.h"
#include "standin/Server.h"
#include "standin/game/Games.h"
#include "standin/game/Scenario.h"
#include "standin/home/Progress.h"
#include "standin/matchmaking/BotPool.h"
#include "standin/matchmaking/Entry.h"
#include "standin/signin/Accounts.h"

namespace Standin {

namespace {

/// People come a few seconds apart: a room fills in about the average wait that it tells, time enough for a
/// newcomer's tour of it.
constexpr auto kBotArrives = 2500ms;
// Only told to the client through Describe; no wait depends on it. With 10 roles and a room opened
// half full, five arrivals and the pause after them take 6 × 2.5 = 15 seconds.
constexpr int kAverageWaitSeconds = 15;

} // namespace

RankedRooms::RankedRooms(Server& server)
    : m_server(server)
{
    server.On(u"LeaveRankedMatchRooms"_s,
              [this](Peer& peer, const Message&) { Dismiss(peer.User().Tag, u"Leaved"_s); });
    server.On(u"ImReadyToStartRoom"_s, [this](Peer& peer, const Message&) {
        if (Room* room = RoomOf(peer.User().Tag))
            room->ready.insert(peer.User().Tag);
    });
    connect(&server, &Server::left, this, [this](const Peer& peer) { Dismiss(peer.User().Tag, u"Leaved"_s); });
}

void RankedRooms::Open(const Classes::ScenariosData& scenario, const QStringList& players)
{
    // The list keeps a room at its address while others come and go, which the coroutine's
    // reference relies on.
    Room& room = m_rooms.emplace_back();
    room.id = NewRoomId();
    room.scenario = scenario;
    room.roles = RulesOf(scenario)->roles;
    room.members = players;
    // The room opens at least half full: one player and 10 roles get 4 bots at once. More players
    // than half bring no bots here.
    while (room.members.size() < room.roles.size() / 2)
        room.members.append(m_server.Get<BotPool>().Hire().Tag);

    QList<Classes::RoomPlayer> present;
    for (const QString& tag : std::as_const(room.members))
        present.append(Describe(tag));
    for (const QString& tag : players) {
        if (Peer* peer = m_server.PeerOf(tag)) {
            peer->Send(u"ResultJoinRankedMatchRoom"_s,
                       {peer->Personal(u"JoinedRoom"_s), peer->Personal(present), peer->Personal(Describe(room))});
        }
    }
    room.flow.Start(FillAndStart(room));
}

bool RankedRooms::Holds(const QString& tag)
{
    return RoomOf(tag) != nullptr;
}

Task<> RankedRooms::FillAndStart(Room& room)
{
    BotPool& bots = m_server.Get<BotPool>();
    while (room.members.size() < room.roles.size()) {
        co_await m_server.clock.Wait(kBotArrives);
        // With the bots held back, the room looks again after every wait, so turning them on later
        // takes effect without a restart.
        if (!botsJoin)
            continue;
        const QString bot = room.members.emplace_back(bots.Hire().Tag);
        SendSystem(m_server, room.members, u"NewPlayerJoinedRankedMatchRoom"_s, {Json::Write(Describe(bot))});
    }
    co_await m_server.clock.Wait(kBotArrives);

    // Reports from before this countdown are forgotten, so everyone has to confirm during the
    // countdown that leads to the game.
    room.ready.clear();
    SendSystem(m_server, room.members, u"StartRankedRoomCounter"_s, {Json::Write(Describe(room))});
    co_await m_server.clock.Wait(kRoomCountdown);

    // Bots never report, so only people are checked. One silent person is enough to stop the
    // start; he is dismissed and a bot can take the seat.
    QStringList voiceless = bots.People(room.members);
    voiceless.removeIf([&](const QString& tag) { return room.ready.contains(tag); });
    if (voiceless.isEmpty())
        StartGame(room);
    for (const QString& tag : std::as_const(voiceless))
        Dismiss(tag, u"CantConnectService"_s);
}

void RankedRooms::StartGame(Room& room)
{
    // Charged only now, so whoever left the room earlier has paid nothing. A member without a
    // connected peer is passed over.
    for (const QString& tag : std::as_const(room.members)) {
        if (Peer* peer = m_server.PeerOf(tag))
            Charge(m_server, *peer, room.scenario.Prize);
    }
    // Takes what the game needs by value before Drop destroys the room. People stand ahead of bots
    // in the member list, and the shuffle keeps that order out of the game.
    GameOrder order{.scenario = RulesOf(room.scenario)->id, .players = room.members, .id = room.id};
    m_server.random.Shuffle(order.players);
    Drop(room);
    m_server.Get<Games>().Start(order);
}

void RankedRooms::Dismiss(const QString& tag, const QString& result)
{
    // Sent before the lookup, so a player who is in no room still gets his answer.
    SendPersonal(m_server, {tag}, u"ResultLeaveRankedMatchRooms"_s, result);
    Room* room = RoomOf(tag);
    if (!room)
        return;
    room->members.removeOne(tag);
    // A room with nobody but bots has no one to wait for and is dropped, which also gives its bots
    // back.
    if (m_server.Get<BotPool>().People(room->members).isEmpty()) {
        Drop(*room);
        return;
    }
    SendSystem(m_server, room->members, u"PlayerLeavedRoom"_s, {Json::Write(Describe(tag))});
    // Starts again from the filling loop, so the free seat is taken first and the countdown then
    // runs in full.
    room->flow.Restart(FillAndStart(*room));
}

Classes::RoomPlayer RankedRooms::Describe(const QString& tag) const
{
    // The tag must belong to an account, bots included, as the result is used without a check.
    const Classes::User& user = *m_server.Get<Accounts>().ByTag(tag);
    return {.Uname = user.Uname,
            .Tag = tag,
            .Champion = ActiveChampion(user),
            .Level = user.Level.Level,
            .Cup = user.Cup.CurrentCup};
}

Classes::RankedRoomData RankedRooms::Describe(const Room& room)
{
    return {.RoomId = room.id,
            .Roles = room.roles,
            .CurrentPlayerInRoom = int(room.members.size()),
            .MaxPlayerInRoom = int(room.roles.size()),
            .AverageWt = kAverageWaitSeconds};
}

RankedRooms::Room* RankedRooms::RoomOf(const QString& tag)
{
    const auto found = std::ranges::find_if(m_rooms, [&](const Room& room) { return room.members.contains(tag); });
    return found == m_rooms.end() ? nullptr : &*found;
}

void RankedRooms::Drop(const Room& room)
{
    m_server.Get<BotPool>().Release(room.members);
    m_rooms.remove_if([&](const Room& other) { return &other == &room; });
}

} // namespace Standin
