/*
 * Reads a join event into a snapshot, with the layout telling where each fact lies in the payload.
 * A place names an item and, if need be, a comma-separated field within it. Facts the layout does
 * not place stay unset, which Join takes as nothing to change.
 */
#include "table/frame/TableSnapshot.h"

#include "table/events/TableEvent.h"

using Enums::LobbyType;

namespace {

// A negative field means the whole item. From "12,3" field 1 gives "3", and a field past the end
// gives an empty string.
QString TextAt(const TableEvent& event, PayloadPlace place)
{
    const QString text = event.Text(place.item);
    return place.field < 0 ? text : text.section(u',', place.field, place.field);
}

int NumberAt(const TableEvent& event, PayloadPlace place)
{
    return TableEvent::ToNumber(TextAt(event, place));
}

template <typename Record>
QList<Record> ListAt(const TableEvent& event, PayloadPlace place)
{
    return place ? event.Read<QList<Record>>(place.item) : QList<Record>();
}

// A number that is neither of the two known types gives the fallback.
LobbyType ToLobbyType(int number, LobbyType fallback)
{
    const auto type = LobbyType(number);
    return type == LobbyType::Ranked || type == LobbyType::Friendly ? type : fallback;
}

} // namespace

TableSnapshot ReadSnapshot(const TableEvent& event, JoinKind kind, const JoinLayout& layout)
{
    TableSnapshot snapshot;
    snapshot.players = ListAt<Classes::GamePlayerData>(event, layout.players);
    snapshot.roles = ListAt<Classes::Roles>(event, layout.roles);
    snapshot.lastCards = ListAt<Classes::LastCards>(event, layout.lastCards);
    snapshot.gameId = TextAt(event, layout.gameId);
    if (layout.dayNumber)
        snapshot.dayNumber = NumberAt(event, layout.dayNumber);
    if (layout.spectators)
        snapshot.spectators = TextAt(event, layout.spectators);
    // Whatever is not exactly "Day" counts as night.
    if (layout.state)
        snapshot.phase = {NumberAt(event, layout.state), TextAt(event, layout.timeOfDay) == u"Day"};
    // Has to be read before the referees, whose reading depends on it for a new player.
    if (layout.lobbyType) {
        const LobbyType fallback = kind == JoinKind::Referee ? LobbyType::Ranked : LobbyType::Friendly;
        snapshot.lobbyType = ToLobbyType(NumberAt(event, layout.lobbyType), fallback);
    }
    // A ranked game starts without referees, and its first payload may lack the item.
    if (kind != JoinKind::Player || snapshot.lobbyType == LobbyType::Friendly)
        snapshot.referees = ListAt<Classes::RefereePlayerData>(event, layout.referees);
    return snapshot;
}
