/*
 * Checks how date texts are read and written, with the process's time zone as one of the inputs.
 * Tests whose result depends on local time hold a guard from InZone for their whole body, and
 * parsed texts are compared as UTC strings made by AsUtc, so the expected values hold on a machine
 * in another zone. The calendar test works on plain dates and needs no zone.
 */
#include "core/Dates.h"
#include "support/Testing.h"

#include <QScopeGuard>

#include <ctime>

namespace {

/// Sets the local time zone until the guard goes.
auto InZone(const char* rule)
{
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", rule);
    // The C library keeps the zone it last read, so a change of TZ needs this call, both here and
    // on the way back.
    tzset();
    return qScopeGuard([before] {
        // A null array means that TZ was unset, which differs from set but empty.
        before.isNull() ? qunsetenv("TZ") : qputenv("TZ", before);
        tzset();
    });
}

QString AsUtc(const QString& text)
{
    return Dates::Parse(text).toUTC().toString(u"yyyy-MM-dd HH:mm:ss.zzz");
}

} // namespace

TEST(Dates, ReadsBothFormsAndTakesNoZoneForLocal)
{
    // A POSIX rule counts hours west of Greenwich, so -3:30 means UTC+3:30: 1:05:09 PM becomes
    // 09:35:09, and 12:30 AM falls on the day before in UTC.
    const auto zone = InZone("IRST-3:30");
    const std::pair<QString, QString> cases[] = {
        {u"3/7/2025 1:05:09 PM"_s, u"2025-03-07 09:35:09.000"_s},
        {u"03/07/2025 12:30:00 AM"_s, u"2025-03-06 21:00:00.000"_s},
        {u"12/31/2025 12:30:00\u202FPM"_s, u"2025-12-31 09:00:00.000"_s},
        {u"3/7/2025 23:30:00"_s, u"2025-03-07 20:00:00.000"_s},
        {u"2025-03-07"_s, u"2025-03-06 20:30:00.000"_s},
        {u"2025-03-07T13:05:09"_s, u"2025-03-07 09:35:09.000"_s},
        {u"2025-03-07T13:05:09.5Z"_s, u"2025-03-07 13:05:09.500"_s},
        {u"2025-03-07T23:59:59.9999999+01:00"_s, u"2025-03-07 22:59:59.999"_s},
        {u"2025-03-07T13:05:09-00:30"_s, u"2025-03-07 13:35:09.000"_s},
    };
    for (const auto& [text, utc] : cases)
        EXPECT_EQ(AsUtc(text), utc) << text.toStdString();

    EXPECT_EQ(Dates::Format(QDateTime({2025, 3, 6}, {20, 35, 9}, Qt::UTC)), u"3/7/2025 12:05:09 AM"_s);
}

TEST(Dates, ATimeThatSummerTimeSkipsIsStillATime)
{
    // Clocks go from 02:00 to 03:00 on this night, so 02:30 does not exist. It is read with the
    // offset from before the change, +1, which gives 01:30 UTC.
    const auto zone = InZone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(AsUtc(u"2025-03-30T02:30:00"_s), u"2025-03-30 01:30:00.000"_s);
}

TEST(Dates, AnythingElseIsInvalid)
{
    for (const QString& text : {QString(), u"Permanent"_s, u"0"_s, u"13/1/2025 1:00:00 AM"_s, u"2/30/2025"_s,
                                u"1/1/2025 13:00:00 PM"_s, u"2025-03-07T24:00:00"_s, u"2025-03-07T10:00:00 or so"_s})
        EXPECT_FALSE(Dates::Parse(text).isValid()) << text.toStdString();
}

TEST(Dates, SolarHijriFollowsTheOfficialCalendar)
{
    const std::pair<QDate, QString> cases[] = {
        {{1979, 2, 11}, u"1357/11/22"_s}, {{2024, 3, 19}, u"1402/12/29"_s}, {{2024, 3, 20}, u"1403/01/01"_s},
        {{2024, 9, 21}, u"1403/06/31"_s}, {{2024, 9, 22}, u"1403/07/01"_s}, {{2025, 3, 20}, u"1403/12/30"_s},
        {{2025, 3, 21}, u"1404/01/01"_s}, {{2026, 3, 21}, u"1405/01/01"_s}, {QDate(), QString()},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(Dates::FormatSolarHijri(date), text);
}
