#include "core/Dates.h"

#include "core/Literals.h"

#include <QLocale>
#include <QRegularExpression>

namespace Dates {

namespace {

/// The time of day of a match; invalid when it is out of range.
QTime TimeOf(const QRegularExpressionMatch& match)
{
    int hour = match.capturedView(u"hour").toInt();
    if (const QStringView half = match.capturedView(u"half"); !half.isEmpty()) {
        if (hour > 12)
            return {};
        hour = hour % 12 + (half.front().toUpper() == u'P' ? 12 : 0);
    }
    const int milliseconds = match.captured(u"fraction").leftJustified(3, u'0', true).toInt();
    return {hour, match.capturedView(u"minute").toInt(), match.capturedView(u"second").toInt(), milliseconds};
}

/// Seconds ahead of UTC for "Z", "+03:30" or "-0500".
int OffsetOf(QStringView zone)
{
    if (zone.size() == 1)
        return 0;
    const int minutes = zone.sliced(1, 2).toInt() * 60 + zone.last(2).toInt();
    return (zone.front() == u'-' ? -60 : 60) * minutes;
}

/// 1 Farvardin. Qt's Jalali calendar follows a 2820-year cycle that is a day off the official calendar in years such
/// as 1404; the 33-year cycle used here agrees with it for centuries around the present.
QDate NewYear(int year)
{
    constexpr qint64 kEpoch = 1948320;
    return QDate::fromJulianDay(kEpoch + 365LL * (year - 1) + (8LL * year + 21) / 33);
}

} // namespace

QDateTime Parse(QStringView text)
{
    // Newer servers put a narrow no-break space before AM and PM.
    static const QString kTime =
        uR"((?:[T ](?<hour>\d\d?):(?<minute>\d\d)(?::(?<second>\d\d)(?:\.(?<fraction>\d+))?)?)"
        uR"((?:[ \x{202F}]?(?<half>[AaPp][Mm]))? ?(?<zone>Z|[+-](?:0\d|1[0-4]):?[0-5]\d)?)?$)"_s;
    static const QRegularExpression kIso(uR"(^(?<year>\d{4})-(?<month>\d\d)-(?<day>\d\d))"_s + kTime);
    static const QRegularExpression kMonthFirst(uR"(^(?<month>\d\d?)/(?<day>\d\d?)/(?<year>\d{4}))"_s + kTime);

    const QString trimmed = text.trimmed().toString();
    const QRegularExpressionMatch match = (trimmed.contains(u'/') ? kMonthFirst : kIso).match(trimmed);
    if (!match.hasMatch())
        return {};

    const QDate date(match.capturedView(u"year").toInt(), match.capturedView(u"month").toInt(),
                     match.capturedView(u"day").toInt());
    const QTime time = TimeOf(match);
    if (!date.isValid() || !time.isValid())
        return {};

    // The zone is kept, since the table goes by the time as it was written.
    if (const QStringView zone = match.capturedView(u"zone"); !zone.isEmpty())
        return QDateTime(date, time, Qt::OffsetFromUTC, OffsetOf(zone));
    // The server's clock runs on through the hour that the device's summer time skips.
    const QDateTime local(date, time);
    return local.isValid() ? local : QDateTime(date, time.addSecs(3600));
}

QString Format(const QDateTime& time)
{
    return QLocale::c().toString(time.toLocalTime(), u"M/d/yyyy h:mm:ss AP");
}

SolarDate ToSolarHijri(QDate date)
{
    if (!date.isValid())
        return {};
    int year = date.year() - 621;
    if (date < NewYear(year))
        --year;

    // Six months of 31 days, then months of 30.
    constexpr int kFirstHalf = 6 * 31;
    const auto days = int(NewYear(year).daysTo(date));
    if (days < kFirstHalf)
        return {year, 1 + days / 31, 1 + days % 31};
    return {year, 7 + (days - kFirstHalf) / 30, 1 + (days - kFirstHalf) % 30};
}

QString FormatSolarHijri(QDate date)
{
    if (!date.isValid())
        return {};
    const auto [year, month, day] = ToSolarHijri(date);
    return QString::asprintf("%d/%02d/%02d", year, month, day);
}

bool IsNewer(QStringView a, QStringView b)
{
    const QDateTime first = Parse(a);
    const QDateTime second = Parse(b);
    if (first.isValid() != second.isValid())
        return first.isValid();
    return first.isValid() && first > second;
}

} // namespace Dates
