#pragma once

#include "standin/game/Event.h"

namespace Standin {

class Game;

/// A Classic game told in the events and items of the earlier all-in-one table, for a client that plays at it.
/// The game itself stays Classic's; only what goes out is rewritten, and what comes back on the table's own method
/// takes Classic's names.
namespace LegacyTable {

inline const QString kMethod = QStringLiteral("VAZEvava");

/// The least a vote on one player lasts there: the table calls the candidate, runs a bar of its own ten seconds
/// long, and sends a vote half a second after the tap, so a tap at the bar's last moment still counts.
inline constexpr std::chrono::seconds kVoteTime{13};

/// What the all-in-one table is told in place of `event`, sent to `audience`; nothing for an event it has no word for.
QList<Event> Translate(const Game& game, const Audience& audience, const Event& event);

/// The Classic name of an action that came on the table's own method.
QString ClassicAction(const QString& name);

} // namespace LegacyTable

} // namespace Standin
