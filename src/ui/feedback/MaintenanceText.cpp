/*
 * Measures the time left by the given clock and formats it as coloured text.
 */
#include "ui/feedback/MaintenanceText.h"

#include "core/Clock.h"
#include "core/Dates.h"

Markup MaintenanceMinutes(const Clock& clock, const QString& endTime)
{
    // Rounds to the nearest minute, so 90 s gives 02; a past end gives 00.
    const qint64 minutes = std::max<qint64>(0, qRound64(double(clock.Now().secsTo(Dates::Parse(endTime))) / 60));
    return Markup::StringFont(u"%1"_s.arg(minutes, 2, 10, QChar(u'0')), Markup::Fonts::PlayGold, u"#F4D487"_s);
}
