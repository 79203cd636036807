/*
 * Turns a champion's name and a theme into the figure to be drawn. A name is looked up in the
 * fixed cast, or else a figure is put together from cast rows chosen by bits of the name's hash.
 * The theme then replaces only the two colours of the clothes, from a wardrobe of that name or one
 * chosen by hash. Nothing random or stored takes part, so the same two strings give the same look
 * on each call.
 */
#include "assets/ChampionLook.h"

#include <algorithm>
#include <array>

namespace {

using enum ChampionLook::Outfit;
using enum ChampionLook::Hair;
using enum ChampionLook::Hat;
using enum ChampionLook::Trait;

constexpr QRgb kFair = 0xF2C9A8;
constexpr QRgb kOlive = 0xE0AC82;
constexpr QRgb kTan = 0xC98E62;
constexpr QRgb kBrown = 0x9C6644;

struct Character
{
    QStringView name;
    ChampionLook look;
};

// Strangers pick rows by index and by the length of the list, so adding, removing or moving a row
// changes how they look.
constexpr std::array<Character, 13> kCast{{
    {u"Shahrokh", {ThreePiece, Slick, Fedora, Moustache | Rose, 0.5F, kOlive, 0x241A1C, 0x3A3848, 0xC2263A}},
    {u"Bahram", {Tuxedo, Bald, None, Moustache | Cigar | Rose, 1.0F, kOlive, 0xB9B4B0, 0x26232E, 0xB01F32}},
    {u"Kaveh", {Waistcoat, Slick, FlatCap, Beard, 0.75F, kTan, 0x3A2418, 0x6A4A34, 0x2F6B52}},
    {u"Sohrab", {Suit, Quiff, None, Stubble, 0.25F, kFair, 0x2C1C16, 0x2C4E86, 0xE3B04B}},
    {u"Jamshid", {ThreePiece, Slick, Bowler, Moustache | Glasses, 0.8F, kFair, 0xD8D4CE, 0x55402F, 0xD09A36}},
    {u"Farhad", {Overcoat, Slick, Fedora, Stubble | Scar, 0.4F, kOlive, 0x33221A, 0xB08A58, 0x5A2430}},
    {u"Nader", {Overcoat, Quiff, None, Beard | EyePatch | Scarf | Gloves, 0.7F, kTan, 0x57535A, 0x2A3A38, 0xA82838}},
    {u"Dariush", {Suit, Slick, Fedora, Moustache | Cigar, 0.45F, kBrown, 0x18141A, 0xE2D8C2, 0x2A2634}},
    {u"Shirin", {Gown, Waves, None, Gloves | Rose, 0.4F, kFair, 0x231820, 0xB81E36, 0x2A2030}},
    {u"Leila", {Gown, Bob, Feather, Gloves, 0.2F, kOlive, 0x1C1622, 0x14785C, 0xE9C46A}},
    {u"Roya", {Gown, Waves, None, Scarf, 0.4F, kFair, 0xDDB061, 0x2E3F92, 0xF0E8DC}},
    {u"Mahtab", {Gown, Bob, WideBrim, Gloves | Rose, 0.3F, kFair, 0x9C3F22, 0x35283F, 0xD9C9E6}},
    {u"Golnar", {Gown, Bun, None, Scarf | Glasses, 0.7F, kTan, 0x3B2420, 0x7C2F7E, 0xE2B872}},
}};

struct Wardrobe
{
    QStringView theme;
    QRgb cloth;
    QRgb accent;
};

constexpr std::array<Wardrobe, 5> kWardrobes{{
    {u"Crimson", 0x8E1C2E, 0x241C26},
    {u"Ivory", 0xE8DFCB, 0x9C2234},
    {u"Midnight", 0x222C58, 0xB9CBE8},
    {u"Emerald", 0x1A6650, 0xE9C46A},
    {u"Gold", 0xC8993C, 0x2C2030},
}};

// The list must not be empty, as the remainder is taken by its size.
template <typename List>
const auto& Pick(const List& list, quint32 roll)
{
    return list[roll % list.size()];
}

/// A stranger takes the outfit, colouring and clothes of three different members of the cast.
ChampionLook Person(QStringView champion)
{
    const auto known = std::ranges::find(kCast, champion, &Character::name);
    if (known != kCast.end())
        return known->look;
    const quint32 hash = StableHash(champion);
    // A hash of 27 gives row 27 % 13 = 1, Bahram's outfit, while 27 >> 6 = 0 takes skin and hair
    // colour from Shahrokh's row.
    ChampionLook look = Pick(kCast, hash).look;
    look.skin = Pick(kCast, hash >> 6).look.skin;
    look.hairColour = Pick(kCast, hash >> 6).look.hairColour;
    // Cloth and accent use the same shift, so they come from one row and stay a matching pair.
    look.cloth = Pick(kCast, hash >> 12).look.cloth;
    look.accent = Pick(kCast, hash >> 12).look.accent;
    // Nine steps from 0 to 1: a remainder of 3 gives 0.375.
    look.build = float((hash >> 20) % 9) / 8;
    return look;
}

} // namespace

quint32 StableHash(QStringView text)
{
    quint32 hash = 2166136261U;
    // Goes by UTF-16 units, and the product wraps at 32 bits, as unsigned arithmetic defines.
    for (const QChar character : text)
        hash = (hash ^ character.unicode()) * 16777619U;
    return hash ^ (hash >> 15);
}

ChampionLook ChampionLook::Of(QStringView champion, QStringView theme)
{
    ChampionLook look = Person(champion);
    if (theme.isEmpty() || theme == u"Default")
        return look;
    const auto known = std::ranges::find(kWardrobes, theme, &Wardrobe::theme);
    // The champion's hash is added so that two champions under one unlisted theme can still differ
    // in colours.
    const Wardrobe& wardrobe =
        known != kWardrobes.end() ? *known : Pick(kWardrobes, StableHash(theme) + StableHash(champion));
    look.cloth = wardrobe.cloth;
    look.accent = wardrobe.accent;
    return look;
}
