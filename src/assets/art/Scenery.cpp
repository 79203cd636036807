/*
 * Paints a city from a haze colour and a moon position, and for banners sets three portraits in
 * front of it. A single Random with a fixed seed runs through sky and towers, so haze and moon
 * change without moving a building. Adding, dropping or reordering a draw alters what is painted
 * after it.
 */
#include "assets/art/Scenery.h"

#include "assets/art/Canvas.h"
#include "assets/art/Deck.h"
#include "core/Literals.h"
#include "core/Random.h"

namespace {

constexpr QRgb kLamp = 0xFFCE73;

void DrawSky(Canvas& canvas, const QColor& haze, QPointF moon, Random& random)
{
    const QRectF sky = canvas.Bounds();
    QLinearGradient air(sky.topLeft(), sky.bottomLeft());
    air.setStops({{0, Shaded(haze, 0.92F)}, {0.45, Shaded(haze, 0.58F)}, {0.8, haze}, {1, Mix(haze, kLamp, 0.4F)}});
    canvas.fillRect(sky, air);
    for (int i = 0; i < 120; ++i) {
        // Braces fix the order of the two draws, x before y; in parentheses it would be up to the
        // compiler.
        const QPointF at{random.Real() * sky.width(), random.Real() * sky.height() * 0.5};
        const qreal brightness = random.Real();
        canvas.Disc(at, 0.6 + brightness, Faded(Ink::kCream, float(0.15 + brightness * 0.5)));
    }
    canvas.Glow(moon, 360, Faded(Lit(haze, 0.6F), 0.5F));
    canvas.Disc(moon, 84, Lit(haze, 0.86F));
    for (const auto& [offset, radius] :
         {std::pair{QPointF(-28, -24), 17}, {{30, 14}, 23}, {{-18, 42}, 10}, {{22, -44}, 8}})
        canvas.Disc(moon + offset, radius, Faded(haze, 0.09F));

    QLinearGradient beam(0, sky.bottom(), 0, 0);
    beam.setStops({{0, Faded(kLamp, 0.3F)}, {1, Faded(kLamp, 0)}});
    canvas.Shape({{{330, 720}, {342, 720}, {620, 0}, {490, 0}}}, beam);
    canvas.Shape({{{900, 720}, {912, 720}, {770, 0}, {670, 0}}}, beam);
}

void DrawTower(Canvas& canvas, const QRectF& body, const QColor& stone, float lights, Random& random)
{
    canvas.fillRect(body, stone);
    QRectF tier = body;
    const int setbacks = random.Below(4);
    for (int i = 0; i < setbacks; ++i) {
        // Each tier is 64% as wide as the one below and overlaps it by one unit, so no seam shows.
        // A tower 100 wide steps to 64, 41 and 26.
        tier = QRectF(tier.left() + tier.width() * 0.18, tier.top() - 17, tier.width() * 0.64, 18);
        canvas.fillRect(tier, stone);
    }
    if (setbacks == 3) {
        const QPointF base(tier.center().x(), tier.top() + 1);
        canvas.Shape({{base - QPointF(4, 0), base - QPointF(0, 54), base + QPointF(4, 0)}}, stone);
    }
    for (qreal y = body.top() + 14; y < body.bottom(); y += 18) {
        for (qreal x = body.left() + 9; x < body.right() - 12; x += 13) {
            if (random.Chance(0.2))
                canvas.fillRect(QRectF(x, y, 5, 9), Faded(kLamp, lights * float(0.35 + 0.65 * random.Real())));
        }
    }
}

void DrawCity(Canvas& canvas, const QColor& haze, QPointF moon)
{
    Random random(1929);
    const QRectF bounds = canvas.Bounds();
    DrawSky(canvas, haze, moon, random);
    for (int row = 0; row < 3; ++row) {
        const QColor stone = Shaded(haze, 0.5F + 0.22F * float(row));
        for (qreal x = -20; x < bounds.width();) {
            const qreal width = random.Between(48, 84) + 16 * row;
            // Lower in the middle, where a title or the cast will stand.
            const qreal edge = std::abs(x / bounds.width() - 0.5) * 2;
            // edge runs from 0 in the middle to about 1 at the sides, so the far row's lowest
            // towers are 170 high in the middle and 300 at the sides. Each nearer row is 70 lower,
            // which lets those behind show above it.
            const qreal height = random.Between(170, 290) - 70 * row + 130 * edge * edge;
            DrawTower(canvas, {x, bounds.bottom() - height, width, height}, stone, 0.3F + 0.25F * float(row), random);
            // The width is at least 48, so even a step back of 4 moves x forward and the loop
            // ends.
            x += width + random.Between(-4, 12);
        }
        QLinearGradient mist(0, bounds.bottom() - 240, 0, bounds.bottom());
        mist.setStops({{0, Faded(haze, 0)}, {1, Faded(haze, row < 2 ? 0.5F : 0.1F)}});
        // Each row's mist also covers the rows behind, so the farthest fades most. The last layer
        // is thin to keep the front row clear.
        canvas.fillRect(bounds, mist);
    }
}

struct Billing
{
    QRgb haze;
    /// Left, right, then the lead in the middle.
    QStringList cast;
};

// The first match wins. Each cast must name three roles that have a sitter, because Banner
// dereferences it for all three.
Billing BillingOf(const QString& name)
{
    if (name.contains(u"MaskOfTruth"))
        return {0x7432A8, {u"CitizenDoctor"_s, u"Psychiatrist"_s, u"Shahrokh"_s}};
    if (name.contains(u"Ranger"))
        return {Ink::kGreen, {u"HostageTaker"_s, u"RifleMan"_s, u"Ranger"_s}};
    if (name.contains(u"Classic"))
        return {Ink::kRed, {u"Detective"_s, u"MafiaDoctor"_s, u"GodFather"_s}};
    return {Ink::kBlue, {u"SimpleMafia"_s, u"Mayor"_s, u"Detective"_s}};
}

} // namespace

void Scenery::Background(Canvas& canvas, const QString& name)
{
    DrawCity(canvas, name == u"Night" ? QColor(0x27508E) : QColor(0x8A2444), {1010, 170});
}

void Scenery::Banner(Canvas& canvas, const QString& name)
{
    const Billing billing = BillingOf(name);
    const QRectF bounds = canvas.Bounds();
    DrawCity(canvas, billing.haze, {1080, 140});
    canvas.Glow({640, 400}, 460, Faded(Lit(billing.haze, 0.45F), 0.7F));

    // Rectangles of 5:6, as Bust expects, all ending at y 722. The middle one comes last because
    // it overlaps both others.
    const std::array<QRectF, 3> places{{{160, 206, 430, 516}, {690, 206, 430, 516}, {370, 74, 540, 648}}};
    for (int i = 0; i < 3; ++i)
        Portraits::Bust(canvas, *Deck::Role(billing.cast[i]).sitter, places[i]);

    QLinearGradient floor(0, 520, 0, bounds.bottom());
    floor.setStops({{0, Faded(Ink::kNight, 0)}, {1, Faded(Ink::kNight, 0.75F)}});
    canvas.fillRect(bounds, floor);
    if (name.endsWith(u"_Dark"))
        canvas.fillRect(bounds, Faded(Ink::kNight, 0.6F));
}
