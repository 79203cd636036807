#include "core/Text.h"

#include "core/Literals.h"

#include <QLocale>
#include <QStringList>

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
    const qsizetype kept = limit > 0 && text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
    return text.left(kept) + u'…';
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
