#include "core/TextCleaner.h"
#include "support/Testing.h"

using TextCleaner::Clean;
using TextCleaner::Variant;

TEST(TextCleaner, EachVariantKeepsOnlyWhatItAllows)
{
    const struct
    {
        Variant variant;
        QString typed, kept;
    } cases[] = {
        {Variant::Typing, u"سلام، خوبی؟ ok 12"_s, u"سلام، خوبی؟ ok 12"_s},
        {Variant::Typing, u"می\u200Cخوام"_s, u"میخوام"_s},
        {Variant::Typing, u"a\nb\tc\u200Fd"_s, u"abcd"_s},
        {Variant::Typing, u"😀🎉 $+<>"_s, u" "_s},
        {Variant::Typing, u"<b>hi</b>"_s, u"bhi/b"_s},
        {Variant::Typing, u"Привет 你好"_s, u" "_s},
        {Variant::Typing, u"نه\u064B"_s, u"نه"_s},
        {Variant::Typing, u"aaaa   b"_s, u"aaaa   b"_s},
        {Variant::Sending, u"خیلیییی خوب"_s, u"خیلیی خوب"_s},
        {Variant::Sending, u"a    b \u00A0 c"_s, u"a b c"_s},
        {Variant::Sending, u"#111 و #3333 !!!!"_s, u"#111 و #3333 !!"_s},
        {Variant::Sending, u"111#2"_s, u"11#2"_s},
        {Variant::Sending, u"😀😀😀"_s, u""_s},
        {Variant::Name, u"Ali_۱۲ 7!"_s, u"Ali7"_s},
        {Variant::Name, u"تگ"_s, u""_s},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Clean(row.typed, row.variant), row.kept) << row.typed.toStdString();
}
