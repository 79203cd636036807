/*
 * Takes a client to a game table and plays its server there, one blocking step at a time. Join
 * hands the peer fresh room keys before anything is sent, because Event wraps its items with them.
 * Event returns when the message has reached the client, and WaitForAction reads the answers back
 * from the request log.
 */
#include "support/TableJourney.h"

#include "session/Router.h"
#include "session/SceneLoader.h"
#include "table/GameMapsCtr.h"

void TableJourney::Join(JoinKind kind)
{
    const Enums::GameScenarioEnum kScenario = scenario;
    const bool isRanger = scenario == Enums::GameScenarioEnum::Ranger;
    const auto keys = Standin::KeyPair::Fresh();
    Standin::Peer& peer = PeerOf(gamer);
    peer.UseGameRoomKeys(keys);
    const QJsonArray invitation{peer.Personal(keys.key), peer.Personal(keys.iv), peer.Personal(kScenario),
                                peer.Personal(game.gameId)};
    switch (kind) {
    case JoinKind::Player:
        // A player's start message uses the system wrapping and carries no game ID; spectators and
        // referees get the personally wrapped invitation instead.
        peer.Send(u"StartLoadingGameScene"_s, {peer.System(keys.key), peer.System(keys.iv), peer.System(kScenario)});
        WaitForAction(u"SceneLoaded"_s);
        return Event(isRanger ? game.RangerJoin(kind) : game.InitAllPlayers());
    case JoinKind::Rejoin:
        // No message announces a rejoin, so the test gives the client its keys and loads the scene
        // itself. The set-up event below is wrapped with these keys.
        gamer.keys.SetGameRoom(keys.key, keys.iv);
        gamer.services.scenes.LoadGameScene(kScenario, true);
        WaitForAction(u"ReconnectingGame"_s);
        return Event(isRanger ? game.RangerJoin(kind) : game.InitReconnectedPlayer());
    case JoinKind::Spectator:
        peer.Send(u"SpectatorLoadingGameScene"_s, invitation);
        WaitForAction(u"SpectatorSceneLoaded"_s);
        return Event(isRanger ? game.RangerJoin(kind) : game.InitSpectator());
    case JoinKind::Referee:
        peer.Send(u"RefereeLoadingGameScene"_s, invitation);
        WaitForAction(u"RefereeSceneLoaded"_s);
        return Event(isRanger ? game.RangerJoin(kind) : game.InitReferee());
    }
}

void TableJourney::SitAt(int seat)
{
    // Must come before Join, whose set-up event is built from `game`: the client finds its own
    // seat by this tag.
    game.Seat(seat).Tag = gamer.Tag();
    Join(JoinKind::Player);
    WaitForAction(u"SceneSetupFinish"_s);
    Event("InitSelfPlayer", game.Seat(seat));
    if (game.Seat(seat).Side == u"Mafia")
        Event(game.InitMafiaPlayers());
    gamer.WaitFor(u"spectatorCount"_s);
}

void TableJourney::Event(const PlainEvent& event)
{
    Standin::Peer& peer = PeerOf(gamer);
    QJsonArray arguments;
    for (const QString& item : event.items)
        arguments.append(peer.GameRoom(item));

    bool hasArrived = false;
    Scope listener;
    // Listens before sending, so that the arrival cannot be missed.
    gamer.services.router.On("GameMapsCtr", listener, [&hasArrived](const Message&) { hasArrived = true; });
    peer.Send(u"GameMapsCtr"_s, arguments);
    gamer.WaitUntil(event.items.first(), [&] { return hasArrived; });
}

Classes::TurnTimeData TableJourney::Turn(std::chrono::milliseconds length) const
{
    return TurnFrom(Table().CurrentTime(), length);
}

QStringList TableJourney::WaitForAction(const QString& action)
{
    QStringList parameters;
    gamer.WaitUntil(action, [&] {
        const QString method = scenario == Enums::GameScenarioEnum::Ranger ? u"RangerDecWorks"_s : u"ClassicDecWorks"_s;
        // Nothing here takes requests out of the log and the first match wins, so an action sent
        // before this call counts too.
        for (const Message& request : requests.Of(method)) {
            if (request.Personal(0) != action)
                continue;
            // An action without parameters leaves the list empty.
            if (!request.Raw(1).isEmpty())
                parameters = request.GameRoom<QStringList>(1);
            return true;
        }
        return false;
    });
    return parameters;
}

TableContext& TableJourney::Table() const
{
    auto* scene = qobject_cast<GameMapsCtr*>(gamer.client.Scene());
    if (!scene)
        throw std::logic_error("The client is not at a table");
    return scene->Table();
}

ClassicPlayerCtr& TableJourney::Player(int seat) const
{
    return *Table().seating.AtPosition(seat);
}
