#include "core/Emoji.h"

#include "core/Literals.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

#include <string_view>

namespace Emoji {
namespace {

constexpr std::u32string_view kSheet =
    U"😀😂😍😎😉😢😡😱🤔😴🤐😈👍👎👏🙏💪👀💔🔥🌹🎩🔫💀"
    U"😁😃😄😅😆😊😋😌😏😒😓😔😕😖😘😚😜😝😞😟"
    U"😠😣😤😥😦😧😨😩😪😫😬😭😮😯😰😲😳😵😶😷"
    U"🙂🙃🙄🤗🤣🤤🤥🤧🤨🤩🤪🤫🤭🤮🤯🥰🥱🥳🥴🥺"
    U"👋👌👊👐🙌🤝🤞🤟🤙👆👇👈👉✋💅🧠👑💋💍💎"
    U"🌙🌟🌈🍀🍕🍉🍎🍿🎂🎁🎉🎈🎮🎲🏆🥇💰💣🔪🗡"
    U"🛡🕵🧛🧟👻👽🤖🎭🃏🕯";

// Those of the Basic Multilingual Plane that show as emoji without a selector.
constexpr char16_t kPresentedInColor[] = {
    0x231A, 0x231B, 0x23E9, 0x23EA, 0x23EB, 0x23EC, 0x23F0, 0x23F3, 0x25FD, 0x25FE, 0x2614, 0x2615,
    0x2648, 0x2649, 0x264A, 0x264B, 0x264C, 0x264D, 0x264E, 0x264F, 0x2650, 0x2651, 0x2652, 0x2653,
    0x267F, 0x2693, 0x26A1, 0x26AA, 0x26AB, 0x26BD, 0x26BE, 0x26C4, 0x26C5, 0x26CE, 0x26D4, 0x26EA,
    0x26F2, 0x26F3, 0x26F5, 0x26FA, 0x26FD, 0x2705, 0x270A, 0x270B, 0x2728, 0x274C, 0x274E, 0x2753,
    0x2754, 0x2755, 0x2757, 0x2795, 0x2796, 0x2797, 0x27B0, 0x27BF, 0x2B1B, 0x2B1C, 0x2B50, 0x2B55};

/// Where the id of a picture starts: "image://emoji/1f44d-1f3fd".
const QString kPictures = u"image://emoji/"_s;
/// Longer sequences than any emoji are not drawn as one.
constexpr qsizetype kLongestSequence = 16;

} // namespace

bool IsColored(QStringView cluster)
{
    // A picture stands for the character whole, which must be one that its address can name.
    const QList<uint> points = cluster.toUcs4();
    if (points.isEmpty() || points.size() > kLongestSequence || points.contains(QChar::ReplacementCharacter))
        return false;
    const char32_t first = points.first();
    if (first >= 0x1F000 && first <= 0x1FAFF)
        return true;
    // A selector of emoji presentation, or a keycap.
    if (cluster.contains(QChar(0xFE0F)) || cluster.contains(QChar(0x20E3)))
        return true;
    return first <= 0xFFFF && std::ranges::binary_search(kPresentedInColor, char16_t(first));
}

QString AtMost(const QString& text, int most)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    for (qsizetype from = 0, to = characters.toNextBoundary(); to != -1; from = to, to = characters.toNextBoundary()) {
        if (!IsColored(QStringView(text).sliced(from, to - from)))
            continue;
        if (++seen > most)
            return text.left(from) + u'…';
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
        const uint point = part.size() <= 6 ? part.toUInt(&read, 16) : 0;
        if (!read || point > 0x10FFFF || QChar::isSurrogate(point))
            return {};
        points.append(point);
    }
    const QString text = QString::fromUcs4(points.constData(), points.size());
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
        if (at + 1 < points.size() && points[at + 1] >= u'0' && points[at + 1] <= u'9')
            out += u' ';
    }
    return out;
}

} // namespace Emoji
