/*
 * Paints badges, medallions and frames, each chosen by a name. League, cup and frame pictures turn
 * the name into a Rank, whose grade decides how many ornaments join its metal and enamel. Phases
 * and reactions look their name up in a table, while alliance badges and stickers draw their
 * variety from a hash of it. Nothing but constant tables is kept between calls. Later strokes
 * cover earlier ones, so the order of drawing matters throughout.
 */
#include "assets/art/Emblems.h"

#include "assets/ChampionLook.h"
#include "assets/art/Canvas.h"
#include "core/Literals.h"

#include <QPainterPath>

#include <array>

namespace {

struct Motif
{
    QRgb enamel;
    QString glyph;
};

/// How precious a league or frame looks.
struct Rank
{
    QStringView word;
    QRgb metal;
    QRgb enamel;
    int grade;
};

// Words are tried in table order anywhere in the name, ignoring case, so "Golden" counts as Gold.
// An unknown name still gets a rank from its hash, while an empty one gets Default.
Rank RankOf(const QString& name)
{
    static constexpr std::array<Rank, 8> kRanks{{
        {u"Default", 0xB08F5A, Ink::kPlum, 0},
        {u"Bronze", Ink::kBronze, 0x5E3420, 1},
        {u"Silver", Ink::kSilver, 0x3C4E70, 2},
        {u"Gold", Ink::kGold, Ink::kRed, 3},
        {u"Platinum", 0xA6E2D8, Ink::kTeal, 4},
        {u"Ruby", 0xE8586C, 0xE02848, 4},
        {u"Diamond", 0x9AD4FF, Ink::kBlue, 5},
        {u"Legend", 0xF6CC5C, 0x7432A8, 6},
    }};
    const auto known =
        std::ranges::find_if(kRanks, [&](const Rank& rank) { return name.contains(rank.word, Qt::CaseInsensitive); });
    if (known != kRanks.end())
        return *known;
    // The 1 + keeps Default out of the draw: a hash of 9 gives 1 + 9 % 7 = 3, which is Gold.
    return name.isEmpty() ? kRanks.front() : kRanks[1 + StableHash(name) % (kRanks.size() - 1)];
}

// The outline is laid out in a unit square and then stretched to the rectangle, so the same curves
// serve any proportions.
QPainterPath Shield(const QRectF& rect)
{
    QPainterPath path({0.5, 0});
    path.quadTo(0.72, 0.13, 1, 0.13);
    path.cubicTo(1.02, 0.6, 0.88, 0.84, 0.5, 1);
    path.cubicTo(0.12, 0.84, -0.02, 0.6, 0, 0.13);
    path.quadTo(0.28, 0.13, 0.5, 0);
    return QTransform(rect.width(), 0, 0, rect.height(), rect.x(), rect.y()).map(path);
}

void DrawArms(Canvas& canvas, const QRectF& rect, const Motif& motif, const QColor& metal)
{
    const qreal rim = rect.width() * 0.075;
    canvas.fillPath(Shield(Inset(rect, -3)), Shaded(metal, 0.8F));
    canvas.fillPath(Shield(rect), Metal(metal));
    const QPainterPath field = Shield(Inset(rect, rim).adjusted(0, rim / 4, 0, -rim / 4));
    // The clip keeps the spotlight and the shaded right half inside the field. It has to be lifted
    // before the field is stroked, or the outer half of that line would be cut away.
    canvas.save();
    canvas.setClipPath(field);
    canvas.Spotlight(rect, motif.enamel);
    canvas.fillRect(rect.adjusted(rect.width() / 2, 0, 0, 0), Faded(Ink::kNight, 0.18F));
    canvas.restore();
    canvas.strokePath(field, QPen(Shaded(metal, 0.75F), 3));
    canvas.Glyph(motif.glyph, Square(rect.center() - QPointF(0, rim / 3), rect.width() * 0.58), metal);
}

/// Feathers fanned out on both sides of `root`.
void DrawWings(Canvas& canvas, QPointF root, int feathers, const QColor& metal)
{
    for (const int side : {-1, 1}) {
        // Counting down puts the longest feather on top. Of six, the first drawn is 150 - 55 = 95
        // long and turned to 33 degrees, and the last is 150 long at -42, pointing up.
        for (int i = feathers - 1; i >= 0; --i) {
            const qreal length = 150 - 11 * i;
            QPainterPath feather;
            feather.quadTo(length * 0.6, -30, length, -6);
            feather.quadTo(length * 0.7, 20, 0, 0);
            canvas.save();
            canvas.translate(root);
            // The mirroring comes before the rotation, so it flips the angle too and both wings
            // rise alike.
            canvas.scale(side, 1);
            canvas.rotate(-42 + 15 * i);
            canvas.fillPath(feather, Metal(metal));
            canvas.strokePath(feather, QPen(Shaded(metal, 0.7F), 2));
            canvas.restore();
        }
    }
}

void DrawMotif(Canvas& canvas, const Motif& motif)
{
    canvas.Medallion(canvas.Bounds(), motif.enamel, Ink::kGold, motif.glyph);
}

} // namespace

void Emblems::Phase(Canvas& canvas, const QString& name)
{
    static const QHash<QString, Motif> phases{
        {u"Day"_s, {Ink::kAmber, u"sun"_s}},
        {u"Talk"_s, {Ink::kGreen, u"mic"_s}},
        {u"Defence"_s, {Ink::kRed, u"scales"_s}},
        {u"Night"_s, {Ink::kBlue, u"crescent"_s}},
    };
    DrawMotif(canvas, phases.value(name, {Ink::kPlum, u"whistle"_s}));
}

void Emblems::Reaction(Canvas& canvas, const QString& name)
{
    static const QHash<QString, Motif> reactions{
        {u"Like"_s, {Ink::kGreen, u"thumb-up"_s}},      {u"Dislike"_s, {Ink::kRed, u"thumb-down"_s}},
        {u"ItsMe"_s, {Ink::kBlue, u"hand"_s}},          {u"Challenge"_s, {Ink::kAmber, u"crossed-swords"_s}},
        {u"Ok"_s, {Ink::kTeal, u"hand-ok"_s}},          {u"Deal"_s, {Ink::kGreen, u"shaking-hands"_s}},
        {u"Silence"_s, {Ink::kPlum, u"speaker-off"_s}}, {u"Clap"_s, {Ink::kAmber, u"high-five"_s}},
        {u"Laugh"_s, {Ink::kTeal, u"drama-masks"_s}},   {u"Angry"_s, {Ink::kRed, u"enrage"_s}},
        {u"Think"_s, {Ink::kBlue, u"think"_s}},
    };
    // Only the last word selects the picture, so a name may carry other words before it. The
    // colour of an unlisted reaction comes from the whole name.
    DrawMotif(canvas, reactions.value(name.section(u' ', -1), {ColorFor(name).rgb(), u"sparkles"_s}));
}

void Emblems::League(Canvas& canvas, const QString& name)
{
    const Rank rank = RankOf(name);
    // The grade doubles as the number of feathers on a side. Wings go first so that the shield
    // hides their roots, and the crown goes last, over the shield's upper edge.
    if (rank.grade > 1)
        DrawWings(canvas, {128, 146}, rank.grade, rank.metal);
    DrawArms(canvas, {54, 46, 148, 184}, {rank.enamel, rank.grade < 5 ? u"spades"_s : u"fedora"_s}, rank.metal);
    if (rank.grade >= 4)
        canvas.Glyph(u"crown"_s, Square({128, 38}, 78), rank.metal);
}

void Emblems::LeagueCup(Canvas& canvas, const QString& name)
{
    const Rank rank = RankOf(name);
    canvas.Layers(u"items"_s, {"trophy"}, {{"metal", rank.metal}, {"body", rank.enamel}}, canvas.Bounds());
}

void Emblems::Badge(Canvas& canvas, const QString& name)
{
    static const QStringList charges{u"lion"_s, u"wolf-head"_s, u"eagle-emblem"_s, u"raven"_s,
                                     u"rose"_s, u"fox-head"_s,  u"cobra"_s,        u"bull"_s,
                                     u"owl"_s,  u"crown"_s,     u"revolver"_s};
    const quint32 roll = StableHash(name) >> 8;
    // Charge and metal share one roll, but 11 charges and a cycle of 3 have no common factor, so
    // each charge can appear on gold or silver. A roll of 12 gives the wolf's head (12 % 11 = 1)
    // on silver (12 % 3 = 0).
    DrawArms(canvas, {28, 6, 200, 244}, {ColorFor(name).rgb(), charges[roll % charges.size()]},
             roll % 3 ? Ink::kGold : Ink::kSilver);
}

void Emblems::Frame(Canvas& canvas, const QString& name)
{
    constexpr qreal kCorner = 28;
    const Rank rank = RankOf(name);
    const QRectF rim = Inset(canvas.Bounds(), 21);
    const qreal width = rank.grade == 0 ? 12 : 18;
    canvas.Outline(rim, kCorner, width + 5, Shaded(rank.metal, 0.8F));
    canvas.Outline(rim, kCorner, width, Metal(rank.metal));
    if (rank.grade == 0)
        return;

    canvas.Outline(rim, kCorner, 3, Shaded(rank.enamel, 0.2F));
    const auto jewel = [&](QPointF at, qreal radius) {
        canvas.Shape(Star(at, radius + 3, radius * 0.66 + 2, 4), Shaded(rank.metal, 0.8F));
        canvas.Shape(Star(at, radius, radius * 0.66, 4), Metal(rank.metal));
        canvas.Disc(at, radius * 0.44, Metal(rank.enamel));
    };
    // The rounded corner of radius 28 passes about 8 units inside the square one, so an inset of 7
    // sets the stones on the band. They then sit 28 units from the canvas edge, room enough for
    // their radius of 22 + 3.
    const QRectF corners = Inset(rim, 7);
    for (const QPointF corner : {corners.topLeft(), corners.topRight(), corners.bottomLeft(), corners.bottomRight()})
        jewel(corner, 22);
    if (rank.grade >= 3) {
        // These lie only 21 units from the edge, which a radius of 18 + 3 just fills.
        jewel({rim.center().x(), rim.top()}, 18);
        jewel({rim.center().x(), rim.bottom()}, 18);
    }
}

void Emblems::ChatFrame(Canvas& canvas, const QString& name)
{
    // Without the prefix, an unlisted name hashes to the same rank here as in Frame. The copy is
    // needed because remove changes the string in place.
    const Rank rank = RankOf(QString(name).remove(u"Chat_"_s));
    const QRectF body(18, 14, 220, 204);
    QPolygonF tail;
    tail << QPointF(40, 200) << QPointF(22, 246) << QPointF(86, 210);
    canvas.Shape(tail, Shaded(rank.metal, 0.8F));
    canvas.Plate(body, 40, Faded(Ink::kNight, 0.92F));
    canvas.Outline(body, 40, 14, Shaded(rank.metal, 0.8F));
    canvas.Outline(body, 40, 9, Metal(rank.metal));
    if (rank.grade == 0)
        return;
    canvas.Outline(Inset(body, 10), 30, 3, Shaded(rank.enamel, 0.1F));
    const QRectF corners = Inset(body, 12);
    // The lower left corner gets no stone, as the tail hangs there.
    for (const QPointF corner : {corners.topLeft(), corners.topRight(), corners.bottomRight()}) {
        canvas.Shape(Star(corner, 15, 9, 4), Metal(rank.metal));
        canvas.Disc(corner, 6, Metal(rank.enamel));
    }
}

void Emblems::Sticker(Canvas& canvas, const QString& name)
{
    static const QHash<QString, QString> pictures{
        {u"Fedora"_s, u"fedora"_s},     {u"Revolver"_s, u"revolver"_s},  {u"Mask"_s, u"domino-mask"_s},
        {u"Rose"_s, u"rose"_s},         {u"Dice"_s, u"rolling-dices"_s}, {u"Cards"_s, u"poker-hand"_s},
        {u"Martini"_s, u"martini"_s},   {u"Whistle"_s, u"whistle"_s},    {u"Moon"_s, u"moon"_s},
        {u"Owl"_s, u"owl"_s},           {u"Skull"_s, u"death-skull"_s},  {u"Eye"_s, u"third-eye"_s},
        {u"Raven"_s, u"raven"_s},       {u"Web"_s, u"spider-web"_s},     {u"Hood"_s, u"hooded-figure"_s},
        {u"Sleep"_s, u"night-sleep"_s},
    };
    static const QStringList others{u"sparkles"_s, u"crown"_s, u"spades"_s, u"drama-masks"_s, u"cake-slice"_s};
    const quint32 roll = StableHash(name);
    const QString glyph = pictures.value(name.section(u'_', -1), others[roll % others.size()]);
    const QPointF centre = canvas.Bounds().center();
    canvas.save();
    // Stuck on a little askew, each its own way.
    canvas.translate(centre);
    // The angle spans -8 to 8 degrees. The cast to int comes before the subtraction because
    // unsigned arithmetic would wrap below zero. The moves before and after turn the sticker about
    // its middle instead of the canvas origin.
    canvas.rotate(qreal(int(roll % 17) - 8));
    canvas.translate(-centre);
    canvas.Disc(centre + QPointF(4, 8), 118, Faded(Ink::kNight, 0.45F));
    canvas.Disc(centre, 118, QColor(Ink::kCream));
    canvas.Disc(centre, 104, Metal(ColorFor(name)));
    canvas.Glyph(glyph, Square(centre, 150), Ink::kCream);
    canvas.restore();
}

void Emblems::Logo(Canvas& canvas, const QString&)
{
    const QPointF centre = canvas.Bounds().center();
    canvas.Shape(Star(centre, 128, 108, 24), Metal(Ink::kGold));
    canvas.Medallion(Square(centre, 226), Ink::kRed, Ink::kGold);
    canvas.Glyph(u"fedora"_s, Square(centre - QPointF(0, 24), 138), Ink::kGold);
    canvas.Glyph(u"domino-mask"_s, Square(centre + QPointF(0, 42), 96), Ink::kCream);
}

void Emblems::Fallback(Canvas& canvas, const QString& address)
{
    const QRectF bounds = canvas.Bounds();
    canvas.Shape(Star(bounds.center(), 126, 106, 16), Metal(Ink::kGold));
    canvas.Medallion(Inset(bounds, 20), ColorFor(address), Ink::kGold,
                     address.startsWith(u"Rewards/") ? u"present"_s : u"spades"_s);
}
