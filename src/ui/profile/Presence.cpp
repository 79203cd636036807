/*
 * Words a player's presence as one line of Persian text. While he is online the state picks one of
 * three coloured captions; otherwise the value is parsed as a time and the span up to `now` is
 * worded as the style asks. Nothing is kept between calls, and the caller supplies the current
 * time.
 */
#include "ui/profile/Presence.h"

#include "core/Dates.h"
#include "core/Durations.h"
#include "core/Literals.h"

bool Presence::IsOnline(const QString& lastOnline)
{
    return lastOnline == u"0";
}

Markup Presence::Of(const QString& lastOnline, Enums::PlayerState state, const QDateTime& now, Style style)
{
    using Enums::PlayerState;
    // The state counts only while the player is online; for one who has left it is not looked at.
    if (IsOnline(lastOnline)) {
        const auto shown = [](const QString& text, const QString& color) {
            return Markup::StringFont(Markup(text), Markup::Fonts::IranSansOutLine, color);
        };
        if (state == PlayerState::MatchingRoom)
            return shown(u"در اتاق انتظار بازی"_s, u"#E2DA43"_s);
        if (state == PlayerState::GameSceneLoading || state == PlayerState::InGame)
            return shown(u"در حال بازی کردن"_s, u"#43E2E2"_s);
        return shown(u"آنلاین"_s, u"#3ADE3A"_s);
    }

    const QDateTime since = Dates::Parse(lastOnline);
    // A time later than `now` would give a negative span, so it is raised to 0, the same value an
    // invalid time gets.
    const std::chrono::seconds span(since.isValid() ? std::max<qint64>(0, since.secsTo(now)) : 0);
    const Markup opening(u"آخرین بار "_s);
    // With 183600 seconds (2 days and 3 hours) Member shows just 2, while 23 hours falls through
    // to the detailed wording below.
    if (style == Style::Member && span >= std::chrono::days(1)) {
        const auto days = std::chrono::floor<std::chrono::days>(span).count();
        return opening + Markup::StringFont(int(days), Markup::Fonts::PlayGold) + Markup(u" روز   قبل آنلاین شده"_s);
    }
    const Markup ago = Durations::Span(span, {.numberFont = Markup::Fonts::PlayGold});
    return opening + ago + Markup(style == Style::Friend ? u" پیش آنلاین شده"_s : u" قبل آنلاین شده"_s);
}
