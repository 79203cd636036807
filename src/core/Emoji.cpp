#include "core/Emoji.h"

#include "core/Literals.h"

#include <QRegularExpression>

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

} // namespace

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
