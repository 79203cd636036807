/*
 * Runs what goes on inside a lobby: readiness, the start, the creator's orders, leaving, and the
 * bots that join while people wait. Requests find their lobby by the sender's tag and change it
 * through Lobbies, which sends the notices. Two coroutines are tied to a lobby through its scopes:
 * LiveAmongBots, set going by `entered`, and CountDown, which hands the players to Games and
 * removes the lobby. While the countdown runs, readiness and the creator's orders are refused, but
 * a member who leaves stops it.
 */
#include "standin/matchmaking/LobbyRooms.h"

#include "core/Clock.h"
#include "standin/Server.h"
#include "standin/game/Games.h"
#include "standin/matchmaking/BotPool.h"
#include "standin/matchmaking/Entry.h"
#include "standin/matchmaking/Lobbies.h"
#include "standin/signin/Accounts.h"

namespace Standin {

namespace {

/// Between two comings of a bot, so that people see a lobby fill over a minute or two, not in seconds.
constexpr auto kBotArrivalSoonest = 5s;
constexpr auto kBotArrivalLatest = 12s;
/// Each time, a bot that has come in gets ready with this chance.
constexpr double kBotReadies = 0.5;
// Also goes to a member who is kicked, with another word in it.
const QString kLeaveAnswer = u"ResultLeaveFriendlyLobby"_s;
const QString kError = u"Error"_s;

} // namespace

LobbyRooms::LobbyRooms(Server& server)
    : m_server(server)
    , m_lobbies(server.Get<Lobbies>())
{
    server.On(u"GetFrLobbyData"_s, this, &LobbyRooms::GetFrLobbyData);
    server.On(u"FrLobbyWorks"_s, this, &LobbyRooms::FrLobbyWorks);
    server.On(u"ReadyOrStartFrLobby"_s, [this](Peer& peer, const Message&) {
        Lobby* lobby = m_lobbies.Of(peer.User().Tag);
        const QString result = lobby ? ReadyOrStart(*lobby, peer.User().Tag) : kError;
        peer.Send(u"ResultReadyOrStartFrLobby"_s, {peer.Personal(result)});
    });
    server.On(u"LeaveFriendlyLobby"_s, [this](Peer& peer, const Message&) {
        Leave(peer.User().Tag);
        peer.Send(kLeaveAnswer, {peer.Personal(u"Leaved"_s)});
    });
    // Losing the connection counts as leaving, so a creator who drops out closes his lobby.
    connect(&server, &Server::left, this, [this](const Peer& peer) { Leave(peer.User().Tag); });
    connect(&m_lobbies, &Lobbies::entered, this, [this](Lobby& lobby) {
        // Each person who comes in raises the signal; without this test the second would start the
        // bots' loop anew.
        if (!lobby.botLife.IsBusy())
            lobby.botLife.Start(LiveAmongBots(lobby));
    });
}

void LobbyRooms::GetFrLobbyData(Peer& peer, const Message& request)
{
    const QString target = u"ResultGetFrLobbyData"_s;
    const Lobby* lobby = m_lobbies.Of(peer.User().Tag);
    // Being a member is not enough: the id asked for must be that of the lobby the player is in
    // now.
    if (lobby && lobby->Id() == request.Personal(0))
        peer.Send(target, {peer.Personal(u"Sucessful"_s), peer.Personal(lobby->data)});
    else
        peer.Send(target, {peer.Personal(u"CantFindFrLobby"_s)});
}

// One request with two meanings: for the creator it starts the countdown, for anybody else it
// flips his readiness. MoveBots sends bots through here too. The tag must belong to a member.
QString LobbyRooms::ReadyOrStart(Lobby& lobby, const QString& tag)
{
    if (lobby.IsStarting())
        return u"CantChangeState"_s;
    if (tag != lobby.CreatorTag()) {
        Classes::FriendlyUserData& member = *lobby.Member(tag);
        member.IsReady = !member.IsReady;
        m_lobbies.Tell(lobby, u"PlayerStateChanged"_s, Json::Write(member));
    } else if (!lobby.IsFull()) {
        return u"NotEnoughPlayer"_s;
    } else if (!lobby.IsReady()) {
        return u"AllPlayerIsNotReady"_s;
    } else {
        lobby.countdown.Start(CountDown(lobby));
    }
    return u"Successful"_s;
}

void LobbyRooms::FrLobbyWorks(Peer& peer, const Message& request)
{
    const QString tag = peer.User().Tag;
    const auto refuse = [&](const QString& word) { peer.Send(u"PersonalFrLobbyWorks"_s, {peer.Personal(word)}); };
    // The member concerned, then the order.
    const auto asked = request.Personal<QStringList>(0);
    Lobby* lobby = m_lobbies.Of(tag);

    if (!lobby)
        refuse(u"CantFindFrLobby"_s);
    else if (lobby->CreatorTag() != tag)
        refuse(u"NotOwner"_s);
    else if (lobby->IsStarting() || !lobby->Member(asked.value(0)))
        refuse(kError);
    else if (const QString refusal = Obey(*lobby, asked.value(1), asked[0]); !refusal.isEmpty())
        SendSystem(m_server, {tag}, u"FriendlyLobbyWork"_s, {refusal});
}

// Gives the word of refusal, or an empty string when the order has been carried out.
QString LobbyRooms::Obey(Lobby& lobby, const QString& order, const QString& target)
{
    if (order == u"Kick" || order == u"Ban")
        return Expel(lobby, target, order == u"Ban");
    if (order == u"PromoteReferee" || order == u"DemoteReferee")
        return ChangeRole(lobby, target, order == u"PromoteReferee");
    if (order != u"ChangeCreator" || target == lobby.CreatorTag())
        return kError;

    // As creator he counted as ready without the flag; from now on he has to get ready like the
    // others. It must precede SetCreator, after which CreatorTag names the new one.
    lobby.Member(lobby.CreatorTag())->IsReady = false;
    // Takes the account, as the member's record has no picture or avatar frame.
    lobby.SetCreator(*m_server.Get<Accounts>().ByTag(target));
    m_lobbies.Tell(lobby, u"CreatorChanged"_s, Json::Write(lobby.data));
    m_lobbies.Publish(lobby);
    return {};
}

QString LobbyRooms::Expel(Lobby& lobby, const QString& target, bool isForGood)
{
    if (target == lobby.CreatorTag())
        return u"CantKickCreator"_s;
    // JoinRefusal reads this list, so a banned player cannot come back to this lobby, while one
    // merely kicked can.
    if (isForGood)
        lobby.data.Information.BlackList.append(target);
    m_lobbies.Dismiss(lobby, target, u"PlayerKicked"_s);
    // Dismiss tells only those who remain, so the one expelled hears of it here.
    SendPersonal(m_server, {target}, kLeaveAnswer, u"KickOutFromFrLobby"_s);
    return {};
}

QString LobbyRooms::ChangeRole(Lobby& lobby, const QString& target, bool isReferee)
{
    if (lobby.IsReferee(target) == isReferee)
        return kError;
    if (isReferee && lobby.data.RefereesInRoom.size() >= Lobby::kMaxReferees)
        return u"MaxReferee"_s;
    // A person coming back among the players may push a bot out of its seat; a bot needs one that
    // is already free.
    if (!isReferee && (m_server.Get<BotPool>().IsBot(target) ? lobby.IsFull() : !m_lobbies.MakeRoom(lobby)))
        return u"LobbyFullCantDemoteReferee"_s;

    lobby.SetReferee(target, isReferee);
    const QString member = Json::Write(*lobby.Member(target));
    m_lobbies.Tell(lobby, isReferee ? u"PromoteReferee"_s : u"DemoteReferee"_s, member);
    // Those who came in later took the referee for ready.
    if (!isReferee)
        m_lobbies.Tell(lobby, u"PlayerStateChanged"_s, member);
    m_lobbies.Publish(lobby);
    return {};
}

// Does nothing for a player who is in no lobby, which is common as it runs for every peer that
// leaves the server.
void LobbyRooms::Leave(const QString& tag)
{
    Lobby* lobby = m_lobbies.Of(tag);
    if (!lobby)
        return;
    const bool isCreator = tag == lobby->CreatorTag();
    if (isCreator) {
        // Removed before the notice, so that "RoomClosed" goes only to the others.
        lobby->RemoveMember(tag);
        m_lobbies.Tell(*lobby, u"RoomClosed"_s);
    } else {
        m_lobbies.Dismiss(*lobby, tag, u"PlayerLeavedRoom"_s);
    }
    // A lobby left with bots alone goes too. The pointer is dead after this.
    if (isCreator || m_server.Get<BotPool>().People(lobby->Tags()).isEmpty())
        m_lobbies.Remove(*lobby);
}

Task<> LobbyRooms::CountDown(Lobby& lobby)
{
    m_lobbies.Tell(lobby, u"FrLobbyStartCountDown"_s);
    co_await m_server.clock.Wait(kRoomCountdown);

    const Classes::FriendlyLobbiesData& data = lobby.data;
    // Put together after the wait, from the lobby as it then stands.
    GameOrder order{.scenario = lobby.scenario,
                    .type = Enums::LobbyType::Friendly,
                    .players = lobby.PlayerTags(),
                    .creator = data.Information.CreatorData.UserName,
                    .ageGroup = data.Information.AgeFilter,
                    .rules = {.talkTime = std::chrono::seconds(data.TalkTime),
                              .defenceTime = std::chrono::seconds(data.DefenceTime),
                              .challengesPerGame = data.TotalChallenges,
                              .challengesPerDay = data.DayChallenges},
                    .id = lobby.Id()};
    // The order in which people joined thus does not carry over to the game.
    m_server.random.Shuffle(order.players);

    Games& games = m_server.Get<Games>();
    // Must come before the referees, who are added to the game by its id; a referee without a peer
    // is left out.
    games.Start(order);
    for (const QString& tag : lobby.RefereeTags()) {
        if (Peer* referee = m_server.PeerOf(tag))
            games.AddReferee(order.id, *referee);
    }
    // Has to be the last step, as it destroys the lobby together with the scope that this
    // coroutine was started in.
    m_lobbies.Remove(lobby);
}

// Has no end of its own and lasts as long as the lobby's botLife. The pace is read anew each round
// and divides the wait: a draw of 8000 ms at pace 2 becomes 4000 ms.
Task<> LobbyRooms::LiveAmongBots(Lobby& lobby)
{
    for (;;) {
        const double pace = m_server.Get<Games>().pace;
        const int wait = m_server.random.Between(int(std::chrono::milliseconds(kBotArrivalSoonest).count()),
                                                 int(std::chrono::milliseconds(kBotArrivalLatest).count()));
        co_await m_server.clock.Wait(std::chrono::milliseconds(qRound(wait / pace)));
        MoveBots(lobby);
    }
}

void LobbyRooms::MoveBots(Lobby& lobby)
{
    if (lobby.IsStarting())
        return;
    BotPool& bots = m_server.Get<BotPool>();
    for (const QString& tag : lobby.PlayerTags()) {
        // Only bots that are not ready are picked, since ReadyOrStart flips the flag and would
        // make a ready one withdraw.
        if (bots.IsBot(tag) && tag != lobby.CreatorTag() && !lobby.Member(tag)->IsReady &&
            m_server.random.Chance(kBotReadies))
            ReadyOrStart(lobby, tag);
    }
    // A bot that comes in is not ready until a later round. Once no seat is left for bots, a bot
    // that is the creator tries to start each round, and is refused until the lobby is full and
    // everybody is ready.
    if (m_lobbies.botsJoin && m_lobbies.SeatsForBots(lobby) > 0)
        m_lobbies.Admit(lobby, bots.Hire());
    else if (bots.IsBot(lobby.CreatorTag()))
        ReadyOrStart(lobby, lobby.CreatorTag());
}

} // namespace Standin
