#include "core/Text.h"

#include "core/Literals.h"

#include <QLocale>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Utility {

namespace {

constexpr char16_t kPersianZero = 0x06F0;

QString WordAt(std::span<const char16_t* const> words, int index)
{
    return index >= 0 && index < std::ssize(words) ? QString::fromUtf16(words[size_t(index)]) : QString();
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString NumberConverter(int number)
{
    static constexpr const char16_t* kOrdinals[] = {
        u"معارفه",  u"اول",     u"دوم",     u"سوم",   u"چهارم",  u"پنجم",    u"ششم",
        u"هفتم",    u"هشتم",    u"نهم",     u"دهم",   u"یازدهم", u"دوازدهم", u"سیزدهم",
        u"چهاردهم", u"پانزدهم", u"شانزدهم", u"هفدهم", u"هجدهم",  u"نوزدهم",  u"بیستم"};
    return WordAt(kOrdinals, number);
}

QString PosNumberConverter(int number)
{
    static constexpr const char16_t* kCardinals[] = {u"",    u"یک",  u"دو", u"سه", u"چهار",  u"پنج",   u"شش",
                                                     u"هفت", u"هشت", u"نه", u"ده", u"یازده", u"دوازده"};
    return WordAt(kCardinals, number);
}

QString ToLatinDigits(QString text)
{
    for (QChar& c : text) {
        if (c.isDigit())
            c = QChar(u'0' + c.digitValue());
    }
    return text;
}

QString ToPersianDigits(QString text)
{
    for (QChar& c : text) {
        if (IsAsciiDigit(c))
            c = QChar(kPersianZero + c.digitValue());
    }
    return text;
}

QString GroupDigits(qint64 number)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(number);
}

QString GetBytesStr(qint64 bytes)
{
    static constexpr std::array kUnits = {u" B", u" KB", u" MB", u" GB", u" TB"};
    auto size = double(bytes);
    size_t unit = 0;
    for (; size >= 1024 && unit + 1 < kUnits.size(); ++unit)
        size /= 1024;
    return QString::number(size, 'f', size == std::floor(size) ? 0 : 1) + QString::fromUtf16(kUnits[unit]);
}

double DownloadFill(qint64 bytesDone, qint64 bytesInAll)
{
    return bytesInAll > 0 ? std::clamp(double(bytesDone) / double(bytesInAll), 0.0, 1.0) : 0.0;
}

void DropDirectionControls(QString& text)
{
    // A search first: they are rare, and the text is not detached without need.
    if (std::ranges::any_of(text, IsDirectionControl))
        text.removeIf(IsDirectionControl);
}

QString Bounded(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    return WholeCharacters(text, limit) + u'…';
}

QString WholeCharacters(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    if (limit <= 0)
        return {};
    // Whether a cluster ends at a place hangs on what comes before it and on the one character after, so the finder
    // need not read the whole of an endless text.
    const QString head = text.left(limit + 2);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, head);
    finder.setPosition(limit);
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    return text.left(std::max<qsizetype>(0, finder.position()));
}

bool DrawsNothing(char32_t point)
{
    if (point > u' ' && point < 0x7F)
        return false;
    const auto in = [point](char32_t first, char32_t last) { return point >= first && point <= last; };
    switch (QChar::category(point)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // Unicode's default ignorables that are letters or marks, the Hangul fillers among them, and the Braille blank.
    return QChar::isSpace(point) || point == 0x034F || in(0x115F, 0x1160) || in(0x17B4, 0x17B5) || in(0x180B, 0x180F) ||
           point == 0x2800 || point == 0x3164 || in(0xFE00, 0xFE0F) || point == 0xFFA0 || in(0xFFF0, 0xFFF8) ||
           in(0xE0000, 0xE0FFF);
}

bool ShowsNothing(QStringView text)
{
    for (qsizetype at = 0; at < text.size();) {
        const char16_t unit = text[at].unicode();
        const bool pair = QChar::isHighSurrogate(unit) && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        if (!DrawsNothing(pair ? QChar::surrogateToUcs4(unit, text[at + 1].unicode()) : char32_t(unit)))
            return false;
        at += pair ? 2 : 1;
    }
    return true;
}

bool IsDigitsOnly(const QString& text)
{
    return std::ranges::all_of(text, IsAsciiDigit);
}

bool ValidPhone(const QString& phoneNumber)
{
    return phoneNumber.startsWith(u"09");
}

QString PhoneStringSecurity(QString phone, int index, int length, const QString& replace, bool reverse)
{
    phone.replace(index, length, replace);
    QStringList groups{phone.mid(0, 4), phone.mid(4, 3), phone.mid(7, 2), phone.mid(9)};
    groups.removeAll(QString());
    if (reverse)
        std::ranges::reverse(groups);
    return groups.join(u' ');
}

QString SignedNumber(qint64 number, bool plus)
{
    return QChar(0x2066) + (plus && number > 0 ? u"+"_s : QString()) + QString::number(number) + QChar(0x2069);
}

} // namespace Utility
