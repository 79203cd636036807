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

} // namespace Emoji
