#pragma once

class Canvas;
class QString;

/// Playing cards. A `card` is "Role/<role>" or "LastCard/<name>".
namespace Cards {

/// The whole face. A bundle's picture, name or details take the place of the drawn ones.
void Face(Canvas& canvas, const QString& card);
void Picture(Canvas& canvas, const QString& card);
void Name(Canvas& canvas, const QString& card);
void Details(Canvas& canvas, const QString& card);
void Icon(Canvas& canvas, const QString& card);

/// "Mafia", "Citizen", "LastMove", or the neutral back.
void Back(Canvas& canvas, const QString& kind);
void Count(Canvas& canvas, const QString& number);

} // namespace Cards
