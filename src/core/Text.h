#pragma once

#include <QString>

struct UBreakIterator;

namespace Utility {

/// The Persian ordinal of a day or night, 1 to 20, or the introduction's name for 0. Empty for other numbers.
QString NumberConverter(int number);
/// The Persian word for 1 to 12. Empty for other numbers.
QString PosNumberConverter(int number);

/// Replaces Persian and Arabic digits by ASCII ones. Typed text passes through here before it is checked or sent.
QString ToLatinDigits(QString text);
/// Replaces ASCII digits by Persian ones.
QString ToPersianDigits(QString text);
/// "1,234,567".
QString GroupDigits(qint64 number);

/// A size such as "0 B", "1 KB" or "1.5 MB".
QString GetBytesStr(qint64 bytes);
/// The fill of a download bar, 0 to 1.
double DownloadFill(qint64 bytesDone, qint64 bytesInAll);

/// An embedding, override or isolate: outside text that brings one can turn a line around, or the rest of a label.
constexpr bool IsDirectionControl(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}
/// Takes them all out.
void DropDirectionControls(QString& text);
/// "+15", "-10" or "0", isolated left to right, so that a right-to-left line keeps the sign before the number.
/// Without `plus` a gain is the bare number.
QString SignedNumber(qint64 number, bool plus = true);

/// The text, or its first `limit` units and "…" when it is longer. Text from outside is laid out only as long as the
/// screen can show it.
QString Bounded(const QString& text, qsizetype limit);
/// As many of the first `limit` units as end between two characters as a reader sees them (grapheme clusters), so
/// that no flag, family, skin tone, conjunct or syllable is split.
QString WholeCharacters(const QString& text, qsizetype limit);

/// The places in a text where one character as a reader sees it (a grapheme cluster) ends and the next begins, by
/// Unicode's rules: never inside a surrogate pair, before a mark or within a conjunct, whatever script stands beside.
/// Qt's own finder reports a place at every unit beside some Indic and South-East Asian letters.
class Characters
{
public:
    /// The text must outlive the finder.
    explicit Characters(QStringView text);
    ~Characters();
    Characters(const Characters&) = delete;
    Characters& operator=(const Characters&) = delete;

    /// The next place after the last one given, the first after 0 at the start; -1 past the end.
    qsizetype Next();
    /// The last place at or before `at`, and the next one given is after it.
    qsizetype AtOrBefore(qsizetype at);
    /// The first place at or after `at`.
    qsizetype AtOrAfter(qsizetype at);

private:
    bool Joins(qsizetype at) const;

    QStringView m_text;
    UBreakIterator* m_breaks = nullptr;
    qsizetype m_at = 0;
};

/// Calls `visit(offset, point)` for each code point of the text in turn; a lone surrogate is one of its own.
template <typename Visit>
void EachPoint(QStringView text, Visit visit)
{
    for (qsizetype at = 0; at < text.size();) {
        const QChar unit = text[at];
        const bool pair = unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        visit(at, pair ? QChar::surrogateToUcs4(unit, text[at + 1]) : char32_t(unit.unicode()));
        at += pair ? 2 : 1;
    }
}

/// A character that draws nothing, or nothing but space: spaces, controls, every default ignorable (marks of
/// direction, joiners, fillers, variation selectors, tags), the Braille blank, the object replacement character, a
/// lone surrogate.
bool DrawsNothing(char32_t point);
/// True when no character of the text draws anything, as in an empty text.
bool ShowsNothing(QStringView text);

/// True when there is nothing but ASCII digits, as in an empty text.
bool IsDigitsOnly(const QString& text);
/// True when the number starts like a mobile number. Length and digits are the caller's to check.
bool ValidPhone(const QString& phoneNumber);
/// Puts `replace` over `length` characters at `index` and spaces the result in groups of 4, 3, 2 and the rest.
/// `reverse` turns the order of the groups around, for a right-to-left line that does not isolate them.
QString PhoneStringSecurity(QString phone, int index, int length, const QString& replace, bool reverse);

} // namespace Utility
