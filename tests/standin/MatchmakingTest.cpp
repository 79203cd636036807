/*
 * Takes registered visitors through the ranked queue and the friendly lobbies, up to the point
 * where a game starts loading. Requests go through the hub, and the clock is moved by hand, so
 * minutes of waiting for bots, ready checks and penalties take little real time. Received messages
 * are kept by name for each visitor, and Await uses them up as it goes. The checks look at those
 * messages and at the server's lobbies and user records.
 */
#include "StandinFixture.h"
#include "standin/game/Games.h"
#include "standin/matchmaking/Lobbies.h"
#include "standin/matchmaking/RankedQueue.h"
#include "support/RawVoiceClient.h"
#include "wire/records/Penalties.h"

using Classes::CallBackResult;
using Standin::Games;
using Standin::Lobbies;

namespace {

class StandinMatchmaking : public StandinFixture
{
protected:
    static QString Sealed(const Visitor& who, const QString& text)
    {
        return who.keys.Encrypt(text, Utility::Sm::Personal);
    }

    static void Say(Visitor& who, const QString& method, const QJsonArray& arguments = {})
    {
        who.hub.Send(method, arguments);
        MemoryHub::Settle();
    }

    /// Steps the clock up to the visitor's next message of that name.
    Message Await(Visitor& who, const QString& target)
    {
        // At most 3000 steps of 100 ms, which is five minutes on the clock. A message that is
        // already there ends the loop at once, without moving the time.
        for (int step = 0; step < 3000 && !who.seen.arguments.contains(target); ++step) {
            clock.Advance(100ms);
            MemoryHub::Settle();
        }
        const Message message = who.Received(target);
        // Taken out so that the next Await for the same name waits for a new message instead of
        // finding this one again.
        who.seen.arguments.remove(target);
        return message;
    }

    static Message Queue(Visitor& who) { return who.Ask(u"JoinQueue"_s, {1}, u"ResultJoinQueue"_s); }
    void Confirm(Visitor& who) { Say(who, u"SetReadyMatchingQueue"_s, {Await(who, u"QueueReadyCheck"_s).System(0)}); }

    CallBackResult Create(Visitor& who, const QString& password = {}, int talkTime = 40)
    {
        // Filled by position: the third value says whether there is a password and follows from
        // the fourth, and the talk time is the last but one.
        const Classes::CreatorLobbyData form{
            u"Classic"_s, u"Standard"_s, !password.isEmpty(), password, false, 1, 4, 1, talkTime, 20};
        return who.Ask(u"CreateFriendlyLobby"_s, {Sealed(who, Json::Write(form))}, u"ResultCreateFriendlyLobby"_s)
            .Personal<CallBackResult>(0);
    }

    /// The refusal's code, or the word for success.
    static QString Join(Visitor& who, const QStringList& request)
    {
        const auto answer =
            who.Ask(u"JoinFriendlyLobby"_s, {Sealed(who, Json::Write(request))}, u"ResultJoinFriendlyLobby"_s)
                .Personal<CallBackResult>(0);
        return answer.Result == u"Error" ? answer.Data : answer.Result;
    }

    // One request serves both: from the creator it tries to start the game, from another member it
    // reports him ready.
    static QString ReadyOrStart(Visitor& who)
    {
        return who.Ask(u"ReadyOrStartFrLobby"_s, {}, u"ResultReadyOrStartFrLobby"_s).Personal(0);
    }
    static void Order(Visitor& who, const QString& tag, const QString& word)
    {
        Say(who, u"FrLobbyWorks"_s, {Sealed(who, Json::Write(QStringList{tag, word}))});
    }
    static QString LastWork(Visitor& who) { return who.Received(u"FriendlyLobbyWork"_s).System(0); }

    /// Steps the clock until the lobby is full and ready, or five minutes have passed.
    void Fill(const Standin::Lobby& lobby)
    {
        for (int step = 0; step < 300 && !(lobby.IsFull() && lobby.IsReady()); ++step) {
            clock.Advance(1s);
            MemoryHub::Settle();
        }
    }

    // Must stand before otherUser, since members are built in the order of declaration and the
    // registration needs this visitor.
    Visitor other{server, u"device-2"_s};
    Classes::User& user = visitor.Register();
    Classes::User& otherUser = other.Register();
    Lobbies& lobbies = server.Get<Lobbies>();
};

} // namespace

TEST_F(StandinMatchmaking, TwoWhoQueueTogetherPayAndPlayTogether)
{
    const int energy = user.Lifes.Life;
    EXPECT_EQ(ResultOf(Queue(visitor)), u"Joined"_s);
    clock.Advance(3s);
    Queue(other);
    EXPECT_EQ(Queue(other).Personal<CallBackResult>(0).Data, u"AlreadyInQueue"_s);
    Confirm(visitor);
    // One who looks away for a while is still in time.
    const QString check = Await(other, u"QueueReadyCheck"_s).System(0);
    clock.Advance(25s);
    Say(other, u"SetReadyMatchingQueue"_s, {check});
    for (Visitor* who : {&visitor, &other}) {
        Await(*who, u"StartRankedRoomCounter"_s);
        Say(*who, u"ImReadyToStartRoom"_s);
    }

    // Passing the ready check costs nothing yet; the energy is taken by the time the game starts
    // loading.
    EXPECT_EQ(user.Lifes.Life, energy);
    const QString gameId = Await(visitor, u"StartLoadingRankedGame"_s).System(3);
    EXPECT_EQ(Await(other, u"StartLoadingRankedGame"_s).System(3), gameId);
    EXPECT_EQ(user.Lifes.Life, energy - 1) << "charged in the energy that the picker shows";
    EXPECT_EQ(Queue(visitor).Personal<CallBackResult>(0).Data, u"AlreadyInGame"_s);
}

TEST_F(StandinMatchmaking, WhoMissesTheReadyCheckIsPunishedAndWhoHasNoVoiceIsPutOut)
{
    Queue(visitor);
    Queue(other);
    Confirm(visitor);
    // The other never confirms, so the clock runs until the check expires and he is put out.
    EXPECT_EQ(Await(other, u"ResultLeaveQueue"_s).Personal(0), u"True"_s);
    // The visitor did confirm and goes back into the queue without asking again.
    EXPECT_EQ(ResultOf(visitor.Received(u"ResultJoinQueue"_s)), u"RejoinQueue"_s);
    EXPECT_EQ(Queue(other).Personal<Classes::Punish>(1).Punishments.last().PunishValue,
              Standin::RankedQueue::kPenalty.count());

    // He passes a second check, but this test opens no voice client for him, so he is put out of
    // the room. That brings him no penalty: he holds no seat and may queue again at once.
    Confirm(visitor);
    EXPECT_EQ(Await(visitor, u"ResultLeaveRankedMatchRooms"_s).Personal(0), u"CantConnectService"_s);
    EXPECT_FALSE(server.Get<Games>().IsAtTable(user.Tag));
    EXPECT_EQ(ResultOf(Queue(visitor)), u"Joined"_s);
}

TEST_F(StandinMatchmaking, ALobbyKeepsOutWhomItShould)
{
    lobbies.botsJoin = false;
    other.Ask(u"GetFriendlyLobbies"_s, {}, u"ResultGetFriendlyLobbies"_s);
    // A talk time of 5000 is refused, and the refusal leaves no room behind, or the next creation
    // would fail with AlreadyInRoom.
    EXPECT_EQ(Create(visitor, {}, 5000).Data, u"InvalidData"_s);
    const QString id = Create(visitor, u"77"_s).Data;
    EXPECT_EQ(other.Received(u"FriendlyLobbiesDataChanged"_s).System(0), u"AddedNewLobby"_s);
    EXPECT_EQ(Create(visitor).Data, u"AlreadyInRoom"_s);

    EXPECT_EQ(Join(other, {u"nowhere"_s}), u"CantFindLobby"_s);
    EXPECT_EQ(Join(other, {id}), u"WrongPw"_s);
    EXPECT_EQ(Join(other, {id, u"77"_s}), u"JoinedFrLobby"_s);
    Order(other, user.Tag, u"Kick"_s);
    EXPECT_EQ(other.Received(u"PersonalFrLobbyWorks"_s).Personal(0), u"NotOwner"_s);

    Order(visitor, otherUser.Tag, u"Ban"_s);
    EXPECT_EQ(other.Received(u"ResultLeaveFriendlyLobby"_s).Personal(0), u"KickOutFromFrLobby"_s);
    EXPECT_EQ(Join(other, {id, u"77"_s}), u"InsideBlackList"_s);
}

TEST_F(StandinMatchmaking, BotsFillALobbyOverMinutesAndKeepTheLastSeatForAPerson)
{
    const QString id = Create(visitor).Data;
    const Standin::Lobby& lobby = *lobbies.ById(id);
    EXPECT_EQ(ReadyOrStart(visitor), u"NotEnoughPlayer"_s);
    clock.Advance(30s);
    EXPECT_EQ(Join(other, {id}), u"JoinedFrLobby"_s);
    clock.Advance(30s);
    MemoryHub::Settle();
    // The two people are part of this count, so it stands for two to seven bots after one minute.
    EXPECT_THAT(lobby.data.PlayersInRoom.size(), testing::AllOf(testing::Ge(4), testing::Le(9)));

    // While a person in it is not ready, the last seat stays free for another.
    Fill(lobby);
    EXPECT_EQ(lobby.data.PlayersInRoom.size(), lobby.data.Information.MaxCapacity - 1);
    EXPECT_EQ(ReadyOrStart(visitor), u"NotEnoughPlayer"_s);
    // With the last unready person ready, the bots may take the seat they left free.
    EXPECT_EQ(ReadyOrStart(other), u"Successful"_s);
    Fill(lobby);
    ASSERT_TRUE(lobby.IsFull());

    // A full lobby lets nobody in, and the list says so.
    Visitor third{server, u"device-3"_s};
    third.Register();
    EXPECT_EQ(Join(third, {id}), u"FrLobbyFull"_s);
    const QList<Classes::LobbyDisplayInformation> list = lobbies.Listed();
    const auto listed = std::ranges::find(list, id, &Classes::LobbyDisplayInformation::RoomId);
    ASSERT_NE(listed, list.end());
    EXPECT_EQ(listed->CurrentCapacity, listed->MaxCapacity);
}

TEST_F(StandinMatchmaking, TheBotsLobbiesComeAndGo)
{
    visitor.Ask(u"GetFriendlyLobbies"_s, {}, u"ResultGetFriendlyLobbies"_s);
    QSet<QString> first;
    // The key joins the id and the headcount, as in ab3 for three players in a lobby ab, so a
    // changed headcount counts as a change even if the lobby stays.
    for (const Classes::LobbyDisplayInformation& lobby : lobbies.Listed())
        first.insert(lobby.RoomId + QString::number(lobby.CurrentCapacity));
    // Dropped so that the check at the end can be met only by a notice sent after this point.
    visitor.seen.arguments.remove(u"FriendlyLobbiesDataChanged"_s);

    clock.Advance(10min);
    MemoryHub::Settle();
    QSet<QString> later;
    for (const Classes::LobbyDisplayInformation& lobby : lobbies.Listed()) {
        later.insert(lobby.RoomId + QString::number(lobby.CurrentCapacity));
        EXPECT_LT(lobby.CurrentCapacity, lobby.MaxCapacity);
    }
    EXPECT_EQ(later.size(), first.size());
    EXPECT_NE(later, first);
    EXPECT_TRUE(visitor.seen.arguments.contains(u"FriendlyLobbiesDataChanged"_s));
}

TEST_F(StandinMatchmaking, ALobbyStartsWhenFullAndReadyAndTakesItsRefereeAlong)
{
    const QString id = Create(visitor).Data;
    EXPECT_EQ(Join(other, {id}), u"JoinedFrLobby"_s);
    Order(visitor, otherUser.Tag, u"PromoteReferee"_s);
    // The other never reports himself ready: as a referee he does not hold up the start.
    Fill(*lobbies.ById(id));
    ReadyOrStart(visitor);
    EXPECT_EQ(LastWork(other), u"FrLobbyStartCountDown"_s);
    // The game takes over the lobby's id, and the lobby itself can no longer be found by then.
    EXPECT_EQ(Await(visitor, u"StartLoadingGameScene"_s).System(3), id);
    EXPECT_EQ(Await(other, u"RefereeLoadingGameScene"_s).Personal(3), id);
    EXPECT_EQ(lobbies.ById(id), nullptr);
}

TEST_F(StandinMatchmaking, ALobbyClosesWithItsPresentCreator)
{
    const QString id = Create(visitor).Data;
    Join(other, {id});
    Order(visitor, otherUser.Tag, u"ChangeCreator"_s);
    // The cut hits the new creator. The visitor, who opened the room but gave it away, is the one
    // told of its closing.
    other.hub.Cut();
    EXPECT_EQ(LastWork(visitor), u"RoomClosed"_s);
    EXPECT_EQ(lobbies.ById(id), nullptr);
}

TEST_F(StandinMatchmaking, ALobbysVoiceKeepsNobodyOnceItIsGoneButThoseWhomItsGameSeats)
{
    auto& voice = server.Get<Standin::VoiceServer>();
    // True if the server told this client to leave that channel; requests of other kinds or for
    // other channels do not count.
    const auto isSentOut = [](const RawVoiceClient& client, const QString& channel) {
        return std::ranges::any_of(client.All<Voice::ChannelRequest>(), [&](const Voice::ChannelRequest& request) {
            return request.Type == Voice::ChannelRequest::kLeave && request.Channel == channel;
        });
    };

    const QString closing = Create(visitor).Data;
    Join(other, {closing});
    const auto staying = EnterVoice(voice, otherUser.Tag, closing);
    visitor.hub.Cut();
    staying->Sync();
    EXPECT_TRUE(isSentOut(*staying, closing)) << "the creator's going closed the lobby";
    EXPECT_EQ(staying->Comings().last(), u'-' + otherUser.Tag);

    // Possible because the first lobby closed; a member of a living one would get AlreadyInRoom.
    const QString starting = Create(other).Data;
    const auto player = EnterVoice(voice, otherUser.Tag, starting);
    Fill(*lobbies.ById(starting));
    ReadyOrStart(other);
    Await(other, u"StartLoadingGameScene"_s);
    ASSERT_EQ(lobbies.ById(starting), nullptr);
    player->Sync();
    EXPECT_FALSE(isSentOut(*player, starting)) << "the lobby's game goes on in its channel";
}

TEST_F(StandinMatchmaking, ABotStartsItsLobbyOnceThePlayerIsReady)
{
    visitor.Ask(u"GetFriendlyLobbies"_s, {}, u"ResultGetFriendlyLobbies"_s);
    const QString id = lobbies.Listed().at(1).RoomId;
    EXPECT_EQ(Join(visitor, {id, Lobbies::kBotPassword}), u"JoinedFrLobby"_s);
    // The lobby has to outlast a minute of waiting for an unready player, and then start without
    // an order from a person.
    clock.Advance(60s);
    ASSERT_NE(lobbies.ById(id), nullptr);
    ReadyOrStart(visitor);
    EXPECT_EQ(Await(visitor, u"StartLoadingGameScene"_s).System(3), id);
}
