#pragma once

class Canvas;
class QString;

/// Badges, medallions and frames.
namespace Emblems {

void Phase(Canvas& canvas, const QString& name);
void Reaction(Canvas& canvas, const QString& name);
void League(Canvas& canvas, const QString& name);
void LeagueCup(Canvas& canvas, const QString& name);
/// An alliance's coat of arms, chosen by its name.
void Badge(Canvas& canvas, const QString& name);
/// A rim with a clear middle, to lay over an avatar.
void Frame(Canvas& canvas, const QString& name);
void Logo(Canvas& canvas, const QString&);
/// For an address that nothing else answers.
void Fallback(Canvas& canvas, const QString& address);

} // namespace Emblems
