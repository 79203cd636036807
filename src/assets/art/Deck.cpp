/*
 * Holds the texts, colours, glyphs and portraits of the role cards and last cards, and finds them
 * by key. Role first exchanges an alias for the main key, while LastCard looks its key up
 * directly, and both make a plain card for a key they don't know. The two CardText functions go
 * through the same lookups, so their words match those painted on the cards. The tables are built
 * during static initialisation, so static objects in other files must not ask for cards while they
 * are being constructed.
 */
#include "assets/art/Deck.h"

#include "assets/art/Canvas.h"
#include "core/Literals.h"

#include <QHash>

namespace {

using enum ChampionLook::Outfit;
using enum ChampionLook::Hair;
using enum ChampionLook::Hat;
using enum ChampionLook::Trait;

// These two set the colour of a role's stock, ribbon and picture. Cards::Back names Ink::kRed and
// Ink::kTeal itself for the matching backs, so a change made only here would leave faces and backs
// in different colours.
constexpr QRgb kMafia = Ink::kRed;
constexpr QRgb kCitizen = Ink::kTeal;
// Rows of the role table share these tones, so changing one alters several portraits: kTan alone
// serves SimpleMafia, Guard, DieHard and Ranger.
constexpr QRgb kFair = 0xF2C9A8;
constexpr QRgb kOlive = 0xE0AC82;
constexpr QRgb kTan = 0xC98E62;

// clang-format off
const QHash<QString, CardFace> kRoles{
    {u"GodFather"_s, {{u"پدرخوانده"_s, u"رئیس مافیاست و شلیک شب با اوست. استعلامش برای کارآگاه منفی است."_s},
        kMafia, u"rose"_s, Sitter{{Tuxedo, Slick, Fedora, Moustache | Cigar | Rose, 0.9F, kOlive, 0xCFCAC6, 0x26222E, 0xB01F32}, {}}}},
    {u"MafiaDoctor"_s, {{u"دکتر لکتر"_s, u"پزشک مافیاست. هر شب یکی از یارانش را از شلیک حرفه‌ای نجات می‌دهد."_s},
        kMafia, u"syringe"_s, Sitter{{Suit, Bald, None, Glasses, 0.4F, kFair, 0x77727A, 0xD5D2D8, 0x2A2030}, {"stethoscope", "surgical-mask"}}}},
    {u"SimpleMafia"_s, {{u"مافیا ساده"_s, u"شب‌ها با مافیا بیدار می‌شود و روزها شهر را گمراه می‌کند."_s},
        kMafia, u"revolver"_s, Sitter{{Waistcoat, Slick, FlatCap, Stubble | Scar, 0.6F, kTan, 0x2A1C18, 0x38323F, 0xC2263A}, {}}}},
    {u"Nato"_s, {{u"ناتو"_s, u"اگر نقش شهروندی را درست حدس بزند، او را از بازی بیرون می‌کند."_s},
        kMafia, u"meat-cleaver"_s, Sitter{{Overcoat, Quiff, None, Beard | EyePatch, 0.8F, kOlive, 0x2E2428, 0x2E2A36, 0xC2263A}, {}}}},
    {u"HostageTaker"_s, {{u"گروگان‌گیر"_s, u"هر شب یک نفر را گروگان می‌گیرد و توانایی آن شبش را از کار می‌اندازد."_s},
        kMafia, u"handcuffs"_s, Sitter{{Overcoat, Slick, FlatCap, 0, 0.6F, kFair, 0x3A2418, 0x33303A, 0x7C1628}, {"bandana"}}}},
    {u"CitizenDoctor"_s, {{u"دکتر"_s, u"هر شب جان یک نفر را از شلیک مافیا نجات می‌دهد."_s},
        kCitizen, u"health-normal"_s, Sitter{{Suit, Slick, None, Moustache, 0.5F, kFair, 0x4A3020, 0xE8EAEE, 0x2C6EB0}, {"stethoscope", "head-mirror"}}}},
    {u"Detective"_s, {{u"کارآگاه"_s, u"هر شب استعلام یک نفر را می‌گیرد تا بفهمد مافیاست یا نه."_s},
        kCitizen, u"magnifying-glass"_s, Sitter{{Overcoat, Slick, Fedora, Stubble, 0.4F, kOlive, 0x33221A, 0xB8905C, 0x4A2C20}, {"magnifier"}}}},
    {u"DieHard"_s, {{u"جان سخت"_s, u"از اولین شلیک مافیا جان به در می‌برد و می‌تواند نقش‌های خارج‌شده را استعلام کند."_s},
        kCitizen, u"kevlar-vest"_s, Sitter{{Suit, Bald, None, Beard | Scar, 1, kTan, 0x33241E, 0x5C6644, 0x5C6644}, {"armour"}}}},
    {u"Professional"_s, {{u"حرفه‌ای"_s, u"شب‌ها می‌تواند به مافیا شلیک کند؛ اگر شهروندی را بزند، خودش بیرون می‌رود."_s},
        kCitizen, u"crosshair"_s, Sitter{{Suit, Quiff, None, Stubble, 0.4F, kOlive, 0x20181C, 0x262836, 0x1E1C26}, {"shades"}}}},
    {u"Psychiatrist"_s, {{u"روانپزشک"_s, u"می‌تواند یک نفر را برای تمام روز بعد ساکت کند."_s},
        kCitizen, u"brain"_s, Sitter{{Gown, Bun, None, Glasses, 0.4F, kFair, 0x6A3420, 0x63357E, 0xE9D8B4}, {}}}},
    {u"Mayor"_s, {{u"شهردار"_s, u"یک بار می‌تواند رأی‌گیری را لغو کند یا یکی از متهمان را مستقیم بیرون بفرستد."_s},
        kCitizen, u"capitol"_s, Sitter{{Tuxedo, Slick, Bowler, Moustache | Glasses, 1, kFair, 0xE4E0DA, 0x27335C, 0xD9A640}, {"sash"}}}},
    {u"SimpleCitizen"_s, {{u"شهروند ساده"_s, u"سلاحش هوش و رأی اوست: مافیا را پیدا می‌کند و به شهر نشان می‌دهد."_s},
        kCitizen, u"user"_s, Sitter{{Waistcoat, Quiff, None, 0, 0.3F, kFair, 0x4A2C1A, 0x7A5636, 0x2F7B5A}, {}}}},
    {u"Guard"_s, {{u"نگهبان"_s, u"هر شب از بازیکنانی در برابر گروگان‌گیر محافظت می‌کند."_s},
        kCitizen, u"shield"_s, Sitter{{Overcoat, Slick, FlatCap, Moustache, 0.8F, kTan, 0x221A1A, 0x28406E, 0xD9A640}, {}}}},
    {u"RifleMan"_s, {{u"تفنگدار"_s, u"شب‌ها تفنگ جنگی یا مشقی پخش می‌کند تا در روز شلیک شود."_s},
        kCitizen, u"winchester-rifle"_s, Sitter{{Waistcoat, Slick, Fedora, Beard, 0.7F, kOlive, 0x7A4424, 0x6E4E30, 0x34241C}, {"bandolier"}}}},
    {u"Ranger"_s, {{u"تکاور"_s, u"اگر مافیا به او شلیک کند، همان شب فرصت یک شلیک دارد."_s},
        kCitizen, u"law-star"_s, Sitter{{Overcoat, Quiff, None, Stubble | Scar | Scarf, 0.7F, kTan, 0x221A18, 0x4A5A38, 0xB89A64}, {"bandolier"}}}},
};

// An alias is followed once, so its target has to be a key of the role table and not another
// alias. "Doctor", for example, leads to the "CitizenDoctor" row.
const QHash<QString, QString> kRoleAliases{
    {u"DrLecter"_s, u"MafiaDoctor"_s}, {u"Mafia"_s, u"SimpleMafia"_s},
    {u"Doctor"_s, u"CitizenDoctor"_s}, {u"Citizen"_s, u"SimpleCitizen"_s},
    {u"RangerMan"_s, u"Ranger"_s},
};

// The empty braces at the end of a row leave the card without a sitter. Cards then draws the glyph
// large, on a medallion with rays behind it, and omits the small corner badge.
const QHash<QString, CardFace> kLastCards{
    {u"Insomnia"_s, {{u"بی‌خوابی"_s, u"امشب شهر نمی‌خوابد و بازی یک‌راست به روز بعد می‌رود."_s}, Ink::kBlue, u"tired-eye"_s, {}}},
    {u"BeautifulMind"_s, {{u"ذهن زیبا"_s, u"نقش یک بازیکن را درست حدس بزنید تا در بازی بمانید."_s}, Ink::kPlum, u"brain"_s, {}}},
    {u"GreenPath"_s, {{u"مسیر سبز"_s, u"بازیکنی که انتخاب کنید، فردا به هیچ وجه به دفاعیه نمی‌رود."_s}, Ink::kGreen, u"stone-path"_s, {}}},
    {u"RedCarpet"_s, {{u"فرش قرمز"_s, u"بازیکنی که انتخاب کنید، فردا مستقیم به دفاعیه می‌رود."_s}, Ink::kRed, u"red-carpet"_s, {}}},
    {u"Lie13"_s, {{u"دروغ سیزده"_s, u"پیش از رفتن، یک دروغ درباره بازی به شهر بگویید."_s}, Ink::kAmber, u"liar"_s, {}}},
    {u"FinalShot"_s, {{u"شلیک نهایی"_s, u"امشب شما به جای مافیا شلیک می‌کنید."_s}, Ink::kRed, u"revolver"_s, {}}},
    {u"GreenTick"_s, {{u"زندگی"_s, u"بخت یارتان بود؛ در بازی می‌مانید."_s}, Ink::kGreen, u"check"_s, {}}},
    {u"RedCross"_s, {{u"مرگ"_s, u"قرعه به نامتان افتاد؛ از بازی بیرون می‌روید."_s}, Ink::kRed, u"close"_s, {}}},
};
// clang-format on

} // namespace

// Finds a role by its main key or an alias, and returns a copy of its card. Keys are
// case-sensitive, so "nato" doesn't find "Nato".
CardFace Deck::Role(const QString& key)
{
    // An unknown role still gets a complete card: its key as the title, no details, and a portrait
    // derived from the key. This card is built on each call, even when the role is found.
    const CardFace stranger{{key, {}}, Ink::kPlum, u"domino-mask"_s, Sitter{ChampionLook::Of(key, {}), {"domino"}}};
    // The inner lookup falls back to the key itself, so "Nato", which has no alias, passes through
    // unchanged to the role table. A key missing from both tables ends at the stranger.
    return kRoles.value(kRoleAliases.value(key, key), stranger);
}

CardFace Deck::LastCard(const QString& key)
{
    // An unknown key becomes the title of a plum card with no details and no sitter, so callers
    // needn't handle a missing card.
    return kLastCards.value(key, {{key, {}}, Ink::kPlum, u"card-random"_s, {}});
}

CardText CardText::Role(const QString& key)
{
    return Deck::Role(key).text;
}

CardText CardText::LastCard(const QString& key)
{
    // An unknown key comes back as the name with empty details, just as on the painted card.
    return Deck::LastCard(key).text;
}
