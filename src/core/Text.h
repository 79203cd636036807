#pragma once

#include <QString>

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

/// A character that draws nothing, or nothing but space: spaces, controls, marks of direction, joiners, fillers,
/// variation selectors, tags and the Braille blank.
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
