#pragma once

class Canvas;
class QString;

/// Wide pictures of the city.
namespace Scenery {

/// The empty skyline: at dusk, or by moonlight for "Night".
void Background(Canvas& canvas, const QString& name);
/// A scenario's cast before the skyline. A name that ends in "_Dark" is the unlit form.
void Banner(Canvas& canvas, const QString& name);

} // namespace Scenery
