#pragma once

#include <QFont>
#include <QPainter>

#include <functional>

/// The colours that recur in the built-in art.
namespace Ink {
constexpr QRgb kGold = 0xE9BC55;
constexpr QRgb kSilver = 0xB9C4D4;
constexpr QRgb kBronze = 0xC27F48;
constexpr QRgb kCream = 0xF6EBD6;
constexpr QRgb kNight = 0x140A18;
constexpr QRgb kPlum = 0x5B2A6E;
constexpr QRgb kRed = 0xA81E36;
constexpr QRgb kGreen = 0x1C8558;
constexpr QRgb kBlue = 0x245FA8;
constexpr QRgb kTeal = 0x17788A;
constexpr QRgb kAmber = 0xC87A1E;
} // namespace Ink

QColor Mix(const QColor& from, const QColor& to, float amount);
/// Towards a warm white, and towards the club's aubergine black.
QColor Lit(const QColor& color, float amount);
QColor Shaded(const QColor& color, float amount);
QColor Faded(QColor color, float alpha);
/// One of the club's colours, always the same for a name.
QColor ColorFor(QStringView name);
/// Polished metal across the bounds of whatever is painted with it.
QBrush Metal(const QColor& color);
QRectF Square(QPointF centre, qreal side);
QRectF Inset(const QRectF& rect, qreal margin);
QPolygonF Star(QPointF centre, qreal outerRadius, qreal innerRadius, int points);

/// A painter with the strokes that the built-in art is composed of, in a picture's natural units.
class Canvas : public QPainter
{
public:
    /// Gives a bundle's picture for an address, or a null image.
    using Downloads = std::function<QImage(const QString& address)>;
    using Palette = QList<std::pair<QByteArray, QColor>>;

    Canvas(QImage& image, QSize natural, Downloads downloads);

    QRectF Bounds() const { return m_bounds; }

    void Glow(QPointF centre, qreal radius, const QColor& color);
    /// A pool of light with a sunburst in it, filling `rect`.
    void Spotlight(const QRectF& rect, const QColor& color);
    /// An icon struck in metal, with its shadow.
    void Glyph(const QString& name, const QRectF& rect, const QColor& metal);
    /// A round enamel badge in a metal rim.
    void Medallion(const QRectF& rect, const QColor& enamel, const QColor& metal, const QString& glyph = {});
    /// Centred, wrapped, and shrunk from `pixels` until it fits.
    void Text(const QRectF& rect, const QString& text, int pixels, QFont::Weight weight, const QColor& color);
    /// Layers of an SVG in assets/art, whose `var(--name[-light|-dark])` colours come from `palette`.
    void Layers(const QString& sheet, const QByteArrayList& layers, const Palette& palette, const QRectF& rect);
    /// Draws a bundle's picture centred in `rect`. False when there is none.
    bool Downloaded(const QString& address, const QRectF& rect);

    void Disc(QPointF centre, qreal radius, const QBrush& brush);
    void Shape(const QPolygonF& polygon, const QBrush& brush);
    void Plate(const QRectF& rect, qreal radius, const QBrush& brush);
    void Outline(const QRectF& rect, qreal radius, qreal width, const QBrush& brush);

private:
    const QRectF m_bounds;
    const Downloads m_downloads;
};
