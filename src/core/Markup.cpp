#include "core/Markup.h"

#include "core/Emoji.h"
#include "core/Text.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A Unicode non-character stands in for a "<" that must never open a tag.
constexpr QChar kLiteralBracket{0xFDD0};
constexpr QChar kIsolate{0x2068};
constexpr QChar kEndIsolate{0x2069};
constexpr char16_t kZeroWidthSpace = 0x200B;
constexpr int kLargestSize = 160;

/// The pixels of a tag's size, on the stage of 1080 lines. From 20 up a size is drawn as it is, beside the labels'
/// own; below, half as much smaller, so that the smallest stays legible on a window of 720 lines and a smaller size
/// still looks no larger (17 is drawn at 18, 10 at 15, nothing under 16).
int PixelSize(int size)
{
    constexpr int kTrue = 20;
    constexpr int kSmallest = 12;
    if (size >= kTrue)
        return std::min(size, kLargestSize);
    return (std::max(size, kSmallest) + kTrue) / 2;
}

struct Face
{
    QStringView name;
    int weight;
    QStringView color;
};

// In the order of Markup::Fonts, from NEXON on.
constexpr std::array<Face, 7> kFaces{{{u"NEXON", 800, {}},
                                      {u"Alata-Outline", 800, {}},
                                      {u"Alata-Regular", 500, {}},
                                      {u"LilitaOne", 900, {}},
                                      {u"PlayGold", 800, u"#f4d487"},
                                      {u"IranSans", 500, {}},
                                      {u"IranSans-Outline", 700, {}}}};

using Utility::IsDirectionControl;

std::optional<QString> ParseColor(const QString& value)
{
    // Pure green and pure red are hard to read on the dark theme.
    if (value == u"green")
        return u"#5ee37a"_s;
    // Tags put alpha last, where QColor expects it first; text stays opaque.
    const QColor color = QColor::fromString(value.startsWith(u'#') ? value.left(value.size() == 5 ? 4 : 7) : value);
    if (!color.isValid())
        return std::nullopt;
    const bool isPureRed = color.red() >= 0xC0 && std::max(color.green(), color.blue()) < 0x40;
    return isPureRed ? u"#ff5a5a"_s : color.name();
}

/// The tags in force at one point of a text. Each kind nests on its own, so kinds may close in any order.
class Style
{
public:
    /// False for a tag that is not ours.
    bool Apply(const QString& name, const QString& value, bool closing)
    {
        if (name == u"b")
            m_bold = std::max(0, m_bold + (closing ? -1 : 1));
        else if (name == u"font")
            Nest(m_faces, closing, FindFace(value));
        else if (name == u"color")
            Nest(m_colors, closing, ParseColor(value).value_or(m_colors.value(m_colors.size() - 1)));
        else if (name == u"size")
            Nest(m_sizes, closing, value.toInt() > 0 ? PixelSize(value.toInt()) : 0);
        else // voffset lines up the baselines of mixed fonts, which one typeface does not need.
            return name == u"voffset";
        return true;
    }

    /// The size that a tag sets, or 0 for the label's own.
    int Size() const { return m_sizes.value(m_sizes.size() - 1); }

    QString Css() const
    {
        const Face face = m_faces.value(m_faces.size() - 1);
        QString css;
        if (const int weight = std::max(face.weight, m_bold ? 800 : 0))
            css += u"font-weight:%1;"_s.arg(weight);
        if (const int size = m_sizes.value(m_sizes.size() - 1))
            css += u"font-size:%1px;"_s.arg(size);
        const QString color = m_colors.isEmpty() ? face.color.toString() : m_colors.last();
        if (!color.isEmpty())
            css += u"color:%1;"_s.arg(color);
        return css;
    }

private:
    static Face FindFace(const QString& name)
    {
        const auto found = std::ranges::find(kFaces, QStringView(name), &Face::name);
        return found == kFaces.end() ? Face{} : *found;
    }

    template <typename T>
    static void Nest(QList<T>& stack, bool closing, const T& value)
    {
        if (!closing)
            stack.append(value);
        else if (!stack.isEmpty())
            stack.removeLast();
    }

    QList<Face> m_faces;
    QList<QString> m_colors;
    QList<int> m_sizes;
    int m_bold = 0;
};

struct Run
{
    QString text;
    QString css;
    int size = 0;
};

QList<Run> Parse(const QString& source)
{
    static const QRegularExpression tag(uR"re(<(?:(#[0-9a-fA-F]{3,8})|(/?)([a-z]+)(?:="?([^<>"]*)"?)? ?/?)>)re"_s);
    QList<Run> runs;
    Style style;
    const auto add = [&](QString text) {
        if (text.isEmpty())
            return;
        text.replace(kLiteralBracket, u'<');
        const QString css = style.Css();
        if (!runs.isEmpty() && runs.last().css == css)
            runs.last().text += text;
        else
            runs.append({text, css, style.Size()});
    };

    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(source)) {
        add(source.mid(position, match.capturedStart() - position));
        position = match.capturedEnd();
        const bool bareColor = match.capturedLength(1) > 0;
        const QString name = bareColor ? u"color"_s : match.captured(3);
        const QString value = match.captured(bareColor ? 1 : 4);
        if (name == u"br")
            add(u"\n"_s);
        else if (name == u"sprite")
            add(Emoji::At(int(value.toUInt() % uint(Emoji::Count()))));
        else if (!style.Apply(name, value, match.capturedLength(2) > 0))
            add(match.captured());
    }
    add(source.mid(position));
    return runs;
}

/// The text with places to break in each run that is too long for a word: finding where to wrap an unbroken run
/// takes time that grows with the square of its length. Such a run gets a zero-width space every few characters, so
/// that its lines fill as a word-wrapped paragraph's do; flags, families, skin tones, conjuncts and syllables are left
/// whole.
QString Breakable(const QString& text)
{
    constexpr qsizetype kLongestWord = 64;
    constexpr int kStep = 8;
    const auto isGap = [](QChar c) { return c.isSpace() || c == kZeroWidthSpace; };
    QString out;
    qsizetype kept = 0;
    for (qsizetype start = 0; start < text.size();) {
        if (isGap(text[start])) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && !isGap(text[end]))
            ++end;
        if (end - start > kLongestWord) {
            out += QStringView(text).sliced(kept, start - kept);
            // Only where one character, as a reader sees it, ends and the next begins.
            const QStringView run = QStringView(text).sliced(start, end - start);
            Utility::Characters characters(run);
            int sinceBreak = 0;
            qsizetype from = 0;
            for (qsizetype to = characters.Next(); to != -1; to = characters.Next()) {
                if (from > 0 && ++sinceBreak >= kStep) {
                    out += kZeroWidthSpace;
                    sinceBreak = 0;
                }
                out += run.sliced(from, to - from);
                from = to;
            }
            kept = end;
        }
        start = end;
    }
    if (kept == 0)
        return text;
    out += QStringView(text).sliced(kept);
    return out;
}

QString Escaped(QStringView text)
{
    // Rich text would fold a run of spaces, with which some lines set their parts apart.
    return text.toString().toHtmlEscaped().replace(u'\n', u"<br>"_s).replace(u"  "_s, u"&nbsp;&nbsp;"_s);
}

QString Picture(QStringView character, int side, bool blank)
{
    return u"<img src=\"%1\" width=\"%2\" height=\"%2\" align=\"middle\"%3>"_s.arg(
               Emoji::PictureAddress(character, blank), QString::number(side),
               blank ? QString() : u" alt=\"%1\""_s.arg(character.toString().toHtmlEscaped())) +
           kZeroWidthSpace;
}

/// The text as rich text, each colour emoji a picture the size of the letters around it, and a place to break after
/// it. A glyph of the emoji font is decoded from its bitmap for each glyph of each layout, and a label of a few
/// hundred took seconds; a picture is drawn once and then taken from the cache. A `blank` picture keeps its place.
QString Drawn(const QString& text, int fontSize, bool blank)
{
    const QString breakable = Breakable(text);
    if (fontSize <= 0 || !Emoji::MayHold(breakable))
        return Escaped(breakable);
    const int side = qRound(fontSize * 1.2);
    QString html;
    const QStringView all(breakable);
    qsizetype plainFrom = 0;
    const auto picture = [&](qsizetype from, qsizetype to) {
        html += Escaped(all.sliced(plainFrom, from - plainFrom)) + Picture(all.sliced(from, to - from), side, blank);
        plainFrom = to;
    };
    Utility::Characters characters(all);
    for (qsizetype from = 0, to = characters.Next(); to != -1; from = to, to = characters.Next()) {
        const QStringView character = all.sliced(from, to - from);
        if (Emoji::IsColored(character)) {
            picture(from, to);
        } else {
            // Too long to be one emoji, as a chain of hundreds joined: each of its pictographs on its own.
            Utility::EachPoint(character, [&](qsizetype at, char32_t point) {
                if (!Emoji::IsPictograph(point))
                    return;
                // The joiners and selectors between them would show nothing, and cost a search through the fonts.
                if (plainFrom >= from && Utility::ShowsNothing(all.sliced(plainFrom, from + at - plainFrom)))
                    plainFrom = from + at;
                picture(from + at, from + at + (QChar::requiresSurrogates(point) ? 2 : 1));
            });
        }
    }
    return html + Escaped(all.sliced(plainFrom));
}

QString Span(const QString& text, const QString& css, int fontSize, bool blank = false)
{
    const QString html = Drawn(text, fontSize, blank);
    return css.isEmpty() || text.isEmpty() ? html : u"<span style=\"%1\">%2</span>"_s.arg(css, html);
}

} // namespace

Markup::Markup(const QString& text)
{
    QString safe = Emoji::AtMost(Utility::Bounded(text, kLongest), kMostPictures);
    safe.removeIf([](QChar c) { return IsDirectionControl(c) || c == u'\r'; });
    // A paragraph separator would end the isolation early.
    safe.replace(QChar::ParagraphSeparator, u'\n').replace(u'<', kLiteralBracket);
    if (!safe.isEmpty())
        m_source = kIsolate + safe + kEndIsolate;
}

Markup Markup::FromTags(const QString& tagged)
{
    Markup markup;
    markup.m_source = Utility::Bounded(tagged, kLongest);
    return markup;
}

Markup Markup::Plain(const QString& text)
{
    return Markup(text);
}

Markup Markup::StringFont(const Markup& text, Fonts font, const QString& textColor, const QString& size)
{
    const size_t index = size_t(font) - 1;
    if (index >= kFaces.size())
        return {};
    QString source = text.m_source;
    if (const auto color = ParseColor(textColor))
        source = u"<color=%1>%2</color>"_s.arg(*color, source);
    if (!size.isEmpty())
        source = u"<size=%1>%2</size>"_s.arg(QString::number(size.toInt()), source);
    return FromTags(u"<font=%1>%2</font>"_s.arg(kFaces[index].name, source));
}

Markup Markup::StringFont(int number, Fonts font, const QString& textColor, const QString& size)
{
    return StringFont(Plain(QString::number(number)), font, textColor, size);
}

QString Markup::Html() const
{
    return Typed(std::numeric_limits<int>::max());
}

QString Markup::Typed(int count, int fontSize) const
{
    QString html;
    for (const Run& run : Parse(m_source)) {
        qsizetype shown = 0;
        for (; shown < run.text.size() && count > 0; ++shown)
            count -= IsDirectionControl(run.text[shown]) ? 0 : 1;
        // A character shows whole or not at all.
        if (shown > 0 && shown < run.text.size())
            shown = Utility::Characters(run.text).AtOrAfter(shown);
        const int size = fontSize <= 0 ? 0 : run.size > 0 ? run.size : fontSize;
        html += Span(run.text.left(shown), run.css, size) +
                Span(run.text.mid(shown), run.css + u"color:transparent;"_s, size, true);
    }
    return html;
}

QString Markup::Text() const
{
    QString text;
    for (const Run& run : Parse(m_source))
        text += run.text;
    return text.removeIf(IsDirectionControl);
}

bool Markup::PicturesAlone() const
{
    const QString text = Text();
    if (!Emoji::MayHold(text))
        return false;
    bool pictured = false;
    bool directed = false;
    Utility::EachPoint(text, [&](qsizetype, char32_t point) {
        if (Emoji::IsPictograph(point) || point == 0x20E3) {
            pictured = true;
            return;
        }
        const QChar::Direction direction = QChar::direction(point);
        directed = directed || direction == QChar::DirL || direction == QChar::DirR || direction == QChar::DirAL;
    });
    return pictured && !directed;
}

int Markup::Length() const
{
    return int(Text().size());
}

Markup& Markup::operator+=(const Markup& other)
{
    m_source += other.m_source;
    return *this;
}
