#pragma once

#include <QDateTime>
#include <QString>

namespace Dates {

/// Reads "M/d/yyyy h:mm:ss tt" and ISO 8601 with up to seven fraction digits; a time without a zone is local.
/// Invalid for anything else, which includes the words that stand in for a time, such as "Permanent".
QDateTime Parse(QStringView text);

/// The order of newest first, for a stable sort: true when `a` is a later time than `b`, or a time where `b` is
/// none. Texts that are no time keep their order behind the rest.
bool IsNewer(QStringView a, QStringView b);

/// "3/7/2025 1:05:09 PM" in local time, whatever the device's language.
QString Format(const QDateTime& time);

/// A day of the Solar Hijri calendar.
struct SolarDate
{
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const SolarDate&) const = default;
};

/// All zero for an invalid date.
SolarDate ToSolarHijri(QDate date);
/// "1403/12/30"; empty for an invalid date.
QString FormatSolarHijri(QDate date);

} // namespace Dates
