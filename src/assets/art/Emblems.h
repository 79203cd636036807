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
/// A chat bubble's rim, its tail in the lower corner, for a nine-patch: the middle stretches.
void ChatFrame(Canvas& canvas, const QString& name);
/// A die-cut sticker of the chat, its picture chosen by the part of its name after the group's.
void Sticker(Canvas& canvas, const QString& name);
void Logo(Canvas& canvas, const QString&);
/// For an address that nothing else answers.
void Fallback(Canvas& canvas, const QString& address);

} // namespace Emblems
