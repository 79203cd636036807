#include "core/Text.h"
#include "core/Base64.h"
#include "core/Color.h"
#include "support/Testing.h"

using namespace Utility;

TEST(Text, NumberWordsEndWhereTheirTablesDo)
{
    const QStringList ordinals{NumberConverter(-1), NumberConverter(0), NumberConverter(3), NumberConverter(20),
                               NumberConverter(21)};
    EXPECT_EQ(ordinals.join(u'|'), u"|معارفه|سوم|بیستم|"_s);
    const QStringList cardinals{PosNumberConverter(0), PosNumberConverter(1), PosNumberConverter(12),
                                PosNumberConverter(13)};
    EXPECT_EQ(cardinals.join(u'|'), u"|یک|دوازده|"_s);
}

TEST(Text, DigitsConvertBetweenScripts)
{
    EXPECT_EQ(ToLatinDigits(u"کد ۰۹۴ ٠٤٩ 7²"_s), u"کد 094 049 7²"_s);
    EXPECT_EQ(ToPersianDigits(u"روز 109"_s), u"روز ۱۰۹"_s);
    EXPECT_EQ(GroupDigits(-1234567), u"-1,234,567"_s);
}

TEST(Text, SizesAndTheDownloadBarKeepTheirUnitsStraight)
{
    const std::pair<qint64, QString> cases[] = {{0, u"0 B"_s},       {1023, u"1023 B"_s},    {1024, u"1 KB"_s},
                                                {1536, u"1.5 KB"_s}, {3LL << 30, u"3 GB"_s}, {1LL << 50, u"1024 TB"_s}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(GetBytesStr(bytes), text);

    EXPECT_EQ(DownloadFill(1 << 20, 2 << 20), 0.5);
    EXPECT_EQ(DownloadFill(512 << 20, 2LL << 30), 0.25);
    EXPECT_EQ(DownloadFill(9, 3), 1);
    EXPECT_EQ(DownloadFill(0, 0), 0);
}

TEST(Text, PhoneNumbersAreCheckedAndMasked)
{
    EXPECT_TRUE(IsDigitsOnly({}));
    EXPECT_TRUE(IsDigitsOnly(u"0912"_s));
    EXPECT_FALSE(IsDigitsOnly(u"۰۹۱۲"_s));
    EXPECT_TRUE(ValidPhone(u"09121234567"_s));
    EXPECT_FALSE(ValidPhone(u"02112345678"_s));
    EXPECT_FALSE(ValidPhone(u"0"_s));

    EXPECT_EQ(PhoneStringSecurity(u"09121234567"_s, 4, 5, u"*****"_s, false), u"0912 *** ** 67"_s);
    EXPECT_EQ(PhoneStringSecurity(u"09121234567"_s, 4, 5, u"*****"_s, true), u"67 ** *** 0912"_s);
    EXPECT_EQ(PhoneStringSecurity({}, 4, 5, u"*****"_s, true), QString());
}

TEST(Text, ACutFallsBetweenCharactersAsAReaderSeesThem)
{
    const QString family = u"👨\u200d👩\u200d👧"_s;
    const QString flag = u"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"_s;
    const std::tuple<QString, qsizetype, QString> cases[] = {
        {family.repeated(3), 10, family}, {u"🇮🇷🇫🇷"_s, 6, u"🇮🇷"_s},       {u"ab👍🏽"_s, 5, u"ab"_s},
        {u"xक्षक्ष"_s, 3, u"x"_s},          {flag + u'x', 13, QString()},  {u"\u1100\u1161\u11A8"_s, 2, QString()},
        {u"क😀😀"_s, 4, u"क😀"_s},           {u"ก👍🏽"_s, 4, u"ก"_s}, {u"က္က😀"_s, 4, u"က္က"_s},
        {u"abc"_s, 3, u"abc"_s},          {u"abc"_s, 0, QString()},      {u"a😀"_s, 2, u"a"_s},
    };
    for (const auto& [text, limit, kept] : cases) {
        EXPECT_EQ(WholeCharacters(text, limit), kept) << text.toStdString() << " " << limit;
        EXPECT_EQ(Bounded(text, limit), text.size() <= limit ? text : kept + u'…');
    }
}

TEST(Text, CharactersAreFoundByUnicodesRulesWhateverScriptStandsBeside)
{
    const auto split = [](const QString& text) {
        QStringList characters;
        Characters finder(text);
        for (qsizetype from = 0, to = finder.Next(); to != -1; from = to, to = finder.Next())
            characters.append(text.sliced(from, to - from));
        return characters;
    };
    const QString family = u"👨\u200d👩\u200d👧"_s;
    EXPECT_EQ(split(u"क👍🏽\u200b"_s + family), QStringList({u"क"_s, u"👍🏽"_s, u"\u200b"_s, family}));
    EXPECT_EQ(split(u"क्षि😀"_s), QStringList({u"क्षि"_s, u"😀"_s}));
    EXPECT_EQ(split(u"ক্ষ🇮🇷ก"_s), QStringList({u"ক্ষ"_s, u"🇮🇷"_s, u"ก"_s}));
    EXPECT_TRUE(split({}).isEmpty());

    const QString text = u"a👍🏽b"_s;
    Characters finder(text);
    EXPECT_EQ(finder.AtOrBefore(2), 1);
    EXPECT_EQ(finder.AtOrAfter(2), 5);
    EXPECT_EQ(finder.AtOrAfter(9), 6);
}

TEST(Text, ANameOfWhichNothingDrawsShowsNothing)
{
    for (const QString& name : {QString(), u"\u2065\ufffc"_s, u"\U00016FE4\u3164"_s, QString(QChar(0xD83D)),
                                u"\u200f"_s + QChar(0xDE00) + u"\u2800"_s})
        EXPECT_TRUE(ShowsNothing(name)) << name.toStdString();
    for (const QString& name : {u"می\u200cخواهم"_s, u"علیٌ"_s, u"😀"_s, u"李"_s, u"\u3164x"_s})
        EXPECT_FALSE(ShowsNothing(name)) << name.toStdString();
}

TEST(Color, AlphaComesLast)
{
    EXPECT_EQ(HexToColor(u"#FF000080"_s), QColor(255, 0, 0, 128));
    EXPECT_EQ(HexToColor(u"0x00ff10"_s), QColor(0, 255, 16));
    for (const QString& text : {QString(), u"#FFF"_s, u"#GG0000"_s})
        EXPECT_FALSE(HexToColor(text).isValid());
}

TEST(Base64, CarriesUtf8AndRefusesWhatIsNotBase64)
{
    EXPECT_EQ(EncryptBase64(u"سلام"_s), u"2LPZhNin2YU="_s);
    EXPECT_EQ(DecryptBase64(u"2LPZ\r\nhNin2YU="_s), u"سلام"_s);
    for (const QString& text : {u"2LPZhNin2YU"_s, u"2LPZ_Nin2YU="_s, u"2L=ZhNin2YU="_s, u"سلام"_s})
        EXPECT_FALSE(FromBase64(text)) << text.toStdString();
}
