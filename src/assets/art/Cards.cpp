/*
 * Paints playing cards, whole or in parts, from the texts, colours, glyphs and sitters that Deck
 * supplies. Face composes the stock, picture, ribbon, name and details, and asks for a downloaded
 * version of the last two and of the picture before drawing its own. Picture, Name and Details run
 * the same helpers over a canvas of their own, so a part looks the same alone as on the card.
 * Later strokes cover earlier ones, so the order of the calls matters.
 */
#include "assets/art/Cards.h"

#include "assets/art/Canvas.h"
#include "assets/art/Deck.h"
#include "core/Literals.h"

#include <QPainterPath>

namespace {

constexpr qreal kCorner = 40;

CardFace FaceOf(const QString& card)
{
    // The key is all that follows the first slash: "Role/Nato" looks up the role "Nato". A card
    // without the "Role/" prefix is looked up among the last cards.
    const QString key = card.section(u'/', 1);
    return card.startsWith(u"Role/") ? Deck::Role(key) : Deck::LastCard(key);
}

/// The card's stock, with its gilt edge.
void DrawStock(Canvas& canvas, const QColor& color)
{
    const QRectF card = canvas.Bounds();
    QLinearGradient stock(card.topLeft(), card.bottomLeft());
    stock.setStops({{0, Shaded(color, 0.55F)}, {1, Shaded(color, 0.82F)}});
    canvas.Plate(card, kCorner, Metal(Ink::kGold));
    // The stock covers all but a rim 9 units wide, and its radius shrinks by the same 9, from 40
    // to 31, so that the rim is equally wide around the corners.
    canvas.Plate(Inset(card, 9), kCorner - 9, stock);
    canvas.Outline(Inset(card, 22), kCorner - 20, 2, Faded(Ink::kGold, 0.7F));
}

/// Art deco fans in the four corners.
void DrawCorners(Canvas& canvas)
{
    const QRectF field = Inset(canvas.Bounds(), 34);
    for (const QPointF corner : {field.topLeft(), field.topRight(), field.bottomLeft(), field.bottomRight()}) {
        canvas.save();
        canvas.translate(corner);
        // The fan is drawn for the top left corner, with its origin in the corner itself.
        // Mirroring the axes turns it inwards at the other three.
        canvas.scale(corner.x() == field.left() ? 1 : -1, corner.y() == field.top() ? 1 : -1);
        canvas.Shape({{{0, 0}, {70, 0}, {14, 5}, {26, 26}, {5, 14}, {0, 70}}}, QColor(Ink::kGold));
        canvas.restore();
    }
}

void DrawPicture(Canvas& canvas, const CardFace& face, const QRectF& rect)
{
    canvas.Spotlight(rect, face.color);
    if (face.sitter) {
        // The sitter gets a 5 to 6 frame, 460 wide for a picture 552 high. It starts 8 units down
        // at full height, so its foot passes the lower edge and relies on the clip or the end of
        // the canvas to cut it.
        const qreal width = rect.height() * 5 / 6;
        Portraits::Bust(canvas, *face.sitter, {rect.center().x() - width / 2, rect.top() + 8, width, rect.height()});
        return;
    }
    const QPointF centre(rect.center().x(), rect.top() + rect.height() * 0.47);
    const qreal side = rect.height() * 0.72;
    // The tips reach 0.58 of the side and the medallion only 0.5, so the 24 rays show around it.
    // It has to be painted first.
    canvas.Shape(Star(centre, side * 0.58, side * 0.5, 24), Metal(Shaded(Ink::kGold, 0.15F)));
    canvas.Medallion(Square(centre, side), Shaded(face.color, 0.3F), Ink::kGold, face.glyph);
}

void DrawName(Canvas& canvas, const CardFace& face, const QRectF& rect)
{
    canvas.Text(rect, face.text.name, 66, QFont::Black, Lit(Ink::kGold, 0.4F));
}

void DrawDetails(Canvas& canvas, const CardFace& face, const QRectF& rect)
{
    canvas.Text(rect, face.text.details, 32, QFont::Medium, Ink::kCream);
}

void DrawRibbon(Canvas& canvas, const QRectF& rect, const QColor& color)
{
    const auto shape = [](const QRectF& r) {
        // The pointed ends scale with the height: the ribbon of a whole card is 102 high, which
        // gives tips nearly 33 long.
        const qreal tip = r.height() * 0.32;
        return QPolygonF({{r.left(), r.center().y()},
                          {r.left() + tip, r.top()},
                          {r.right() - tip, r.top()},
                          {r.right(), r.center().y()},
                          {r.right() - tip, r.bottom()},
                          {r.left() + tip, r.bottom()}});
    };
    QLinearGradient cloth(rect.topLeft(), rect.bottomLeft());
    cloth.setStops({{0, Shaded(color, 0.25F)}, {1, Shaded(color, 0.7F)}});
    canvas.Shape(shape(rect.translated(0, 7)), Faded(Ink::kNight, 0.5F));
    canvas.Shape(shape(rect), Metal(Ink::kGold));
    canvas.Shape(shape(rect.adjusted(6, 5, -6, -5)), cloth);
}

} // namespace

void Cards::Face(Canvas& canvas, const QString& card)
{
    const CardFace face = FaceOf(card);
    // The address keeps the card's name as it was given, so downloads aren't looked up under the
    // name that a Deck alias leads to.
    const QString address = u"GameCard/"_s + card;
    // These three rectangles have the natural sizes that BuiltInArt gives to the separate parts
    // (512 by 552, 432 by 106 and 476 by 156). Change them together, or a part will be laid out
    // differently alone and on the card.
    const QRectF picture(44, 44, 512, 552);
    const QRectF name(84, 562, 432, 106);
    const QRectF details(62, 680, 476, 156);
    DrawStock(canvas, face.color);

    // An arch: the lower corners of this shape lie beneath the picture's edge.
    QPainterPath arch;
    // The rounded shape runs down to 796, so its lower curves begin at 626, beneath the picture's
    // edge at 596. Cutting it there leaves round upper corners and square lower ones.
    arch.addRoundedRect(picture.adjusted(0, 0, 0, 200), 170, 170);
    QPainterPath window;
    window.addRect(picture);
    arch &= window;
    canvas.save();
    canvas.setClipPath(arch);
    if (!canvas.Downloaded(address + u"/Picture"_s, picture))
        DrawPicture(canvas, face, picture);
    // The clip has to go before the arch is stroked, or the outer half of the 6 unit line would be
    // lost.
    canvas.restore();
    canvas.strokePath(arch, QPen(Metal(Ink::kGold), 6));

    DrawCorners(canvas);
    // The ribbon starts at 564 and so overlaps the foot of the picture, which is why it comes
    // after it.
    DrawRibbon(canvas, name.adjusted(-56, 2, 56, -2), face.color);
    // A portrait takes the place of the large glyph, so only cards with a sitter repeat the glyph
    // in this badge. It lies over the upper right fan.
    if (face.sitter)
        canvas.Medallion(Square({506, 94}, 132), face.color, Ink::kGold, face.glyph);
    if (!canvas.Downloaded(address + u"/Name"_s, name))
        DrawName(canvas, face, name);
    if (!canvas.Downloaded(address + u"/Details"_s, details))
        DrawDetails(canvas, face, details);
}

void Cards::Picture(Canvas& canvas, const QString& card)
{
    DrawPicture(canvas, FaceOf(card), canvas.Bounds());
}

void Cards::Name(Canvas& canvas, const QString& card)
{
    DrawName(canvas, FaceOf(card), canvas.Bounds());
}

void Cards::Details(Canvas& canvas, const QString& card)
{
    DrawDetails(canvas, FaceOf(card), canvas.Bounds());
}

void Cards::Icon(Canvas& canvas, const QString& card)
{
    const CardFace face = FaceOf(card);
    canvas.Medallion(canvas.Bounds(), face.color, Ink::kGold, face.glyph);
}

void Cards::Back(Canvas& canvas, const QString& kind)
{
    static const QHash<QString, std::pair<QRgb, QString>> backs{{u"Mafia"_s, {Ink::kRed, u"fedora"_s}},
                                                                {u"Citizen"_s, {Ink::kTeal, u"modern-city"_s}},
                                                                {u"LastMove"_s, {Ink::kBlue, u"hourglass"_s}}};
    // A kind that isn't in the table, "Back" among them, gets the plum back with the mask.
    const auto [color, glyph] = backs.value(kind, {Ink::kPlum, u"domino-mask"_s});
    const QRectF field = Inset(canvas.Bounds(), 34);
    const QPointF centre = field.center();
    DrawStock(canvas, color);

    canvas.save();
    canvas.setClipRect(field);
    canvas.Glow(centre, 480, color);
    // Odd rows move by half of the 76 unit spacing, which staggers the stars. The grid reaches 304
    // and 500 units from the centre, more than the field's 266 and 406, and the clip trims the
    // excess.
    for (int row = -10; row <= 10; ++row) {
        for (int column = -4; column <= 4; ++column) {
            const QPointF at = centre + QPointF(column * 76 + (row % 2 ? 38 : 0), row * 50);
            canvas.Shape(Star(at, 17, 5, 4), Faded(Ink::kGold, 0.2F));
        }
    }
    canvas.restore();

    // Stars of two points are diamonds, this one 744 high and 472 wide. They go from the largest
    // to the smallest, and each leaves only a border of the one before.
    canvas.Shape(Star(centre, 372, 236, 2), Metal(Ink::kGold));
    canvas.Shape(Star(centre, 362, 229, 2), Shaded(color, 0.65F));
    canvas.Shape(Star(centre, 330, 208, 2), Faded(Ink::kGold, 0.6F));
    canvas.Shape(Star(centre, 326, 205, 2), Shaded(color, 0.4F));
    canvas.Shape(Star(centre, 204, 150, 16), Metal(Ink::kGold));
    canvas.Medallion(Square(centre, 316), color, Ink::kGold, glyph);
    DrawCorners(canvas);
}

void Cards::Count(Canvas& canvas, const QString& number)
{
    canvas.Medallion(canvas.Bounds(), Ink::kPlum, Ink::kGold);
    canvas.Text(canvas.Bounds().translated(0, 10), number, 150, QFont::Black, Ink::kCream);
}
