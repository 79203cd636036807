#pragma once

#include <QFlags>
#include <QRgb>
#include <QStringView>

/// How a built-in champion looks. The name decides the person, the theme the colours of the clothes.
struct ChampionLook
{
    enum class Outfit { Suit, ThreePiece, Tuxedo, Overcoat, Waistcoat, Gown };
    enum class Hair { Slick, Quiff, Bald, Bob, Waves, Bun };
    enum class Hat { None, Fedora, Bowler, FlatCap, WideBrim, Feather };
    enum Trait {
        Moustache = 1 << 0,
        Beard = 1 << 1,
        Stubble = 1 << 2,
        Glasses = 1 << 3,
        Cigar = 1 << 4,
        EyePatch = 1 << 5,
        Scar = 1 << 6,
        Rose = 1 << 7,
        Scarf = 1 << 8, ///< A fur stole over a gown.
        Gloves = 1 << 9,
    };

    Outfit outfit;
    Hair hair;
    Hat hat;
    int traits;
    float build; ///< 0 is slight, 1 heavy.
    QRgb skin;
    QRgb hairColour;
    QRgb cloth;
    QRgb accent;

    [[nodiscard]] bool Has(Trait trait) const { return (traits & trait) != 0; }
    [[nodiscard]] bool IsWoman() const { return outfit == Outfit::Gown; }
    bool operator==(const ChampionLook&) const = default;

    /// Every name and theme has a look, and always the same one.
    [[nodiscard]] static ChampionLook Of(QStringView champion, QStringView theme);
};

/// A hash that, unlike qHash, is the same on every machine: all players must see the same figure.
[[nodiscard]] quint32 StableHash(QStringView text);
