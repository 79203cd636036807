/*
 * Finds players in a list, and turns such a list into tags or seats. The three lookups filter with
 * Where() and take the first match, or null when nothing is left.
 */
#include "standin/game/Player.h"

namespace Standin {

Players Without(Players players, const Players& others)
{
    players.removeIf([&](Player* player) { return others.contains(player); });
    return players;
}

QStringList Tags(const Players& players)
{
    QStringList tags;
    for (const Player* player : players)
        tags.append(player->Tag);
    return tags;
}

QList<int> Seats(const Players& players)
{
    QList<int> seats;
    for (const Player* player : players)
        seats.append(player->Position);
    return seats;
}

Player* AtSeat(const Players& players, const QString& seatNumber)
{
    // Text that is no number reads as 0, so it can match only a seat numbered 0.
    return Where(players, [&](const Player& player) { return player.Position == seatNumber.toInt(); }).value(0);
}

Player* WithTag(const Players& players, const QString& tag)
{
    return Where(players, [&](const Player& player) { return player.Tag == tag; }).value(0);
}

Player* WithRole(const Players& players, const QString& role)
{
    return Where(players, [&](const Player& player) { return player.Role == role; }).value(0);
}

} // namespace Standin
