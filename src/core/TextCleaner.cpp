/*
 * Filters player text with regular expressions that are compiled once and reused. Clean picks the
 * steps by variant, and only Sending goes through CollapseRuns.
 */
#include "core/TextCleaner.h"

#include "core/Literals.h"

#include <QRegularExpression>

namespace TextCleaner {
namespace {

constexpr auto kUnicode = QRegularExpression::UseUnicodePropertiesOption;

QString CollapseRuns(const QString& text)
{
    static const QRegularExpression runs(uR"((.)\1{2,})"_s, kUnicode);
    static const QRegularExpression codes(uR"(#\d+)"_s, kUnicode);
    // Digits of an emoji code are its index, so a run inside one is kept.
    QString out;
    // `from` marks the end of the last code; only the text between codes and the tail after the
    // last one are collapsed. "aaaa#1111bbb" becomes "aa#1111bb".
    qsizetype from = 0;
    for (auto found = codes.globalMatch(text); found.hasNext();) {
        const auto code = found.next();
        out += text.mid(from, code.capturedStart() - from).replace(runs, u"\\1\\1"_s);
        out += code.captured();
        from = code.capturedEnd();
    }
    return out + text.mid(from).replace(runs, u"\\1\\1"_s);
}

} // namespace

QString Clean(const QString& text, Variant variant)
{
    static const QRegularExpression foreign(uR"([^a-zA-Z0-9\x{0600}-\x{06FF}\s\p{P}\p{S}])"_s, kUnicode);
    static const QRegularExpression hidden(uR"([\p{C}\p{S}\p{M}])"_s, kUnicode);
    static const QRegularExpression tags(uR"(<.*?>)"_s, kUnicode);
    static const QRegularExpression spaces(uR"(\s+)"_s, kUnicode);
    static const QRegularExpression notAlphanumeric(uR"([^A-Za-z0-9])"_s, kUnicode);

    QString out = text;
    // Names skip the other steps, as this one pattern already drops spaces, punctuation and
    // Persian letters: "Ali_7 x" becomes "Ali7x".
    if (variant == Variant::Name)
        return out.remove(notAlphanumeric);
    out.remove(QChar(0x200C));
    out.remove(hidden);
    // Runs are collapsed after the hidden characters are gone, so a joiner typed between equal
    // letters can't break up a run.
    if (variant == Variant::Sending)
        out = CollapseRuns(out);
    out.remove(foreign);
    if (variant == Variant::Sending)
        out.replace(spaces, u" "_s);
    return out.remove(tags);
}

} // namespace TextCleaner
