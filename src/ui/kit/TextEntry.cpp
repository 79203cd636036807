/*
 * Holds a field's text after cleaning and cutting, and derives its counter from the result.
 */
#include "ui/kit/TextEntry.h"

#include "core/Literals.h"

TextEntry::TextEntry(int maximum, Cleaner cleaner, QObject* parent)
    : QObject(parent)
    , m_maximum(maximum)
    , m_cleaner(std::move(cleaner))
{
}

void TextEntry::SetText(const QString& typed)
{
    // Cleaned before the cut, so that dropped characters do not use up the limit.
    QString text = m_cleaner ? m_cleaner(typed) : typed;
    if (m_maximum > 0 && text.size() > m_maximum)
        text.truncate(m_maximum);
    m_text = text;
    emit textChanged();
}

QString TextEntry::Counter() const
{
    return m_maximum > 0 ? u"%1/%2"_s.arg(m_text.size()).arg(m_maximum) : QString::number(m_text.size());
}
