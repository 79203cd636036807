#include "Fuzz.h"
#include "core/Emoji.h"
#include "core/Markup.h"

#include <QRegularExpression>

namespace {

QString WithoutDirectionMarks(QString text)
{
    static const QRegularExpression mark(uR"([\x{202A}-\x{202E}\x{2066}-\x{2069}])"_s);
    return text.remove(mark);
}

/// Each picture of an emoji as the character it shows, which its id names and its description repeats.
QString WithoutPictures(const QString& html)
{
    static const QRegularExpression picture(
        uR"re(<img src="image://emoji/([0-9a-f-]+)" width="\d+" height="\d+" align="middle" alt="([^"<>]*)">)re"_s);
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& found : picture.globalMatch(html)) {
        const QString character = Emoji::FromPictureId(found.captured(1));
        Require(!character.isEmpty() && Emoji::IsColored(character), "a picture shows one emoji");
        Require(found.captured(2) == character.toHtmlEscaped(), "and says which");
        out += html.mid(from, found.capturedStart() - from) + character;
        from = found.capturedEnd();
    }
    return out + html.mid(from);
}

/// What a label would show of `html`, which may hold nothing but styled spans and line breaks.
QString Shown(QString html)
{
    html = WithoutPictures(html);
    static const QRegularExpression span(
        uR"(<span style="(font-weight:\d00;|font-size:\d{2,3}px;|color:(#[0-9a-f]{6}|transparent);)+">|</span>)"_s);
    html.remove(span).replace(u"<br>"_s, u"\n"_s);
    Require(!html.contains(u'<') && !html.contains(u'>'), "no other tag gets through");
    html.replace(u"&nbsp;"_s, u" "_s);
    html.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s);
    return WithoutDirectionMarks(html.replace(u"&amp;"_s, u"&"_s));
}

} // namespace

/// The first byte is how many characters of the rest have been typed.
void Try(const QByteArray& input)
{
    if (input.isEmpty())
        return;
    const QString text = QString::fromUtf8(input.sliced(1));

    // A label may be given places to break that the text does not have.
    const auto unbroken = [](QString text) { return text.remove(QChar(0x200B)); };
    const Markup tagged = Markup::FromTags(text);
    Require(unbroken(Shown(tagged.Html())) == unbroken(tagged.Text()), "rich and plain form say the same");
    Require(unbroken(Shown(tagged.Typed(uchar(input[0])))) == unbroken(tagged.Text()),
            "typing keeps every character in its place");
    Require(unbroken(Shown(tagged.Typed(tagged.Length(), 30))) == unbroken(tagged.Text()),
            "emoji drawn as pictures are the same characters");

    QString literal = WithoutDirectionMarks(text).remove(u'\r').replace(QChar::ParagraphSeparator, u'\n');
    literal.replace(QChar(0xFDD0), u'<');
    const Markup styled = Markup::StringFont(Markup::Plain(text), Markup::Fonts::Lilita, u"red"_s, u"30"_s);
    Require(styled.Text() == literal, "outside text is shown as it stands");
    Require(styled.Html().count(u"<span"_s) <= 1, "outside text changes no style");
}
