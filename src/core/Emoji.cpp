/*
 * Converts between emoji, the "#n" codes of a fixed sheet and the addresses of emoji pictures, and
 * limits how many emoji a text shows. Expand and Collapse go by the sheet. Two tests, one for a
 * code point and one for a whole cluster, decide what counts as a colour emoji, both for cutting a
 * text and for accepting a picture id. PictureAddress writes a cluster's code points in hex, and
 * FromPictureId reads them back and checks them.
 */
#include "core/Emoji.h"

#include "core/Literals.h"

#include "core/Text.h"

#include <QRegularExpression>
#include <QStringList>

#include <unicode/uchar.h>

#include <algorithm>

#include <string_view>

namespace Emoji {
namespace {

// Each code point is one entry, so its offset is its number, from 0. An emoji made of several code
// points would take several numbers and shift those after it.
constexpr std::u32string_view kSheet =
    U"😀😂😍😎😉😢😡😱🤔😴🤐😈👍👎👏🙏💪👀💔🔥🌹🎩🔫💀"
    U"😁😃😄😅😆😊😋😌😏😒😓😔😕😖😘😚😜😝😞😟"
    U"😠😣😤😥😦😧😨😩😪😫😬😭😮😯😰😲😳😵😶😷"
    U"🙂🙃🙄🤗🤣🤤🤥🤧🤨🤩🤪🤫🤭🤮🤯🥰🥱🥳🥴🥺"
    U"👋👌👊👐🙌🤝🤞🤟🤙👆👇👈👉✋💅🧠👑💋💍💎"
    U"🌙🌟🌈🍀🍕🍉🍎🍿🎂🎁🎉🎈🎮🎲🏆🥇💰💣🔪🗡"
    U"🛡🕵🧛🧟👻👽🤖🎭🃏🕯";

/// Where the id of a picture starts: "image://emoji/1f44d-1f3fd".
const QString kPictures = u"image://emoji/"_s;
} // namespace

bool IsPictograph(char32_t point)
{
    if (point < 0x203C)
        return false;
    // The fonts of the letters have © and ®; the emoji font is chosen for the others, selector or not.
    return (u_hasBinaryProperty(UChar32(point), UCHAR_EXTENDED_PICTOGRAPHIC)) ||
           u_hasBinaryProperty(UChar32(point), UCHAR_REGIONAL_INDICATOR) ||
           u_hasBinaryProperty(UChar32(point), UCHAR_EMOJI_MODIFIER);
}

bool IsColored(QStringView cluster)
{
    // A picture stands for the character whole, which must be one that its address can name.
    const QList<uint> points = cluster.toUcs4();
    // An unpaired surrogate comes out of toUcs4 as the replacement character, and is refused with
    // it.
    if (points.isEmpty() || points.size() > kLongestSequence || points.contains(QChar::ReplacementCharacter))
        return false;
    // A selector of emoji presentation, or a keycap.
    if (cluster.contains(QChar(0xFE0F)) || cluster.contains(QChar(0x20E3)))
        return true;
    return std::ranges::any_of(points, IsPictograph);
}

bool MayHold(QStringView text)
{
    // Looks at single UTF-16 units to stay cheap. A yes may be wrong, since any character beyond
    // the first 65536 has a high surrogate; IsColored gives the exact answer.
    return std::ranges::any_of(text, [](QChar c) {
        const char16_t code = c.unicode();
        return c.isHighSurrogate() || (code >= 0x203C && code <= 0x3299) || code == 0xFE0F || code == 0x20E3;
    });
}

QString AtMost(const QString& text, int most)
{
    if (!MayHold(text))
        return text;
    const QStringView all(text);
    Utility::Characters characters(all);
    int seen = 0;
    for (qsizetype from = 0, to = characters.Next(); to != -1; from = to, to = characters.Next()) {
        const QStringView cluster = all.sliced(from, to - from);
        int weight = 0;
        // A sequence weighs as much as the pictographs in it, so a family of three counts 3. A
        // keycap has none, and is given 1 below.
        Utility::EachPoint(cluster, [&](qsizetype, char32_t point) { weight += IsPictograph(point) ? 1 : 0; });
        if (weight == 0 && IsColored(cluster))
            weight = 1;
        // Clusters without emoji weigh 0 and pass even when the limit is reached, so plain text
        // after the last emoji allowed is kept.
        if (seen + weight <= most) {
            seen += weight;
            continue;
        }
        // A sequence too long to be one emoji is drawn a pictograph at a time, so it is cut between them.
        qsizetype cut = 0;
        // Any other cluster is left out whole: with 7 of 8 seen, a family of three goes and "…"
        // takes its place.
        if (cluster.toUcs4().size() > kLongestSequence) {
            int kept = 0;
            cut = -1;
            Utility::EachPoint(cluster, [&](qsizetype at, char32_t point) {
                // With 6 of 8 seen, two pictographs still fit, so the cut falls where the third
                // begins.
                if (cut < 0 && IsPictograph(point) && kept++ == most - seen)
                    cut = at;
            });
        }
        return text.left(from + std::max<qsizetype>(0, cut)) + u'…';
    }
    return text;
}

QString PictureAddress(QStringView cluster, bool blank)
{
    if (blank)
        return kPictures + u"blank"_s;
    QStringList points;
    for (const uint point : cluster.toUcs4())
        points.append(QString::number(point, 16));
    return kPictures + points.join(u'-');
}

QString FromPictureId(QStringView id)
{
    const QList<QStringView> parts = id.split(u'-');
    if (parts.size() > kLongestSequence)
        return {};
    QList<char32_t> points;
    points.reserve(parts.size());
    for (const QStringView part : parts) {
        bool read = false;
        // Six hex digits are enough for the highest code point, 10FFFF. An empty part or the id
        // "blank" fails to read as a number and gives nothing.
        const uint point = part.size() <= 6 ? part.toUInt(&read, 16) : 0;
        if (!read || point > 0x10FFFF || QChar::isSurrogate(point))
            return {};
        points.append(point);
    }
    const QString text = QString::fromUcs4(points.constData(), points.size());
    // Well-formed code points are not enough: "61" is the letter a, which has no picture.
    return IsColored(text) ? text : QString();
}

int Count()
{
    return int(kSheet.size());
}

QString At(int index)
{
    if (index < 0 || index >= Count())
        return {};
    return QString::fromUcs4(&kSheet[size_t(index)], 1);
}

QString Expand(const QString& text)
{
    static const QRegularExpression codes(u"#([0-9]+)"_s);
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& code : codes.globalMatch(text)) {
        bool read = false;
        // A number too large for an int fails to read, and its code stays in the text like one
        // outside the sheet.
        const int index = code.captured(1).toInt(&read);
        const QString emoji = read ? At(index) : QString();
        out += text.mid(from, code.capturedStart() - from) + (emoji.isEmpty() ? code.captured() : emoji);
        from = code.capturedEnd();
    }
    return out + text.mid(from);
}

QString Collapse(const QString& text)
{
    QString out;
    const QList<uint> points = text.toUcs4();
    for (qsizetype at = 0; at < points.size(); ++at) {
        const auto found = kSheet.find(char32_t(points[at]));
        if (found == std::u32string_view::npos) {
            const char32_t point = points[at];
            out += QString::fromUcs4(&point, 1);
            continue;
        }
        out += u"#%1"_s.arg(found);
        // The first entry followed by a 5 becomes "#0 5", since "#05" would be read back as entry
        // 5.
        if (at + 1 < points.size() && points[at + 1] >= u'0' && points[at + 1] <= u'9')
            out += u' ';
    }
    return out;
}

} // namespace Emoji
