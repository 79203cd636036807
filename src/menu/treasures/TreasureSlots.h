#pragma once

#include "core/Markup.h"
#include "wire/records/Account.h"

#include <QDateTime>

#include <chrono>

/// What a treasure space is and offers, derived from its record and the clock alone.
namespace TreasureSlots {

enum class State { Locked, Empty, Waiting, Opening, Ready };

/// Two spaces below level 10, three below 20, four from there on.
int ShownCount(int level);

/// The moment the chest may be collected: the server's end, and a second more so that it agrees.
QDateTime ReadyAt(const Classes::TreasuresSpace& space);
State StateOf(const Classes::TreasuresSpace& space, const QDateTime& now);
/// True while some chest of the shelf is being opened; only one may be at a time.
bool AnyOpening(const QList<Classes::TreasuresSpace>& shelf, const QDateTime& now);

/// Gems for opening at once: half a gem a minute left, rounded up, at least one.
int QuickOpenPrice(std::chrono::milliseconds left);
/// The keys held of the kind that opens `treasure`; none for chests that no key opens.
int KeysFor(const Classes::Keys& keys, const QString& treasure);
/// "2 ساعت و 5 دقیقه", with whole hours however many, and a last minute shown as one.
Markup TimeLeft(std::chrono::seconds left);

} // namespace TreasureSlots
