#include "core/Markup.h"
#include "core/Emoji.h"
#include "core/Text.h"
#include "support/Testing.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

QString Visible(const Markup& markup)
{
    return markup.Html().remove(QChar(0x2068)).remove(QChar(0x2069));
}

TEST(Markup, TranslatesItsOwnTagsAndNothingElse)
{
    const std::pair<QString, QString> cases[] = {
        {u"<color=#FFE326>a</color>b"_s, u"<span style=\"color:#ffe326;\">a</span>b"_s},
        {u"3<size=25><#D9D9D9>/5"_s, u"3<span style=\"font-size:25px;color:#d9d9d9;\">/5</span>"_s},
        {u"<color=#FFCC0080>a"_s, u"<span style=\"color:#ffcc00;\">a</span>"_s},
        {u"<color=#FF1B00>a<color=red>b"_s, u"<span style=\"color:#ff5a5a;\">ab</span>"_s},
        {u"<b><color=white>a</b>b</color>c"_s,
         u"<span style=\"font-weight:800;color:#ffffff;\">a</span><span style=\"color:#ffffff;\">b</span>c"_s},
        {u"<voffset=-0.1em>a</voffset><br>b\nc</font>"_s, u"a<br>b<br>c"_s},
        {u"<size=9999>a"_s, u"<span style=\"font-size:160px;\">a</span>"_s},
        {u"<color=red;background:url(x)>a"_s, u"a"_s},
        {u"<img src=\"http://x/y.png\"><u>1 < 2 & 3"_s,
         u"&lt;img src=&quot;http://x/y.png&quot;&gt;&lt;u&gt;1 &lt; 2 &amp; 3"_s},
        {u"<sprite=1>"_s, u"😂"_s},
    };
    for (const auto& [tagged, html] : cases)
        EXPECT_EQ(Markup::FromTags(tagged).Html(), html) << tagged.toStdString();
}

TEST(Markup, ASmallerSizeIsDrawnSmallerAndStillLegible)
{
    // The sizes that the game's texts give, from a scenario's sub-name to an alliance's tag.
    int drawn = 0;
    for (const int size : {17, 20, 22, 24, 25, 26, 27, 28, 35}) {
        const QString html = Markup::FromTags(u"<size=%1>a"_s.arg(size)).Html();
        const int pixels = html.section(u"font-size:"_s, 1).section(u"px"_s, 0, 0).toInt();
        EXPECT_GT(pixels, drawn) << size;
        EXPECT_GE(pixels, 18) << size;
        drawn = pixels;
    }
    EXPECT_EQ(Markup::FromTags(u"<size=22>a"_s).Html(), u"<span style=\"font-size:22px;\">a</span>"_s);
    EXPECT_EQ(Markup::FromTags(u"<size=1>a"_s).Html(), u"<span style=\"font-size:16px;\">a</span>"_s);
}

TEST(Markup, OutsideTextCanNeitherStyleNorTurnItsSurroundings)
{
    const Markup line = Markup::FromTags(u"<b>"_s) + u"</b><size=99>\u2069\u202Eevil"_s + Markup::FromTags(u"!"_s);
    EXPECT_EQ(line.Text(), u"</b><size=99>evil!"_s);
    EXPECT_EQ(line.Html(), u"<span style=\"font-weight:800;\">\u2068&lt;/b&gt;&lt;size=99&gt;evil\u2069!</span>"_s);
}

TEST(Markup, StringFontWrapsInsideOut)
{
    EXPECT_EQ(Visible(Markup::StringFont(u"x"_s, Markup::Fonts::IranSans, u"#FFF"_s, u"30"_s) + u"y"_s),
              u"<span style=\"font-weight:500;font-size:30px;color:#ffffff;\">x</span>y"_s);
    EXPECT_EQ(Visible(Markup::StringFont(7, Markup::Fonts::PlayGold)),
              u"<span style=\"font-weight:800;color:#f4d487;\">7</span>"_s);
    EXPECT_TRUE(Markup::StringFont(u"x"_s, Markup::Fonts::None, u"#FFF"_s).IsEmpty());
}

TEST(Markup, TypingCountsCharactersNotTags)
{
    const Markup line = Markup::FromTags(u"a<b>😂c</b>"_s);
    EXPECT_EQ(line.Typed(2), u"a<span style=\"font-weight:800;\">😂</span>"
                             "<span style=\"font-weight:800;color:transparent;\">c</span>"_s);
    EXPECT_EQ(line.Typed(line.Length()), line.Html());
}

TEST(Markup, AnEndlessTextIsLaidOutOnlyAsFarAsAScreenShowsAndALongRunCanBreak)
{
    const QString endless(300000, u'ب');
    EXPECT_EQ(Markup::Plain(endless).Text(), endless.left(Markup::kLongest) + u'…');
    EXPECT_EQ(Markup::FromTags(u"<b>"_s + endless).Text().size(), Markup::kLongest - 3 + 1);
    EXPECT_FALSE(Markup::Plain(endless).Text().contains(QChar(0x200B))) << "a reader sees the text as it came";

    // A run too long for a word can break every few characters, in what shows and in what is still to be typed, and
    // only where one character ends and the next begins: never inside a family, a skin tone, a flag, a subdivision
    // flag, a conjunct, a Hangul syllable of conjoining jamo or a letter with its marks. A long word of its own keeps
    // whole.
    const QString word(60, u'ب');
    EXPECT_FALSE(Markup::Plain(word + u' ' + word).Html().contains(QChar(0x200B)));
    const QString characters[] = {u"👨\u200d👩\u200d👧"_s,
                                  u"👍🏽"_s,
                                  u"🇮🇷"_s,
                                  u"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"_s,
                                  u"क्ष"_s,
                                  u"\u1100\u1161\u11A8"_s,
                                  u"a\u0301\u0301"_s};
    for (const QString& text :
         {endless, characters[0].repeated(100), characters[1].repeated(100), characters[2].repeated(100) + u"🇮"_s,
          characters[3].repeated(30), characters[4].repeated(100), characters[5].repeated(100),
          characters[6].repeated(100)}) {
        QList<qsizetype> ends{0};
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary())
            ends.append(end);
        const Markup shown = Markup::Plain(text);
        for (QString html : {shown.Html(), shown.Typed(100)}) {
            html.remove(QRegularExpression(u"<[^>]*>"_s)).remove(QChar(0x2068)).remove(QChar(0x2069));
            qsizetype run = 0;
            qsizetype longest = 0;
            qsizetype read = 0;
            for (const QChar c : std::as_const(html)) {
                const bool isBreak = c == QChar(0x200B);
                run = isBreak || c.isSpace() ? 0 : run + 1;
                longest = std::max(longest, run);
                if (isBreak) {
                    EXPECT_TRUE(ends.contains(read)) << "a break inside a character of " << text.left(12).toStdString();
                }
                read += isBreak ? 0 : 1;
            }
            if (text == endless) {
                // Twice as many where what is typed meets what is not yet.
                EXPECT_LE(longest, 2 * 9);
            }
        }
    }
}

TEST(Markup, ALabelDrawsColourEmojiAsPicturesOfItsSizeAndTypesThemWhole)
{
    // Laid out as glyphs of the emoji font, a few hundred of them took seconds of each window that showed them.
    const QString emoji = u"😀👍🏽🇮🇷👨\u200d👩\u200d👧1\ufe0f\u20e3✋"_s;
    const Markup line = Markup::FromTags(u"a <size=40>"_s) + emoji.repeated(4) + Markup::FromTags(u"</size>b"_s);
    QString drawn = line.Typed(line.Length(), 30);
    EXPECT_EQ(drawn.count(u"<img src=\"image://emoji/1f44d-1f3fd\" width=\"48\" height=\"48\""_s), 4);
    EXPECT_EQ(drawn.count(u"<img "_s), 6 * 4);
    drawn.remove(QRegularExpression(u"<[^>]*>"_s));
    EXPECT_FALSE(std::ranges::any_of(drawn, [](QChar c) { return c.isSurrogate() || c == u'✋'; }));
    EXPECT_EQ(drawn.remove(QChar(0x200B)).remove(QChar(0x2068)).remove(QChar(0x2069)), u"a b"_s);

    // What is not yet typed keeps its place with pictures of nothing, and a character never shows in part.
    const QString half = line.Typed(3, 30);
    EXPECT_EQ(half.count(u"image://emoji/blank"_s), 6 * 4 - 1);
    EXPECT_EQ(half.count(u"image://emoji/1f600\""_s), 1);
    EXPECT_EQ(Markup::Plain(u"🇮🇷🇮🇷"_s).Typed(1, 30).count(u"image://emoji/1f1ee-1f1f7\""_s), 1);

    // Without a size the characters stay as they are; text without emoji is not searched for them.
    EXPECT_FALSE(line.Html().contains(u"<img"_s));
    EXPECT_EQ(Markup::Plain(u"سلام ©"_s).Typed(9, 30), Markup::Plain(u"سلام ©"_s).Html());
}

TEST(Markup, EveryCharacterThatTheEmojiFontDrawsIsAPictureAndCounts)
{
    // Without a selector these come from the emoji font too: glyphs that the cap did not see.
    const QString symbols = u"\u2764\u263a\u2665\u2660\u270c\u261d\u2714\u2b05\u27a1\u3299"_s;
    const QString drawn = Markup::Plain(symbols).Typed(symbols.size(), 30);
    EXPECT_EQ(drawn.count(u"<img "_s), symbols.size());
    EXPECT_TRUE(drawn.contains(u"image://emoji/2764\""_s));

    // An outside text lays out at most 40 of them, whichever they are.
    const QString hearts(600, QChar(0x2764));
    EXPECT_EQ(Markup::Plain(hearts).Text(), hearts.left(40) + u'…');
    EXPECT_EQ(Markup::Plain(hearts).Typed(600, 30).count(u"<img "_s), 40);

    // A chain of 200 joined is no emoji: its pictographs are drawn and counted one by one, and cut between them.
    QStringList faces(200, u"😀"_s);
    const QString chain = faces.join(QChar(0x200D));
    QString cut = Emoji::AtMost(chain, 40);
    EXPECT_EQ(cut.count(u"😀"_s), 40);
    EXPECT_TRUE(cut.endsWith(u"\u200d…"_s));
    QString chained = Markup::Plain(chain).Typed(1000, 30);
    EXPECT_EQ(chained.count(u"<img src=\"image://emoji/1f600\""_s), 40);
    chained.remove(QRegularExpression(u"<[^>]*>"_s));
    EXPECT_FALSE(std::ranges::any_of(chained, [](QChar c) { return c.isSurrogate(); }));

    // Each part of a sequence counts: a skin tone, both halves of a flag, each of a family.
    EXPECT_EQ(Emoji::AtMost(u"👍🏽👍🏽👍🏽"_s, 5), u"👍🏽👍🏽…"_s);
    EXPECT_EQ(Emoji::AtMost(u"🇮🇷🇮🇷"_s, 3), u"🇮🇷…"_s);
    EXPECT_EQ(Emoji::AtMost(u"1\ufe0f\u20e3©"_s, 1), u"1\ufe0f\u20e3©"_s);
}

TEST(Markup, EmojiAloneAreToldFromTextThatReadsOneWayOrTheOther)
{
    // Qt places the pictures of a line that reads from the right out of its label, so these are laid out from the left.
    for (const QString& text : {u"😀😂😍"_s, u"1\ufe0f\u20e3"_s, u"🇮🇷🇫🇷"_s, u"😀 ! 👍🏽"_s})
        EXPECT_TRUE(Markup::Plain(text).PicturesAlone()) << text.toStdString();
    for (const QString& text : {u"سلام 😀"_s, u"hi 😀"_s, u"©"_s, u"12"_s, QString()})
        EXPECT_FALSE(Markup::Plain(text).PicturesAlone()) << text.toStdString();
}

TEST(Markup, NoCutBreakOrPictureSplitsACharacterBesideIndicOrSouthEastAsianLetters)
{
    // Qt's own finder reported a place at every unit beside these letters, inside surrogate pairs too.
    const QString letters[] = {u"क्षि"_s, u"க்ஷ"_s, u"ক্ষ"_s, u"กำ"_s, u"ក្ក"_s, u"က္က"_s};
    const QString emoji = u"👍🏽👨\u200d👩\u200d👧🇮🇷😀"_s;
    // Inside a pair, before a mark or a selector, beside a joiner, before a skin tone, or after a virama.
    const auto inside = [](QStringView text, qsizetype at) {
        if (at <= 0 || at >= text.size())
            return false;
        const QChar next = text[at];
        const QChar before = text[at - 1];
        const bool tone = next == QChar(0xD83C) && at + 1 < text.size() && text[at + 1] >= QChar(0xDFFB) &&
                          text[at + 1] <= QChar(0xDFFF);
        return next.isLowSurrogate() || next.isMark() || next == QChar(0x200D) || before == QChar(0x200D) ||
               next == QChar(0xFE0F) || tone || before == QChar(0x094D) || before == QChar(0x09CD);
    };
    for (const QString& letter : letters) {
        const QString text = (letter + emoji + letter).repeated(8);
        for (qsizetype limit = 0; limit <= text.size(); ++limit)
            EXPECT_FALSE(inside(text, Utility::WholeCharacters(text, limit).size())) << limit;

        // The breaks of a run too long for a word.
        const QString html = Markup::Plain(text).Html();
        QString read;
        for (const QChar c : html) {
            if (c == QChar(0x200B))
                EXPECT_FALSE(inside(text, read.size() - 1)) << letter.toStdString() << " at " << read.size();
            else
                read += c;
        }

        // The cap counts each emoji, and a picture stands for each whole.
        EXPECT_EQ(Emoji::AtMost(text, 5), letter + u"👍🏽👨\u200d👩\u200d👧…"_s);
        QString drawn = Markup::Plain(letter + emoji).Typed(100, 30);
        EXPECT_EQ(drawn.count(u"<img "_s), 4) << letter.toStdString();
        drawn.remove(QRegularExpression(u"<[^>]*>"_s));
        EXPECT_FALSE(std::ranges::any_of(drawn, [](QChar c) { return c.isSurrogate(); }));
    }
}

TEST(Markup, ThePicturesAddressNamesOneEmojiAndNothingElse)
{
    for (const QString& emoji : {u"😀"_s, u"👨\u200d👩\u200d👧"_s, u"🇮🇷"_s, u"1\ufe0f\u20e3"_s})
        EXPECT_EQ(Emoji::FromPictureId(Emoji::PictureAddress(emoji).section(u'/', -1)), emoji);
    for (const QString& id : {u"blank"_s, u"61"_s, u"d83d"_s, u"110000"_s, u"1f600-"_s, u"1f600/../x"_s,
                              QStringList(17, u"1f600"_s).join(u'-')})
        EXPECT_TRUE(Emoji::FromPictureId(id).isEmpty()) << id.toStdString();
}

} // namespace
