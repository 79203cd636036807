/*
 * Brings attendees to the table, both at the start of a game and when they come back later.
 * OpenTable waits for connected players to report that they are ready, then moves the state on and
 * gives out the roles. SendTable answers a loaded scene, and FinishSetup or FinishRejoin follows
 * once the client has built it. Which of them tells a player their role depends on whether the
 * state is still SceneSetup.
 */
#include "standin/game/table/Joining.h"

#include "standin/Server.h"
#include "standin/game/Turn.h"
#include "standin/game/table/Refereeing.h"

namespace Standin {

namespace {

using Kind = Attendee::Kind;

constexpr auto kLoadingTime = 2min;
constexpr auto kRoleRevealTime = 13s;

// Builds the first event by kind of attendee. The argument order differs between the events and
// has to stay as it is for each. Only a referee's player records are made with the flag set.
Event ClassicTable(const Game& game, const Attendee& attendee, bool isRejoin)
{
    const Kind kind = attendee.kind;
    const auto players = Game::Records(game.players, kind == Kind::Referee);
    const auto referees = Referees(game);
    const Scenario& scenario = game.scenario;
    const int spectators = int(game.TagsOf(Kind::Spectator).size());
    const int state = StateNumber(game);
    const int type = int(game.order.type);
    const QString light = game.IsNight() ? u"Night"_s : u"Day"_s;

    if (kind == Kind::Player && isRejoin) {
        // Spectators come first in the joined text: 2 spectators in state 3 give "2,3". The
        // referee's text below starts with the state instead, so state 3 and type 1 give "3,1".
        return Event(u"InitReconnectedPlayer"_s, game.id, game.day, u"%1,%2"_s.arg(spectators).arg(state), light,
                     players, referees, scenario.lastCards, scenario.roles, game.revealedRoles);
    }
    if (kind == Kind::Player) {
        return Event(u"InitAllPlayers"_s, players, scenario.roles, scenario.lastCards, game.id, game.day, type,
                     referees);
    }
    const bool isReferee = kind == Kind::Referee;
    return Event(isReferee ? u"InitReferee"_s : u"InitSpectator"_s, players, scenario.roles, scenario.lastCards,
                 game.id, game.day, spectators, isReferee ? u"%1,%2"_s.arg(state).arg(type) : QString::number(state),
                 light, referees);
}

Event ClassicMafiaTeam(const Game& game)
{
    return Event(u"InitMafiaPlayers"_s, Game::Records(Where(game.players, &Player::IsMafia), true));
}

// The event name varies with the moment, but a mafia player is in either case also sent the team,
// through the scenario's own layout.
void TellRole(Game& game, const Player& player, const QString& event)
{
    const Audience owner = Audience::Only(player.Tag);
    game.Tell(owner, Event(event, Classes::GamePlayerData(player)));
    if (player.IsMafia())
        game.Tell(owner, game.scenario.joins.mafiaTeam(game));
}

bool IsAnybodyLoading(const Game& game)
{
    return std::ranges::any_of(game.attendees, [&](const Attendee& attendee) {
        // A player who lost the connection does not hold up the others.
        return attendee.kind == Kind::Player && !attendee.isReady && WithTag(game.players, attendee.tag)->IsConnect;
    });
}

} // namespace

const JoinLayout& ClassicJoins()
{
    static const JoinLayout layout{ClassicTable, ClassicMafiaTeam};
    return layout;
}

int StateNumber(const Game& game)
{
    // A state without an entry in the scenario's map is sent as its own enum value.
    return game.scenario.stateNumbers.value(game.state, int(game.state));
}

Task<> OpenTable(Game& game)
{
    {
        // The turn lives only in this block, so it is gone before the roles are told.
        Turn loading(game, kLoadingTime);
        while (IsAnybodyLoading(game)) {
            // What the action says does not matter. Each one, including the kDropped that Leaving
            // posts, just leads to a new check of who is still loading, and an empty result ends
            // the wait.
            const std::optional<Action> action = co_await loading.Next();
            if (!action)
                break;
        }
    }
    // Changed before the roles go out, with no suspension in between: a player who is ready by now
    // is served by the loop below, and a later one by FinishSetup, so neither is missed or told
    // twice.
    game.state = GameState::DivisionOfRoles;
    for (const Attendee& attendee : std::as_const(game.attendees)) {
        if (attendee.isReady)
            TellRole(game, *WithTag(game.players, attendee.tag), u"InitSelfPlayer"_s);
    }
    co_await game.Wait(kRoleRevealTime);
}

void SendTable(Game& game, const Action& action)
{
    Attendee& attendee = *game.FindAttendee(action.sender);
    // Done before the table is built, because the table lists the referees.
    if (attendee.kind == Kind::Referee)
        SeatReferee(game, attendee);
    // For spectators and referees the lookup may give null; the kind is tested before player is
    // used.
    if (Player* player = WithTag(game.players, action.sender); attendee.kind == Kind::Player && !player->IsConnect) {
        player->IsConnect = true;
        game.Tell(Event(u"PlayerReconnected"_s, player->Tag));
    }

    attendee.isListening = true;
    const Audience newcomer = Audience::Only(action.sender);
    game.Tell(newcomer, Event(u"SyncServerTime"_s, game.clock.Now().toString(Qt::ISODateWithMs)));
    game.Tell(newcomer, game.scenario.joins.table(game, attendee, action.name == u"ReconnectingGame"));
    if (attendee.kind == Kind::Spectator)
        TellSpectatorCount(game);
}

void FinishSetup(Game& game, const Action& action)
{
    Attendee& attendee = *game.FindAttendee(action.sender);
    if (attendee.kind != Kind::Player)
        return;
    attendee.isReady = true;
    // While OpenTable is still waiting, the action only wakes its loop, which tells the role
    // itself.
    if (game.state == GameState::SceneSetup) {
        game.turn->Post(action);
        return;
    }
    // The others did not wait any longer.
    TellRole(game, *WithTag(game.players, action.sender), u"InitSelfPlayer"_s);
    SendCurrentState(game, action);
}

void FinishRejoin(Game& game, const Action& action)
{
    // A rejoin during loading counts as a normal setup. Afterwards only players have a role to be
    // told again, under a different event name.
    if (game.state == GameState::SceneSetup)
        FinishSetup(game, action);
    else if (game.FindAttendee(action.sender)->kind == Kind::Player)
        TellRole(game, *WithTag(game.players, action.sender), u"ReconnectedCompletion"_s);
}

void SendCurrentState(Game& game, const Action& action)
{
    // There may be no turn running at this moment, in which case nothing is resent.
    if (game.turn)
        game.turn->Resend(action.sender);
    if (!game.nightReport.isEmpty())
        ShowNightReport(game);
}

void TellSpectatorCount(Game& game)
{
    game.Tell(Event(u"UpdateSpectators"_s, int(game.TagsOf(Kind::Spectator).size())));
}

} // namespace Standin
