/*
 * Decides whether one account's voice reaches another at the same table. By day living players and
 * referees are heard by everybody else there; at night only living mafia are heard, and only by
 * living mafia.
 */
#include "standin/game/Listening.h"

#include "standin/game/Game.h"

namespace Standin {

namespace {

bool IsAtTable(const Game& game, const QString& tag)
{
    return WithTag(game.players, tag) || std::ranges::find(game.attendees, tag, &Attendee::tag) != game.attendees.end();
}

} // namespace

bool DayAndNightListening::MayHear(const Game& game, const QString& speaker, const QString& listener) const
{
    if (speaker == listener || !IsAtTable(game, listener))
        return false;

    const Player* talker = WithTag(game.players, speaker);
    if (!talker)
        return !game.IsNight() && game.TagsOf(Attendee::Kind::Referee).contains(speaker);
    if (!talker->IsAlive)
        return false;
    if (!game.IsNight())
        return true;
    // Null for spectators and referees, who therefore hear nothing at night.
    const Player* hearer = WithTag(game.players, listener);
    return talker->IsMafia() && hearer && hearer->IsAlive && hearer->IsMafia();
}

} // namespace Standin
