/*
 * Checks the three ways a length of time becomes text: Ago names a single unit, Span joins the
 * units that are not zero, and ClockText writes digits with colons. The tables pair a length with
 * its exact text, spaces included, and print the count of seconds on a mismatch.
 */
#include "core/Durations.h"
#include "support/Testing.h"

#include <limits>

namespace {

using namespace std::chrono;

TEST(Durations, AgoTakesTheLargestWholeUnit)
{
    // Units are cut, not rounded: 90 minutes is 1 hour and 800 days are 2 years. A negative
    // length, from a moment still ahead, counts as 0 seconds.
    const std::pair<seconds, QString> cases[] = {
        {59s, u"59 ثانیه قبل"_s},   {90min, u"1 ساعت قبل"_s},    {days(29), u"29 روز قبل"_s},
        {days(65), u"2 ماه قبل"_s}, {days(400), u"1 سال قبل"_s}, {days(800), u"2 سال قبل"_s},
        {-2min, u"0 ثانیه قبل"_s},
    };
    for (const auto& [span, text] : cases)
        EXPECT_EQ(Durations::Ago(span).Text(), text) << span.count();

    // A unit that is switched off passes its amount to the next smaller one, so 2 days read as 48
    // hours. With seconds off, 30 s falls to 0 minutes.
    const Durations::AgoOptions minutesAndHours{.days = false, .seconds = false};
    EXPECT_EQ(Durations::Ago(30s, minutesAndHours).Text(), u"0 دقیقه قبل"_s);
    EXPECT_EQ(Durations::Ago(days(2), minutesAndHours).Text(), u"48 ساعت قبل"_s) << "hours count on";
    const Durations::AgoOptions inFont{.numberFont = Markup::Fonts::AlataOutline};
    const Markup fiveMinutes = Markup::StringFont(5, Markup::Fonts::AlataOutline) + Markup(u" دقیقه قبل"_s);
    EXPECT_EQ(Durations::Ago(5min, inFont).Html(), fiveMinutes.Html());
    EXPECT_TRUE(Durations::Ago(QDateTime(), QDateTime::currentDateTime()).IsEmpty());
}

TEST(Durations, ASpanLeavesOutWhatIsZero)
{
    // Seconds after a larger unit are dropped, but a length under a minute, even a negative one,
    // reads as 1 minute. The space after the hours or days stays when nothing follows.
    const std::pair<seconds, QString> cases[] = {
        {2h + 5min, u"2 ساعت و 5 دقیقه"_s},
        {2h, u"2 ساعت "_s},
        {2h + 10s, u"2 ساعت "_s},
        {45s, u"1 دقیقه"_s},
        {days(2) + 3h + 5min, u"2 روز و 3 ساعت و 5 دقیقه"_s},
        {days(2) + 15min, u"2 روز و 15 دقیقه"_s},
        {days(1) + 4h, u"1 روز و 4 ساعت "_s},
        {days(3) + 4s, u"3 روز "_s},
        {-5min, u"1 دقیقه"_s},
    };
    for (const auto& [span, text] : cases)
        EXPECT_EQ(Durations::Span(span).Text(), text) << span.count();

    EXPECT_EQ(Durations::Span(26h + 1min, {.days = false}).Text(), u"26 ساعت و 1 دقیقه"_s) << "not 2";
    EXPECT_EQ(Durations::Span(40s, {.secondsUnderAMinute = true}).Text(), u"40 ثانیه"_s);
}

TEST(Durations, AClockNeverRunsBelowZero)
{
    // 309 s is 5 * 60 + 9. Hours appear from 3600 s on, or when the second argument asks for them,
    // and the text stops at 99:59:59 even for the largest count.
    EXPECT_EQ(Durations::ClockText(309s), u"05:09"_s);
    EXPECT_EQ(Durations::ClockText(3909s), u"01:05:09"_s);
    EXPECT_EQ(Durations::ClockText(9s, true), u"00:00:09"_s);
    EXPECT_EQ(Durations::ClockText(-3s), u"00:00"_s);
    EXPECT_EQ(Durations::ClockText(100h), u"99:59:59"_s);
    EXPECT_EQ(Durations::ClockText(std::chrono::seconds(std::numeric_limits<qint64>::max())), u"99:59:59"_s);
}

} // namespace
