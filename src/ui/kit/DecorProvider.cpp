/*
 * Paints decorative pictures from an id made of a name and a colour. requestImage splits the id
 * and Paint picks the painter by its name. The two backdrops are built in translucent layers from
 * back to front, so the order of calls in Backdrop decides what covers what. Soft edges come from
 * SmoothStep, either pixel by pixel in Stencil or as the stops of a gradient in Light.
 */
#include "ui/kit/DecorProvider.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// Backdrops are 21:9 and get cropped on narrower screens.
constexpr int kWidth = 1680;
constexpr int kHeight = 720;
// The line where wall meets floor: the curtain and the arches end here, and the floor takes the
// 160 rows below.
constexpr int kFloor = 560;
const QColor kGold(0xF4D487);

QColor Faded(QColor color, double alpha)
{
    // Replaces the colour's own alpha and does not scale it.
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// Eases from 0 to 1 and is level at both ends, so a fade built on it shows no edge: 0.25 gives
// about 0.16, 0.5 gives 0.5.
double SmoothStep(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// A square of one colour whose alpha is a function of the position, from -1 to 1 on both axes.
template <typename Alpha>
QImage Stencil(int side, const QColor& color, Alpha alpha)
{
    // Alpha is not premultiplied in this format, so each pixel can hold the full colour beside its
    // alpha. A premultiplied format would need the channels scaled first.
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // Samples the middle of each pixel, which keeps the picture symmetric: with a side of
            // 128, x runs from about -0.992 to 0.992. `alpha` has to return 0 to 1, as nothing
            // clamps it here.
            const double a = alpha((x + 0.5) * 2 / side - 1, (y + 0.5) * 2 / side - 1);
            line[x] = qRgba(color.red(), color.green(), color.blue(), qRound(255 * a));
        }
    }
    return image;
}

void Light(QPainter& painter, QPointF centre, double radiusX, double radiusY, const QColor& color, double alpha)
{
    // A gradient on the unit circle, which the painter's scale stretches into an ellipse of the
    // wanted radii.
    QRadialGradient gradient({0, 0}, 1);
    // Steps of 0.125 are exact in binary, so the loop does reach t = 1, where alpha is 0. The
    // corners of the square beyond the circle take that last stop and stay clear.
    for (double t = 0; t <= 1; t += 0.125)
        gradient.setColorAt(t, Faded(color, alpha * SmoothStep(1 - t)));
    painter.save();
    painter.translate(centre);
    painter.scale(radiusX, radiusY);
    painter.fillRect(QRectF(-1, -1, 2, 2), gradient);
    painter.restore();
}

void Fade(QPainter& painter, const QPainterPath& shape, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(0, shape.boundingRect().top(), 0, shape.boundingRect().bottom());
    gradient.setStops({{0, top}, {1, bottom}});
    painter.fillPath(shape, gradient);
}

QPainterPath Box(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

void Curtain(QPainter& painter, const QColor& velvet)
{
    for (int x = 0; x < kWidth; ++x) {
        // Sines inside a sine make the folds uneven in width; the result stays within 0 to 1.
        const double fold = 0.5 + 0.5 * std::sin(x * 0.105 + 1.7 * std::sin(x * 0.031) + std::sin(x * 0.013));
        // The factor runs from 215 in the hollows to 75 on the ridges. Below 100, darker()
        // brightens, so the ridges are lighter than the velvet itself.
        painter.fillRect(x, 0, 1, kFloor, velvet.darker(int(215 - 140 * fold * fold)));
    }
    Fade(painter, Box({0, 0, kWidth, kFloor}), Faded(0x0B0510, 0.75), Faded(0x0B0510, 0.2));
}

QPainterPath Arch(double radius)
{
    constexpr double kMiddle = kWidth / 2.0;
    constexpr double kSpring = 330;
    // Starts at the right foot; arcTo adds the upright to the spring line before its half circle
    // to the left. The path stays open, so a stroke draws no line along the floor, while a fill
    // closes it.
    QPainterPath path({kMiddle + radius, kFloor});
    path.arcTo(kMiddle - radius, kSpring - radius, 2 * radius, 2 * radius, 0, 180);
    path.lineTo(kMiddle - radius, kFloor);
    return path;
}

/// The lit alcove in which the champion stands: a gilded fan inside a ring of bulbs.
void Alcove(QPainter& painter)
{
    const QPointF hub(kWidth / 2.0, kFloor);
    painter.strokePath(Arch(246), QPen(Faded(Qt::black, 0.35), 34, Qt::SolidLine, Qt::FlatCap));
    // The second fill covers the first up to radius 218, leaving a band 32 wide whose middle, 234,
    // carries the bulbs.
    Fade(painter, Arch(250), 0x1A0D24, 0x2C1330);
    Fade(painter, Arch(218), 0x150B22, 0x4A1D3C);

    painter.save();
    // The rays are 600 long and would run far over the curtain without this clip; restore() lifts
    // it before the rims are stroked.
    painter.setClipPath(Arch(218));
    painter.setPen(QPen(Faded(kGold, 0.16), 1.2));
    for (int degrees = 6; degrees < 180; degrees += 7)
        painter.drawLine(QLineF::fromPolar(600, degrees).translated(hub));
    for (const double radius : {120.0, 128.0, 300.0})
        painter.drawEllipse(hub, radius, radius);
    painter.restore();

    painter.strokePath(Arch(250), QPen(Faded(kGold, 0.6), 2.5));
    painter.strokePath(Arch(218), QPen(Faded(kGold, 0.45), 1.5));
    const QPainterPath ring = Arch(234);
    constexpr int kBulbs = 27;
    for (int i = 0; i < kBulbs; ++i) {
        // Going by length spaces the bulbs evenly over uprights and curve alike. The path is about
        // 1195 long, so they stand some 44 apart, and the added half keeps the first and last 22
        // above the floor.
        const QPointF bulb = ring.pointAtPercent(ring.percentAtLength(ring.length() * (i + 0.5) / kBulbs));
        Light(painter, bulb, 22, 22, 0xFFB14A, 0.4);
        Light(painter, bulb, 7, 7, 0xFFF4D6, 1);
    }
}

void Floor(QPainter& painter)
{
    Fade(painter, Box({0, kFloor, kWidth, kHeight - kFloor}), 0x24101F, 0x0B0610);
    painter.setPen(QPen(Faded(kGold, 0.07), 1));
    // The boards are 70 apart at the wall and 170 at the lower edge, which gives the floor its
    // depth.
    for (int board = -14; board <= 14; ++board)
        painter.drawLine(QPointF(kWidth / 2.0 + board * 70, kFloor), QPointF(kWidth / 2.0 + board * 170, kHeight));
    painter.fillRect(0, kFloor - 1, kWidth, 2, Faded(kGold, 0.3));
    Light(painter, {kWidth / 2.0, kFloor + 50}, 430, 80, 0xFFB866, 0.38);
}

void Lattice(QPainter& painter)
{
    painter.setPen(QPen(Faded(kGold, 0.05), 1));
    // Each line leans 480 sideways on its way down, so starting 720 outside either edge leaves no
    // bare corner.
    for (int x = -kHeight; x < kWidth + kHeight; x += 56) {
        painter.drawLine(x, 0, x + kHeight * 2 / 3, kHeight);
        painter.drawLine(x, 0, x - kHeight * 2 / 3, kHeight);
    }
}

/// Smoke, specks of light and darkened edges. The seed is fixed: this is a picture, not a draw.
void Atmosphere(QPainter& painter)
{
    // One sequence feeds both loops: an extra draw in the first would move every speck of the
    // second.
    QRandomGenerator dice(7);
    for (int i = 0; i < 14; ++i) {
        const QPointF centre{dice.bounded(double(kWidth)), 300 + dice.bounded(340.0)};
        Light(painter, centre, 200 + dice.bounded(220.0), 50 + dice.bounded(50.0), 0xB48CC8, 0.055);
    }
    for (int i = 0; i < 46; ++i) {
        const QPointF centre{dice.bounded(double(kWidth)), dice.bounded(520.0)};
        const double radius = 4 + dice.bounded(16.0);
        // Every third speck is red, the others gold. Smaller ones are brighter: radius 4 gives an
        // alpha of 0.275, radius 20 gives 0.055.
        Light(painter, centre, radius, radius, i % 3 ? kGold : QColor(0xFF6A7A), 1.1 / radius);
    }
    QRadialGradient vignette(kWidth / 2.0, kHeight / 2.0, kWidth * 0.56);
    vignette.setStops({{0.3, Qt::transparent}, {1, Faded(0x07030B, 0.78)}});
    painter.fillRect(0, 0, kWidth, kHeight, vignette);
}

QImage Backdrop(bool club, const QColor& tint)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(0x140A1B);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (club) {
        Curtain(painter, tint);
        Alcove(painter);
        Floor(painter);
        Light(painter, {kWidth / 2.0, 380}, 330, 400, 0xFFA858, 0.2);
    } else {
        Light(painter, {kWidth / 2.0, 130}, 1000, 640, tint, 0.55);
        Lattice(painter);
        Light(painter, {kWidth / 2.0, -40}, 520, 300, 0xFFB866, 0.2);
    }
    Atmosphere(painter);
    return image;
}

/// A banner whose middle stretches.
QImage Ribbon(const QColor& tone)
{
    QImage image(128, 92, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath banner;
    banner.addPolygon(QPolygonF({{3, 46}, {38, 3}, {90, 3}, {125, 46}, {90, 89}, {38, 89}}));
    banner.closeSubpath();
    Fade(painter, banner, tone, tone.darker(210));
    painter.strokePath(banner, QPen(kGold, 3));
    // The studs reach from 37 to 51 and from 77 to 91, so the columns between 51 and 77 hold
    // neither stud nor slant and can stretch without harm to the shape.
    for (const double x : {44.0, 84.0}) {
        QPainterPath stud;
        stud.addPolygon(QPolygonF({{x - 7, 46}, {x, 39}, {x + 7, 46}, {x, 53}}));
        painter.fillPath(stud, kGold);
    }
    return image;
}

/// A feather whose quill is at the middle of the left edge.
QImage Feather(const QColor& metal)
{
    QImage image(380, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath vane({0, 40});
    vane.quadTo(222, 16, 370, 18);
    vane.quadTo(314, 102, 0, 40);
    QLinearGradient sheen(80, 0, 370, 0);
    sheen.setStops({{0, metal.darker(190)}, {1, metal}});
    painter.fillPath(vane, sheen);
    painter.strokePath(vane, QPen(metal.darker(320), 2.5));
    return image;
}

QImage Paint(QStringView name, const QColor& color)
{
    if (name == u"club" || name == u"wall")
        return Backdrop(name == u"club", color);
    if (name == u"ribbon")
        return Ribbon(color);
    if (name == u"feather")
        return Feather(color);
    if (name == u"halo") // A nine-patch: solid in the middle, gone at the border.
        return Stencil(128, color, [](double x, double y) { return SmoothStep(1 - std::hypot(x, y)); });
    if (name == u"rays") {
        return Stencil(384, color, [](double x, double y) {
            // Fourteen beams: a whole number, so they meet without a seam where atan2 jumps from
            // pi to -pi. The factor 1.6 overshoots the range that SmoothStep clamps, which gives
            // the beams broad, full middles.
            return SmoothStep(0.5 + 1.6 * std::sin(14 * std::atan2(y, x))) * SmoothStep(1 - std::hypot(x, y));
        });
    }
    // The glow, and also what any unknown name gets.
    return Stencil(192, color, [](double x, double y) { return std::pow(SmoothStep(1 - std::hypot(x, y)), 1.5); });
}

} // namespace

DecorProvider::DecorProvider()
    : QQuickImageProvider(Image)
{
}

QImage DecorProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    // "ribbon/f4d487" gives the name "ribbon" and the colour "#f4d487". The requested size plays
    // no part, and `size` reports the painted one.
    const QImage image = Paint(id.section(u'/', 0, 0), QColor::fromString(u'#' + id.section(u'/', 1)));
    if (size)
        *size = image.size();
    return image;
}
