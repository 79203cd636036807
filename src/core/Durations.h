#pragma once

#include "core/Markup.h"

#include <QDateTime>

#include <chrono>

/// The game's ways of telling a length of time in words. Every count is truncated, never rounded.
namespace Durations {

struct AgoOptions
{
    Markup::Fonts numberFont = Markup::Fonts::None;
    /// Months of 30 days, and years of 12 months. Otherwise days are the largest unit.
    bool months = true;
    /// Otherwise hours, then minutes are the largest: the rest counts on in them.
    bool days = true;
    bool hours = true;
    /// Otherwise minutes are the smallest unit, and less than one reads 0.
    bool seconds = true;
};

/// "5 دقیقه قبل": the span in its largest whole unit. A span ahead, from a clock that runs fast, reads as now.
Markup Ago(std::chrono::seconds span, const AgoOptions& options = {});
/// The same from `since` to `now`; empty when `since` is invalid.
Markup Ago(const QDateTime& since, const QDateTime& now, const AgoOptions& options = {});

struct SpanOptions
{
    Markup::Fonts numberFont = Markup::Fonts::None;
    /// The numbers' size in the font's tag; empty keeps the text's own.
    QString numberSize;
    /// Otherwise the hours count on past a day: 26 hours read as 26.
    bool days = true;
    /// Under a minute reads as the seconds; otherwise as "1 دقیقه".
    bool secondsUnderAMinute = false;
};

/// "2 روز و 3 ساعت و 5 دقیقه", leaving out the units that are 0: "3 ساعت ", "2 روز ". Never negative.
Markup Span(std::chrono::seconds span, const SpanOptions& options = {});

/// "05:09", or "01:05:09" when asked or past an hour. Never negative, and never past "99:59:59".
QString ClockText(std::chrono::seconds span, bool withHours = false);

} // namespace Durations
