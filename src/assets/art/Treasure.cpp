/*
 * Paints rewards and the tiles they lie on, working out colours and shapes from names alone.
 * FinishOf picks two colours by prefix and LayersOf the shapes by suffix or reward type; DrawItem
 * joins them, for a single item and for each piece of a pack's heap.
 */
#include "assets/art/Treasure.h"

#include "assets/art/Canvas.h"
#include "core/Literals.h"
#include "wire/Words.h"

#include <QPainterPath>

#include <array>

namespace {

constexpr QRgb kBrightGold = 0xF7BE3A;

struct Finish
{
    QRgb metal;
    QRgb body;
};

// CoinTreasure is listed in full so that plain Coin falls through to gold and red, as
// GoldenTreasure and GoldenKey do.
Finish FinishOf(const QString& name)
{
    static const QList<std::pair<QString, Finish>> finishes{
        {u"Wooden"_s, {Ink::kBronze, 0x7E4C2A}}, {u"Silver"_s, {Ink::kSilver, 0x35619E}},
        {u"Legendary"_s, {0xF0D890, 0x7C35C2}},  {u"CoinTreasure"_s, {kBrightGold, Ink::kGreen}},
        {u"Gem"_s, {kBrightGold, 0x2FB4F0}},     {u"Life"_s, {kBrightGold, 0xBC5CF2}},
    };
    for (const auto& [prefix, finish] : finishes) {
        if (name.startsWith(prefix))
            return finish;
    }
    return {kBrightGold, Ink::kRed};
}

QByteArrayList LayersOf(const QString& name)
{
    // The suffixes come first, so chests of every kind share one drawing and differ only in their
    // finish.
    if (name.endsWith(u"/Open"))
        return {"open-lid", "chest"};
    if (name.endsWith(u"Treasure"))
        return {"lid", "chest"};
    if (name.endsWith(u"Key"))
        return {"key"};
    using enum Words::RewardType;
    switch (Words::Of<Words::RewardType>(name)) {
    case Life:
        return {"energy"};
    case Trophy:
        return {"trophy"};
    case Gem:
        return {"gem", "glint"};
    // Spelling out the rest instead of using a default lets the compiler warn when a reward type
    // is added.
    case Unknown:
    case Coin:
    case Xp:
    case WoodenTreasure:
    case SilverTreasure:
    case GoldenTreasure:
    case LegendaryTreasure:
    case CoinTreasure:
    case WoodenKey:
    case SilverKey:
    case GoldenKey:
        break;
    }
    return {"coin", "glint"};
}

void DrawItem(Canvas& canvas, const QString& name, const QRectF& rect)
{
    const Finish finish = FinishOf(name);
    canvas.Layers(u"items"_s, LayersOf(name), {{"metal", finish.metal}, {"body", finish.body}}, rect);
}

} // namespace

void Treasure::Item(Canvas& canvas, const QString& name)
{
    const QRectF bounds = canvas.Bounds();
    if (Words::Of<Words::RewardType>(name) != Words::RewardType::Xp) {
        DrawItem(canvas, name, bounds);
        return;
    }
    canvas.Shape(Star(bounds.center(), 126, 96, 8), Metal(0x4FA8F0));
    canvas.Medallion(Inset(bounds, 38), Ink::kBlue, Ink::kSilver, u"star"_s);
}

void Treasure::Pack(Canvas& canvas, const QString& name)
{
    // In the order they join the heap; those further back are drawn first.
    static constexpr std::array<QPointF, 8> kHeap{
        {{128, 186}, {74, 176}, {182, 176}, {100, 132}, {156, 130}, {128, 84}, {52, 122}, {204, 120}}};
    const QString currency = name.section(u"Shop/"_s, 0, 0);
    // CoinShop/Pack3 gives 3 + 2 = 5 coins. A missing or unreadable number counts as 0 and ends up
    // as 3 items, and Pack6 already fills all eight places.
    const int count = std::clamp(name.section(u"Pack"_s, 1).toInt() + 2, 3, int(kHeap.size()));
    // Small heaps use only the lowest places, so they are lifted towards the middle: three items
    // move from y 186 and 176 to 140 and 130.
    const qreal lift = count <= 3 ? 46 : count <= 5 ? 24 : 6;
    canvas.Glow(canvas.Bounds().center(), 128, Faded(Ink::kGold, 0.5F));
    for (int i = count - 1; i >= 0; --i)
        DrawItem(canvas, currency, Square(kHeap[i] - QPointF(0, lift), 104));
}

void Treasure::Tile(Canvas& canvas, const QString& colorName)
{
    static const QHash<QString, QRgb> colors{
        {u"Golden"_s, Ink::kAmber}, {u"Yellow"_s, Ink::kAmber}, {u"Blue"_s, Ink::kBlue},
        {u"Purple"_s, 0x7432A8},    {u"Green"_s, Ink::kGreen},  {u"Red"_s, Ink::kRed},
        {u"Brown"_s, 0x7E4C2A},     {u"Silver"_s, 0x66728A},    {u"Gray"_s, 0x66728A},
    };
    const QColor color = colors.value(colorName, Ink::kPlum);
    const QRectF tile = Inset(canvas.Bounds(), 6);
    QPainterPath outline;
    outline.addRoundedRect(tile, 34, 34);
    canvas.setClipPath(outline);
    canvas.Spotlight(tile, Shaded(color, 0.25F));
    // The rim's line is centred on the edge of the clip, so its outer half would be lost if the
    // clip were still on.
    canvas.setClipping(false);
    canvas.Outline(tile, 34, 9, Metal(Lit(color.lighter(140), 0.25F)));
}
