/*
 * Cleans the text in place and does not reject it, so validate always answers Acceptable.
 */
#include "ui/kit/InputFilter.h"

QString InputFilter::CleanInput(const QString& text, Kind kind)
{
    if (kind == Any)
        return text;
    QString clean;
    for (const QChar c : text) {
        if (c.isDigit())
            clean += QChar(u'0' + c.digitValue());
        else if (kind == Name && c.unicode() < 128 && c.isLetter())
            clean += c;
    }
    return clean;
}

QValidator::State InputFilter::validate(QString& text, int& position) const
{
    // Must precede the overwriting of `text`: in "1-2" a cursor at 3 moves to 2.
    position = int(CleanInput(text.left(position), m_kind).size());
    text = CleanInput(text, m_kind);
    return Acceptable;
}
