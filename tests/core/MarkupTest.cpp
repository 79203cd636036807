#include "core/Markup.h"
#include "support/Testing.h"

#include <QRegularExpression>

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
    // never inside a pair of surrogates or beside a joiner or a mark; a long word of its own keeps whole.
    const QString word(60, u'ب');
    EXPECT_FALSE(Markup::Plain(word + u' ' + word).Html().contains(QChar(0x200B)));
    const QString family = u"👨\u200d👩\u200d👧"_s;
    for (const QString& text : {endless, family.repeated(100), u"a"_s + QString(200, QChar(0x301))}) {
        const Markup shown = Markup::Plain(text);
        for (QString html : {shown.Html(), shown.Typed(100)}) {
            html.remove(QRegularExpression(u"<[^>]*>"_s));
            qsizetype run = 0;
            qsizetype longest = 0;
            for (qsizetype i = 0; i < html.size(); ++i) {
                const bool isBreak = html[i] == QChar(0x200B);
                run = isBreak || html[i].isSpace() ? 0 : run + 1;
                longest = std::max(longest, run);
                if (isBreak && i + 1 < html.size()) {
                    EXPECT_FALSE(html[i + 1].isLowSurrogate() || html[i + 1].isMark() || html[i + 1] == u'\u200d');
                    EXPECT_NE(html[i - 1], u'\u200d');
                }
            }
            if (text == endless) {
                // Twice as many where what is typed meets what is not yet.
                EXPECT_LE(longest, 2 * 9);
            }
        }
    }
}

} // namespace
