/*
 * Turns numbers into Persian words, digits and labels, and cuts, cleans and measures text so that
 * it can be shown. Cutting goes from Bounded to WholeCharacters to Characters, which walks
 * grapheme clusters with an ICU break iterator and corrects its places through Joins. When no
 * iterator can be had, Characters steps by code point instead. Apart from the iterator that
 * Prototype keeps for each thread, the functions share no state.
 */
#include "core/Text.h"

#include "core/Literals.h"

#include <QLocale>
#include <QStringList>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

namespace Utility {

namespace {

constexpr char16_t kPersianZero = 0x06F0;

// The index is compared as a signed number before the cast, so a negative one gives an empty
// string instead of a huge offset.
QString WordAt(std::span<const char16_t* const> words, int index)
{
    return index >= 0 && index < std::ssize(words) ? QString::fromUtf16(words[size_t(index)]) : QString();
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// Opening a finder compiles Unicode's rules; a copy of one opened before is cheap.
const UBreakIterator* Prototype()
{
    // An iterator carries a position and a text, so each thread has its own. The lambda runs once
    // per thread, and a failed opening is kept as null and not tried again there.
    thread_local const std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> prototype = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* const opened = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        return std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)>(U_SUCCESS(status) ? opened : nullptr,
                                                                          ubrk_close);
    }();
    return prototype.get();
}

} // namespace

Characters::Characters(QStringView text)
    : m_text(text)
{
    const UBreakIterator* const prototype = Prototype();
    // ICU counts in 32 bits. Returning here leaves m_breaks null, which is what sends the other
    // methods to the code point fallback.
    if (!prototype || text.size() > std::numeric_limits<int32_t>::max())
        return;
    UErrorCode status = U_ZERO_ERROR;
    m_breaks = ubrk_clone(prototype, &status);
    if (U_SUCCESS(status))
        ubrk_setText(m_breaks, text.utf16(), int32_t(text.size()), &status);
    // Covers a failed clone and a failed setText alike. The pointer must end up null, or the
    // methods would walk an iterator without a usable text.
    if (U_FAILURE(status)) {
        ubrk_close(m_breaks);
        m_breaks = nullptr;
    }
}

Characters::~Characters()
{
    ubrk_close(m_breaks);
}

// A virama, with or without a joiner after it, and a consonant of its script make one conjunct, which the library's
// rules of this version still split.
bool Characters::Joins(qsizetype at) const
{
    // Each linker is the virama of one script, and those scripts fill blocks of 128 code points,
    // so masking with 0xFF80 compares the scripts. In 0915 094D 0937 a place at 2 has 094D before
    // it and 0937 after; both mask to 0900, so the place is inside a conjunct and is skipped.
    constexpr char16_t kLinkers[] = {0x094D, 0x09CD, 0x0ACD, 0x0B4D, 0x0C4D, 0x0D4D};
    // Two units before the place may be read, and one after it. The end of the text thus never
    // joins, so the loops that skip joined places stop there.
    if (at < 2 || at >= m_text.size())
        return false;
    const QChar before = m_text[at - 1] == QChar(0x200D) ? m_text[at - 2] : m_text[at - 1];
    const QChar next = m_text[at];
    return std::ranges::find(kLinkers, before.unicode()) != std::end(kLinkers) &&
           next.category() == QChar::Letter_Other && (next.unicode() & 0xFF80) == (before.unicode() & 0xFF80);
}

// Without the library, each code point is a character of its own: a pair is still never split.
qsizetype Characters::Next()
{
    if (m_breaks) {
        int32_t next = ubrk_next(m_breaks);
        while (next != UBRK_DONE && Joins(next))
            next = ubrk_next(m_breaks);
        return next == UBRK_DONE ? -1 : next;
    }
    if (m_at >= m_text.size())
        return -1;
    // Only a high surrogate followed by a low one counts as a pair; a lone one advances by a
    // single unit.
    const bool pair = m_text[m_at].isHighSurrogate() && m_at + 1 < m_text.size() && m_text[m_at + 1].isLowSurrogate();
    m_at += pair ? 2 : 1;
    return m_at;
}

qsizetype Characters::AtOrBefore(qsizetype at)
{
    at = std::clamp<qsizetype>(at, 0, m_text.size());
    if (m_breaks) {
        // ubrk_preceding looks strictly before its argument, so at + 1 lets `at` itself be found.
        // At the end of the text that would point past it, hence ubrk_last.
        int32_t place = at == m_text.size() ? ubrk_last(m_breaks) : ubrk_preceding(m_breaks, int32_t(at + 1));
        while (place > 0 && Joins(place))
            place = ubrk_previous(m_breaks);
        return std::max(0, place);
    }
    // Between the halves of a pair, step back to its start; AtOrAfter steps forward to its end.
    if (at > 0 && at < m_text.size() && m_text[at].isLowSurrogate() && m_text[at - 1].isHighSurrogate())
        --at;
    return m_at = at;
}

qsizetype Characters::AtOrAfter(qsizetype at)
{
    at = std::clamp<qsizetype>(at, 0, m_text.size());
    if (m_breaks) {
        // The mirror of AtOrBefore: ubrk_following looks strictly after its argument, so at - 1
        // includes `at`, and 0 needs ubrk_first.
        int32_t place = at == 0 ? ubrk_first(m_breaks) : ubrk_following(m_breaks, int32_t(at - 1));
        while (place != UBRK_DONE && Joins(place))
            place = ubrk_next(m_breaks);
        return place == UBRK_DONE ? m_text.size() : place;
    }
    if (at > 0 && at < m_text.size() && m_text[at].isLowSurrogate() && m_text[at - 1].isHighSurrogate())
        ++at;
    return m_at = at;
}

QString NumberConverter(int number)
{
    // The position in the table is the number itself, so a new word may only go at the end.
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
    // isDigit accepts the decimal digits of other scripts too: U+06F5 has the value 5 and becomes
    // '5'. Digits outside the basic plane are surrogate pairs and stay as they are.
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
    // The locale is fixed, so the grouping doesn't follow the system's settings.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(number);
}

QString GetBytesStr(qint64 bytes)
{
    static constexpr std::array kUnits = {u" B", u" KB", u" MB", u" GB", u" TB"};
    auto size = double(bytes);
    size_t unit = 0;
    // 1536 is divided once and gives "1.5 KB"; 1048576 is divided twice and gives "1 MB". The last
    // unit is never passed, so larger sizes just grow in TB.
    for (; size >= 1024 && unit + 1 < kUnits.size(); ++unit)
        size /= 1024;
    return QString::number(size, 'f', size == std::floor(size) ? 0 : 1) + QString::fromUtf16(kUnits[unit]);
}

double DownloadFill(qint64 bytesDone, qint64 bytesInAll)
{
    // A total of zero or less gives an empty bar and avoids the division; more bytes than the
    // total still give 1.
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
    // The ellipsis comes on top of the limit, so the result can be limit + 1 units long.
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
    const QStringView head = QStringView(text).left(limit + 2);
    Characters characters(head);
    // With "ab" and a flag of four units, a limit of 4 falls inside the flag, so the place found
    // is 2 and "ab" remains. If the first cluster alone is longer than the limit, the result is
    // empty.
    return text.left(std::max<qsizetype>(0, characters.AtOrBefore(limit)));
}

bool DrawsNothing(char32_t point)
{
    // A shortcut for visible ASCII, which spares common text the property lookups below.
    if (point > u' ' && point < 0x7F)
        return false;
    switch (QChar::category(point)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // The library's whole set of default ignorables, reserved ones and the Hangul fillers among them; and those that
    // the fonts draw as nothing although they are not in it: the Braille blank, the object replacement character and
    // the Khitan filler.
    return QChar::isSpace(point) || u_hasBinaryProperty(UChar32(point), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           point == 0x2800 || point == 0xFFFC || point == 0x16FE4;
}

bool ShowsNothing(QStringView text)
{
    for (qsizetype at = 0; at < text.size();) {
        const QChar unit = text[at];
        const bool pair = unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        if (!DrawsNothing(pair ? QChar::surrogateToUcs4(unit, text[at + 1]) : char32_t(unit.unicode())))
            return false;
        at += pair ? 2 : 1;
    }
    return true;
}

// Persian digits fail here, so typed text must go through ToLatinDigits first. The same holds for
// ValidPhone.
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
    // The groups are cut after the replacement, so its length shifts them. "09123456789" with
    // "***" over 3 characters at 4 gives "0912 *** 67 89", or "89 67 *** 0912" reversed. Groups
    // that a short number leaves empty are removed, so no stray spaces appear.
    QStringList groups{phone.mid(0, 4), phone.mid(4, 3), phone.mid(7, 2), phone.mid(9)};
    groups.removeAll(QString());
    if (reverse)
        std::ranges::reverse(groups);
    return groups.join(u' ');
}

QString SignedNumber(qint64 number, bool plus)
{
    // The isolate marks are themselves direction controls: DropDirectionControls would strip them,
    // so run it on outside text before this is added.
    return QChar(0x2066) + (plus && number > 0 ? u"+"_s : QString()) + QString::number(number) + QChar(0x2069);
}

} // namespace Utility
