/*
 * Supplies the colour, geometry and painting helpers that the drawing functions share. Canvas is a
 * QPainter scaled from natural units to the pixels of its image, so callers place everything in
 * natural coordinates. The larger strokes are built from the smaller ones: Medallion stacks discs
 * and a glyph, and a disc is a rounded plate. Brushes made by Metal stretch over whatever shape
 * they fill.
 */
#include "assets/art/Canvas.h"

#include "assets/ChampionLook.h"
#include "assets/Icons.h"
#include "core/Literals.h"

#include <QFile>
#include <QPainterPath>
#include <QSvgRenderer>

#include <array>
#include <cmath>

QColor Mix(const QColor& from, const QColor& to, float amount)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), amount), std::lerp(from.greenF(), to.greenF(), amount),
                            std::lerp(from.blueF(), to.blueF(), amount));
}

QColor Lit(const QColor& color, float amount)
{
    return Mix(color, QColor(0xFFF8E4), amount);
}

QColor Shaded(const QColor& color, float amount)
{
    return Mix(color, Ink::kNight, amount);
}

QColor Faded(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

QColor ColorFor(QStringView name)
{
    static constexpr std::array kColors{Ink::kRed, Ink::kTeal, Ink::kPlum, Ink::kGreen, Ink::kBlue, Ink::kAmber};
    // The hash picks one of six places, so adding, removing or reordering colours here gives many
    // names a different colour.
    return kColors[StableHash(name) % kColors.size()];
}

QBrush Metal(const QColor& color)
{
    QLinearGradient gradient(0.2, 0, 0.8, 1);
    // In object mode the coordinates run from 0 to 1 over the painted shape's bounds, so one brush
    // suits a small rim and a whole card alike.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0, Lit(color, 0.75F)},
                       {0.4, color},
                       {0.62, color.darker(150)},
                       {0.82, Lit(color, 0.2F)},
                       {1, color.darker(170)}});
    return gradient;
}

QRectF Square(QPointF centre, qreal side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

QRectF Inset(const QRectF& rect, qreal margin)
{
    return rect.adjusted(margin, margin, -margin, -margin);
}

QPolygonF Star(QPointF centre, qreal outerRadius, qreal innerRadius, int points)
{
    QPolygonF star;
    // Even steps are tips and odd ones notches, starting with a tip straight up. With 2 points the
    // corners lie at 90, 180, 270 and 0 degrees, which makes a diamond twice outerRadius high and
    // twice innerRadius wide.
    for (int i = 0; i < 2 * points; ++i)
        star << centre + QLineF::fromPolar(i % 2 ? innerRadius : outerRadius, 90 + 180.0 * i / points).p2();
    return star;
}

Canvas::Canvas(QImage& image, QSize natural, Downloads downloads)
    : QPainter(&image)
    , m_bounds({0, 0}, natural)
    , m_downloads(std::move(downloads))
{
    setRenderHints(Antialiasing | TextAntialiasing | SmoothPixmapTransform);
    setLayoutDirection(Qt::RightToLeft);
    // Each axis gets its own factor, because rounding to whole pixels can leave the image with
    // slightly different proportions from the natural size.
    scale(image.width() / m_bounds.width(), image.height() / m_bounds.height());
}

void Canvas::Glow(QPointF centre, qreal radius, const QColor& color)
{
    QRadialGradient gradient(centre, radius);
    gradient.setStops({{0, color}, {0.45, Faded(color, color.alphaF() * 0.35F)}, {1, Faded(color, 0)}});
    Disc(centre, radius, gradient);
}

void Canvas::Spotlight(const QRectF& rect, const QColor& color)
{
    const QPointF centre(rect.center().x(), rect.top() + rect.height() * 0.42);
    const qreal radius = std::max(rect.width(), rect.height()) * 0.75;
    QRadialGradient pool(centre, radius);
    pool.setStops({{0, Lit(color, 0.3F)}, {0.42, color}, {1, Shaded(color, 0.78F)}});
    fillRect(rect, pool);

    QPainterPath rays;
    // This makes 24 wedges, each 6 degrees wide and centred on a multiple of 15. A wedge runs from
    // the centre to its arc, and filling closes it.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        rays.moveTo(centre);
        rays.arcTo(Square(centre, 2 * radius), degrees - 3, 6);
    }
    QRadialGradient light(centre, radius);
    light.setStops({{0, Faded(Ink::kCream, 0.16F)}, {1, Faded(Ink::kCream, 0)}});
    save();
    // The rays can reach past the rectangle and have to be cut. Intersecting keeps a clip that the
    // caller has set, such as the arch in Cards::Face, where replacing it would let rays into the
    // corners.
    setClipRect(rect, Qt::IntersectClip);
    fillPath(rays, light);
    restore();
}

void Canvas::Glyph(const QString& name, const QRectF& rect, const QColor& metal)
{
    // The icon is rendered at the size it takes on the image: 100 units at half scale ask for 50
    // pixels. The hypotenuse is the length of a transformed horizontal unit, so it also holds when
    // the canvas is turned or mirrored.
    const int pixels = std::max(1, qCeil(rect.width() * std::hypot(transform().m11(), transform().m12())));
    QLinearGradient face(0, 0.1, 0, 1);
    face.setStops({{0, Lit(metal, 0.8F)}, {0.55, Lit(metal, 0.15F)}, {1, metal.darker(135)}});
    drawImage(rect.translated(0, rect.height() * 0.03), Icons::Render(name, pixels, Faded(Ink::kNight, 0.6F)));
    drawImage(rect, Icons::Render(name, pixels, face));
}

void Canvas::Medallion(const QRectF& rect, const QColor& enamel, const QColor& metal, const QString& glyph)
{
    const QPointF centre = rect.center();
    const qreal radius = rect.width() / 2;
    Disc(centre, radius, Shaded(metal, 0.8F));
    Disc(centre, radius * 0.97, Metal(metal));
    Disc(centre, radius * 0.87, Shaded(enamel, 0.85F));
    QRadialGradient face(centre - QPointF(0, radius * 0.35), radius * 1.25);
    face.setStops({{0, Lit(enamel, 0.18F)}, {0.5, enamel}, {1, Shaded(enamel, 0.65F)}});
    Disc(centre, radius * 0.84, face);
    if (!glyph.isEmpty())
        Glyph(glyph, Square(centre, radius * 1.16), Lit(metal, 0.3F));
}

void Canvas::Text(const QRectF& rect, const QString& text, int pixels, QFont::Weight weight, const QColor& color)
{
    constexpr int kFlags = int(Qt::AlignCenter) | Qt::TextWordWrap | Qt::TextDontClip;
    QFont face(u"Vazirmatn"_s, -1, weight);
    face.setHintingPreference(QFont::PreferNoHinting);
    // The font is set only inside this loop, so `pixels` has to start above 8. If nothing fits,
    // the text keeps the last size tried, 10 for an even start, and may run over the rectangle, as
    // it isn't clipped.
    for (; pixels > 8; pixels -= 2) {
        face.setPixelSize(pixels);
        setFont(face);
        const QRectF needed = boundingRect(rect, kFlags, text);
        if (needed.width() <= rect.width() && needed.height() <= rect.height())
            break;
    }
    // The narrowest box that takes no more lines: it leaves no word alone on the last one.
    const qreal height = boundingRect(rect, kFlags, text).height();
    QRectF box = rect;
    // Text taller than two font sizes counts as wrapped. Each step takes one font size off the
    // width, so 476 at 32 pixels goes to 444, then 412, until another line would appear or half
    // the width is reached.
    while (height > 2 * pixels && box.width() > rect.width() / 2) {
        const QRectF narrower = box.adjusted(pixels / 2.0, 0, -pixels / 2.0, 0);
        if (boundingRect(narrower, kFlags, text).height() > height)
            break;
        box = narrower;
    }
    setPen(Faded(Ink::kNight, 0.75F));
    drawText(box.translated(0, pixels * 0.06), kFlags, text);
    setPen(color);
    drawText(box, kFlags, text);
}

void Canvas::Layers(const QString& sheet, const QByteArrayList& layers, const Palette& palette, const QRectF& rect)
{
    QFile file(u":/assets/art/%1.svg"_s.arg(sheet));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray svg = file.readAll();
    for (const auto& [name, color] : palette) {
        const auto define = [&svg, &name = name](const char* suffix, const QColor& value) {
            // The closing bracket is part of the search, so replacing "var(--hair)" leaves
            // "var(--hair-light)" for its own turn. The colours are written into the text before
            // it is parsed, as "#rrggbb", which drops any alpha.
            svg.replace(QByteArray("var(--" + name + suffix + ')'), value.name().toLatin1());
        };
        define("", color);
        // Near-black cloth needs less light than gold to read as the same material.
        define("-light", Lit(color.lighter(112), 0.06F + 0.42F * color.valueF() * color.valueF()));
        define("-dark", Mix(color.darker(135), QColor(0x3A1020), 0.2F * color.valueF()));
    }
    QByteArray uses;
    for (const QByteArray& layer : layers)
        uses += "<use xlink:href=\"#" + layer + "\"/>";
    // The references go in just before the end of the sheet and are painted in list order, so a
    // later layer covers an earlier one.
    svg.insert(svg.lastIndexOf("</svg>"), uses);
    QSvgRenderer(svg).render(this, rect);
}

bool Canvas::Downloaded(const QString& address, const QRectF& rect)
{
    const QImage image = m_downloads(address);
    if (image.isNull())
        return false;
    // The picture keeps its proportions and may be enlarged, so it can leave strips of the
    // rectangle unpainted on two sides.
    QRectF target({}, QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio));
    target.moveCenter(rect.center());
    drawImage(target, image);
    return true;
}

void Canvas::Disc(QPointF centre, qreal radius, const QBrush& brush)
{
    Plate(Square(centre, 2 * radius), radius, brush);
}

void Canvas::Shape(const QPolygonF& polygon, const QBrush& brush)
{
    QPainterPath path;
    path.addPolygon(polygon);
    fillPath(path, brush);
}

void Canvas::Plate(const QRectF& rect, qreal radius, const QBrush& brush)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    fillPath(path, brush);
}

void Canvas::Outline(const QRectF& rect, qreal radius, qreal width, const QBrush& brush)
{
    QPainterPath path;
    path.addRoundedRect(Inset(rect, -width / 2), radius + width / 2, radius + width / 2);
    // Where two nested shapes share a path, the odd-even rule fills only the band between them.
    // Half the width lies on either side of `rect`, and the radii differ by the width to keep the
    // band even around the corners: radius 20 and width 2 give 21 and 19.
    path.addRoundedRect(Inset(rect, width / 2), radius - width / 2, radius - width / 2);
    fillPath(path, brush);
}
