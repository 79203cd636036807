#pragma once

#include <QBrush>
#include <QImage>

/// The embedded glyphs: assets/glyphs and the game-icons named in assets/icons.txt.
namespace Icons {

bool Has(const QString& name);
/// Fills the glyph with `brush`, which is given in the unit square.
QImage Render(const QString& name, int pixels, const QBrush& brush);

} // namespace Icons
