/*
 * Turns a name into a Sitter and paints it as a bust from the layers of one drawing. Every public
 * function ends in Bust, which stacks the layers from back to front and colours them through a
 * palette taken from the look. Champions carry their look in their name, while avatars derive
 * theirs from a number.
 */
#include "assets/art/Portraits.h"

#include "assets/art/Canvas.h"
#include "core/Literals.h"

#include <QRegularExpression>

#include <array>

namespace {

using Look = ChampionLook;

// Listed from back to front: the tuxedo's bow tie follows its lapels, where a suit's tie goes
// under them.
QByteArrayList Clothes(const Look& look)
{
    switch (look.outfit) {
    case Look::Outfit::Suit:
        return {"neck", "shoulders", "shirt", "tie", "lapels"};
    case Look::Outfit::ThreePiece:
        return {"neck", "shoulders", "shirt", "tie", "vest", "lapels"};
    case Look::Outfit::Tuxedo:
        return {"neck", "shoulders", "shirt", "lapels", "bow-tie"};
    case Look::Outfit::Overcoat:
        return {"neck", "shoulders", "shirt", "tie", "storm-collar"};
    case Look::Outfit::Waistcoat:
        return {"neck", "shirt-sleeves", "shirt", "tie", "waistcoat"};
    case Look::Outfit::Gown:
        return {"gown"};
    }
    return {};
}

QByteArrayList LayersOf(const Look& look)
{
    // Both arrays are indexed by the enum's value and must keep the order of Look::Hair and
    // Look::Hat. The lookup happens even for a layer that add then leaves out.
    static const std::array<QByteArray, 6> hairs{"slick", "quiff", "bald", "bob", "waves", "bun"};
    static const std::array<QByteArray, 6> hats{"", "fedora", "bowler", "flat-cap", "wide-brim", "feather"};
    const QByteArray& hair = hairs[qToUnderlying(look.hair)];
    const bool hasHat = look.hat != Look::Hat::None;

    QByteArrayList layers;
    const auto add = [&layers](bool wanted, const QByteArray& layer) {
        if (wanted)
            layers << layer;
    };
    // Hair from Bob onwards has a back part, which must precede the clothes to hang behind the
    // shoulders.
    add(look.hair >= Look::Hair::Bob, hair + "-back");
    layers << Clothes(look);
    add(look.Has(Look::Scarf), look.IsWoman() ? "stole" : "scarf");
    add(look.Has(Look::Rose), "rose");
    layers << (look.IsWoman() ? "woman" : "man");
    add(look.Has(Look::Stubble), "stubble");
    add(look.Has(Look::Beard), "beard");
    add(look.Has(Look::Moustache), "moustache");
    add(look.Has(Look::Scar), "scar");
    add(look.Has(Look::EyePatch), "eye-patch");
    // A hat on a man replaces his hair with sideburns; a woman keeps hers.
    layers << (hasHat && !look.IsWoman() ? "sideburns" : hair);
    add(look.Has(Look::Glasses), "glasses");
    add(hasHat, hats[qToUnderlying(look.hat)]);
    add(look.Has(Look::Cigar), "cigar");
    return layers;
}

Sitter Champion(const QString& name)
{
    return {Look::Of(name.section(u'_', 0, 0), name.section(u'_', 1)), {}};
}

/// Avatars go through the cast, and through its wardrobes once the cast is used up.
Sitter AvatarSitter(const QString& name)
{
    static const QStringList men{u"Shahrokh"_s, u"Sohrab"_s, u"Kaveh"_s,   u"Farhad"_s,
                                 u"Jamshid"_s,  u"Nader"_s,  u"Dariush"_s, u"Bahram"_s};
    static const QStringList women{u"Shirin"_s, u"Leila"_s, u"Roya"_s, u"Mahtab"_s, u"Golnar"_s};
    static const QStringList themes{u"Default"_s, u"Ivory"_s, u"Midnight"_s, u"Crimson"_s, u"Emerald"_s, u"Gold"_s};
    static const QRegularExpression pattern(u"normal_(fe)?male\\D*(\\d{0,4})"_s);

    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return {Look::Of(u"Farhad", u"Midnight"), {"domino"}};
    const QStringList& cast = match.hasCaptured(1) ? women : men;
    // At most four digits are captured, so toInt cannot overflow. No digits, or a 0, give the
    // first of the cast.
    const int index = std::max(0, match.captured(2).toInt() - 1);
    // normal_male_12 has index 11, so round 1 and place 3: Farhad in Ivory, with the hair colour
    // of place (11 + 2) % 8 = 5, Nader.
    const qsizetype round = index / cast.size();
    Look look = Look::Of(cast[index % cast.size()], themes[round % themes.size()]);
    if (round > 0)
        look.hairColour = Look::Of(cast[(index + 2 * round) % cast.size()], {}).hairColour;
    return {look, {}};
}

} // namespace

void Portraits::Bust(Canvas& canvas, const Sitter& sitter, const QRectF& rect)
{
    const Look& look = sitter.look;
    const Canvas::Palette palette{
        {"skin", look.skin}, {"hair", look.hairColour}, {"cloth", look.cloth}, {"accent", look.accent}};
    // A build of 0.5 leaves the rectangle alone. At width 288, a build of 1 adds 288 * 0.5 * 0.06
    // = 8.6 units on each side; the height stays as it is.
    const qreal girth = rect.width() * (look.build - 0.5) * 0.06;
    canvas.Layers(u"portrait"_s, LayersOf(look) + sitter.props, palette, rect.adjusted(-girth, 0, girth, 0));
}

void Portraits::HalfBody(Canvas& canvas, const QString& name)
{
    Bust(canvas, Champion(name), canvas.Bounds());
}

void Portraits::ChampionCard(Canvas& canvas, const QString& name)
{
    canvas.Spotlight(canvas.Bounds(), ColorFor(name));
    HalfBody(canvas, name);
}

void Portraits::Avatar(Canvas& canvas, const QString& name)
{
    canvas.Spotlight(canvas.Bounds(), Lit(ColorFor(name), 0.1F));
    Bust(canvas, AvatarSitter(name), {-16, 0, 288, 346});
}
