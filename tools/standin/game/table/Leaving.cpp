/*
 * Deals with attendees who lose their connection, quit, or stay away too long. Drop keeps the
 * place of a player or seated referee, while Quit removes the attendee for good. In both cases the
 * Player record stays in game.players, and KickLeavers later takes leavers who are still alive out
 * of play.
 */
#include "standin/game/table/Leaving.h"

#include "standin/game/Turn.h"
#include "standin/game/table/Joining.h"

namespace Standin {

namespace {

using Kind = Attendee::Kind;

constexpr auto kLongestAbsence = 2min;

void Forget(Game& game, const QString& tag)
{
    game.attendees.removeIf([&](const Attendee& attendee) { return attendee.tag == tag; });
    TellSpectatorCount(game);
    emit game.changed();
}

void MarkAbsent(Game& game, Player& player)
{
    // Only the first call has an effect, so quitting after a drop neither restarts absentSince nor
    // announces the absence again.
    if (!std::exchange(player.IsConnect, false))
        return;
    player.absentSince = game.clock.Elapsed();
    game.Tell(Event(u"PlayerDisconnected"_s, player.Tag));
    // Lets a running turn notice the loss, such as the loading wait in OpenTable.
    if (game.turn)
        game.turn->Post({player.Tag, Action::kDropped, {}});
}

} // namespace

void Drop(Game& game, const QString& tag)
{
    Attendee& attendee = *game.FindAttendee(tag);
    attendee.isListening = attendee.isReady = false;
    if (attendee.kind == Kind::Player) {
        MarkAbsent(game, *WithTag(game.players, tag));
    } else if (attendee.referee) {
        attendee.referee->IsConnect = false;
        game.Tell(Event(u"RefereeDisconnected"_s, tag));
    } else {
        Forget(game, tag);
    }
}

void Quit(Game& game, const Action& action)
{
    // Read before Forget, which removes the attendee's entry; the farewell is sent first for the
    // same reason.
    const Kind kind = game.FindAttendee(action.sender)->kind;
    game.Tell(Audience::Only(action.sender), Event(kind == Kind::Player ? u"SoloRewardAndFinish"_s : u"SilentQuit"_s));
    Forget(game, action.sender);

    if (kind == Kind::Referee) {
        game.Tell(Event(u"RefereeLeaved"_s, action.sender));
    } else if (kind == Kind::Player) {
        Player& player = *WithTag(game.players, action.sender);
        player.hasLeft = true;
        MarkAbsent(game, player);
    }
}

bool IsLeaver(const Game& game, const Player& player)
{
    // Quitting counts at once. Someone absent since 5:00 counts from 7:00 on, unless they
    // reconnect before that.
    return player.hasLeft || (!player.IsConnect && game.clock.Elapsed() - player.absentSince >= kLongestAbsence);
}

void KickLeavers(Game& game)
{
    for (Player* player : game.Alive()) {
        if (!IsLeaver(game, *player))
            continue;
        // Those who quit were already forgotten in Quit, so only the long absent are removed here.
        // Setting hasLeft makes their leaving final.
        if (!std::exchange(player->hasLeft, true))
            Forget(game, player->Tag);
        game.SetAlive(*player, false);
        game.Tell(Event(u"LeaverKicked"_s, player->Tag));
    }
}

} // namespace Standin
