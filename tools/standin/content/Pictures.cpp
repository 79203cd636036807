/*
 * Paints three pictures in code and returns them as PNG bytes. Each public function passes a size
 * and a drawing function to Png(), which prepares the canvas and encodes the result, and then
 * keeps the bytes for later calls. The drawing functions paint from back to front, so the order of
 * their calls decides what covers what.
 */
#include "standin/content/Pictures.h"

#include "core/Random.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace Standin::Pictures {

namespace {

constexpr QColor kGold(0xF4, 0xD4, 0x87);
constexpr QColor kInk(0x12, 0x09, 0x16);
constexpr QSize kPageSize(1920, 1080);
constexpr QSize kIconSize(256, 256);

QByteArray Png(QSize size, void (*draw)(QPainter&))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the coin stack leaves part of its canvas unpainted.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is saved, so that all drawing is
        // finished by then.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        draw(painter);
    }
    QBuffer file;
    image.save(&file, "PNG", 80);
    return file.data();
}

QColor Faded(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

void DrawSky(QPainter& painter, Random& random)
{
    QLinearGradient sky(0, 0, 0, kPageSize.height());
    sky.setStops({{0, kInk}, {0.3, QColor(0x2B, 0x12, 0x33)}, {0.64, QColor(0x8E, 0x27, 0x3A)}});
    painter.fillRect(QRect({}, kPageSize), sky);

    for (int star = 0; star < 160; ++star) {
        painter.setBrush(Faded(kGold, random.Between(30, 170)));
        // The braces matter: they fix the evaluation from left to right, while parentheses would
        // let the compiler draw the two random numbers in either order and move the stars.
        const QPointF centre{random.Real() * kPageSize.width(), random.Real() * 560};
        painter.drawEllipse(centre, 1.4, 1.4);
    }

    const QPointF moon(1560, 230);
    QRadialGradient glow(moon, 340);
    // The outermost stop is fully transparent. A gradient continues its last colour beyond the
    // radius, so any other value would tint the whole page.
    glow.setStops({{0, Faded(kGold, 110)}, {0.4, Faded(kGold, 28)}, {1, Faded(kGold, 0)}});
    painter.fillRect(QRect({}, kPageSize), glow);
    painter.setBrush(kGold.lighter(112));
    painter.drawEllipse(moon, 78, 78);
}

void DrawTower(QPainter& painter, Random& random, const QRect& tower, const QColor& wall, int windowAlpha)
{
    painter.fillRect(tower, wall);
    if (random.Chance(0.4)) {
        // The block on the roof is 26 high. The mast starts 80 above the roof and is 54 long, so
        // it ends exactly on top of the block.
        painter.fillRect(tower.x() + tower.width() / 4, tower.y() - 26, tower.width() / 2, 26, wall);
        painter.fillRect(tower.center().x() - 2, tower.y() - 80, 4, 54, wall);
    }
    for (int y = tower.top() + 22; y < tower.bottom(); y += 30) {
        // The margin of 18 keeps a window 9 wide inside the wall. A tower 100 wide at x = 0 gets
        // columns at 14, 36, 58 and 80.
        for (int x = tower.left() + 14; x < tower.right() - 18; x += 22) {
            if (random.Chance(0.16))
                painter.fillRect(x, y, 9, 14, Faded(kGold, random.Between(windowAlpha / 3, windowAlpha)));
        }
    }
}

void DrawSkyline(QPainter& painter)
{
    struct Row
    {
        int roofLine;
        QColor wall;
        int windowAlpha;
    };
    // The fixed seed makes every run paint the same skyline. All parts share this generator, so
    // one more or one fewer draw anywhere changes everything painted after it.
    Random random(7);
    DrawSky(painter, random);
    // Rows go from the farthest to the nearest: each has a lower roof line, a darker wall and
    // brighter windows, and covers the one before.
    for (const Row& row : {Row{640, {0x40, 0x16, 0x30}, 70}, Row{740, {0x26, 0x0F, 0x24}, 130}, Row{850, kInk, 200}}) {
        // Starts left of the page so that the first tower is cut off by the edge. The step uses
        // the width chosen in the body, which sets the towers side by side.
        for (int x = -40, width = 0; x < kPageSize.width(); x += width) {
            width = random.Between(80, 170);
            const int top = row.roofLine - random.Between(0, 170);
            DrawTower(painter, random, {x, top, width, kPageSize.height() - top}, row.wall, row.windowAlpha);
        }
    }
    // Keeps the loading bar readable.
    QLinearGradient street(0, 780, 0, 1000);
    street.setStops({{0, Faded(kInk, 0)}, {1, kInk}});
    painter.fillRect(QRect({}, kPageSize), street);
}

void DrawPortrait(QPainter& painter)
{
    QRadialGradient lamp(128, 100, 190);
    lamp.setStops({{0, kGold}, {0.55, QColor(0xB0, 0x45, 0x38)}, {1, QColor(0x3A, 0x10, 0x28)}});
    painter.fillRect(QRect({}, kIconSize), lamp);

    painter.setBrush(kInk);
    // The centre lies below the canvas, which ends at 256, so only the top of the ellipse shows,
    // from y = 180 down.
    painter.drawEllipse(QPointF(128, 276), 112, 96);
    painter.drawEllipse(QPointF(128, 132), 43, 54);
    painter.drawEllipse(QPointF(128, 100), 84, 15);
    painter.drawPolygon(QPolygon({{84, 98}, {94, 44}, {128, 52}, {162, 44}, {172, 98}}));
    painter.setBrush(QColor(0xEE, 0xE4, 0xD6));
    painter.drawPolygon(QPolygon({{104, 186}, {128, 196}, {152, 186}, {128, 256}}));
    painter.setBrush(QColor(0xA3, 0x1F, 0x34));
    painter.drawPolygon(QPolygon({{86, 88}, {88, 76}, {168, 76}, {170, 88}}));
    painter.drawPolygon(QPolygon({{121, 196}, {135, 196}, {136, 234}, {128, 256}, {120, 234}}));
}

void DrawCoinStack(QPainter& painter)
{
    // Png() switches outlines off, and the coins need them to stand apart.
    painter.setPen(QPen(QColor(0x6B, 0x42, 0x10), 3));
    for (const auto& [base, coins] : {std::pair{QPointF(160, 176), 7}, {{78, 190}, 5}, {{150, 218}, 2}}) {
        for (int coin = 0; coin < coins; ++coin) {
            // Each coin sits 19 higher than the last, and odd ones shift 4 to the left: coin 3 is
            // 57 up and 4 left of the base.
            const QPointF centre = base - QPointF(coin % 2 * 4, coin * 19);
            painter.setBrush(QColor(0xC9, 0x8F, 0x2B));
            // The same ellipse, darker and 11 lower, shows below the face as the edge of the coin.
            painter.drawEllipse(centre + QPointF(0, 11), 56, 21);
            painter.setBrush(kGold);
            painter.drawEllipse(centre, 56, 21);
            painter.drawEllipse(centre, 38, 12);
        }
    }
}

} // namespace

QByteArray Skyline()
{
    // A local static is initialised once, even if several threads call at the same time. The
    // returned QByteArray shares its data, so later calls are cheap.
    static const QByteArray png = Png(kPageSize, DrawSkyline);
    return png;
}

QByteArray Portrait()
{
    static const QByteArray png = Png(kIconSize, DrawPortrait);
    return png;
}

QByteArray CoinStack()
{
    static const QByteArray png = Png(kIconSize, DrawCoinStack);
    return png;
}

} // namespace Standin::Pictures
