/*
 * Strips the prefix from a hex text, checks the digits and reads each pair as one channel, so
 * "#FF8000" gives 255, 128, 0 and full opacity.
 */
#include "core/Color.h"

#include "core/Literals.h"

#include <QRegularExpression>

namespace Utility {

QColor HexToColor(QString hex)
{
    static const QRegularExpression kDigits(u"^[0-9a-fA-F]{6,}$"_s);
    hex.remove(u"0x"_s).remove(u'#');
    if (!kDigits.match(hex).hasMatch())
        return {};
    const auto pair = [&hex](int at) { return QStringView(hex).sliced(at, 2).toInt(nullptr, 16); };
    return {pair(0), pair(2), pair(4), hex.size() == 8 ? pair(6) : 255};
}

} // namespace Utility
