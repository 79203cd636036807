#pragma once

class Canvas;
class QString;

/// Currencies, chests and keys.
namespace Treasure {

/// "Coin", "Gem", "Life", "Trophy", "Xp", "<kind>Treasure", "<kind>Treasure/Open" or "<kind>Key".
void Item(Canvas& canvas, const QString& name);
/// "<currency>Shop/Pack<n>": a heap that grows with n.
void Pack(Canvas& canvas, const QString& name);
/// The ground of a reward tile, by the name of its colour.
void Tile(Canvas& canvas, const QString& colorName);

} // namespace Treasure
