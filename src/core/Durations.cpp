/*
 * Tells a length of time in three ways: as its largest whole unit ago, as a sum of days, hours and
 * minutes, or as clock digits. Each counts a negative span as 0. The two worded forms pass their
 * numbers through one helper, which adds a font only when one is chosen.
 */
#include "core/Durations.h"

#include "core/Literals.h"

namespace {

Markup Number(qint64 number, Markup::Fonts font, const QString& size = {})
{
    const Markup digits(QString::number(number));
    return font == Markup::Fonts::None ? digits : Markup::StringFont(digits, font, {}, size);
}

} // namespace

Markup Durations::Ago(std::chrono::seconds span, const AgoOptions& options)
{
    const qint64 seconds = std::max<qint64>(0, span.count());
    const qint64 minutes = seconds / 60;
    const qint64 hours = minutes / 60;
    const qint64 days = hours / 24;
    const qint64 months = days / 30;

    const auto reads = [&](qint64 count, QStringView unit) {
        return Number(count, options.numberFont) + Markup(u' ' + unit.toString() + u" قبل"_s);
    };
    // A year is 12 months of 30 days, so 360 days read as 1 year and 359 as 11 months. With months
    // switched off, both stay in days.
    if (options.days && options.months && months >= 12)
        return reads(months / 12, u"سال");
    if (options.days && options.months && months >= 1)
        return reads(months, u"ماه");
    if (options.days && days >= 1)
        return reads(days, u"روز");
    if (options.hours && hours >= 1)
        return reads(hours, u"ساعت");
    // Also the last resort when seconds are off, where 45 seconds read as 0 minutes.
    if (!options.seconds || minutes >= 1)
        return reads(minutes, u"دقیقه");
    return reads(seconds, u"ثانیه");
}

Markup Durations::Ago(const QDateTime& since, const QDateTime& now, const AgoOptions& options)
{
    if (!since.isValid())
        return {};
    return Ago(std::chrono::seconds(since.secsTo(now)), options);
}

Markup Durations::Span(std::chrono::seconds span, const SpanOptions& options)
{
    const qint64 total = std::max<qint64>(0, span.count());
    const qint64 days = options.days ? total / 86400 : 0;
    // With days off, nothing is taken away here, so 93600 seconds give 26 hours; with days on they
    // give 1 day and 2 hours.
    const qint64 hours = (total - days * 86400) / 3600;
    const qint64 minutes = total / 60 % 60;
    const auto number = [&](qint64 count) { return Number(count, options.numberFont, options.numberSize); };

    // Ends in the joining word on the guess that hours or minutes follow. If both are 0, as in 2
    // days and 30 seconds, the part is built again below without it.
    Markup dayPart = days >= 1 ? number(days) + Markup(u" روز و "_s) : Markup();
    Markup hourPart;
    Markup minutePart;
    if (hours > 0 || minutes > 0) {
        if (minutes < 1)
            hourPart = number(hours) + Markup(u" ساعت "_s);
        else if (hours >= 1)
            hourPart = number(hours) + Markup(u" ساعت و "_s);
        if (minutes >= 1)
            minutePart = number(minutes) + Markup(u" دقیقه"_s);
    } else if (days >= 1) {
        dayPart = number(days) + Markup(u" روز "_s);
    } else if (options.secondsUnderAMinute) {
        minutePart = number(total) + Markup(u" ثانیه"_s);
    } else {
        // Reached by any span from 0 to 59 seconds, so even an empty one reads as 1 minute.
        minutePart = number(1) + Markup(u" دقیقه"_s);
    }
    return dayPart + hourPart + minutePart;
}

QString Durations::ClockText(std::chrono::seconds span, bool withHours)
{
    // A deadline years ahead shows as the longest that two digits of hours hold.
    constexpr qint64 kLongest = 100 * 3600 - 1;
    const qint64 seconds = std::clamp<qint64>(span.count(), 0, kLongest);
    const QString minutes = QString::asprintf("%02lld:%02lld", seconds / 60 % 60, seconds % 60);
    // 3909 seconds give 1 hour, 65 % 60 = 5 minutes and 9 seconds: "01:05:09".
    return withHours || seconds >= 3600 ? QString::asprintf("%02lld:", seconds / 3600) + minutes : minutes;
}
