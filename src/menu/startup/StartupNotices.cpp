/*
 * Builds the popups for outdated versions, bans and maintenance; showing them is left to the
 * caller. Final gives a notice whose two actions both quit the game, and Update gives one that
 * opens the market page. ForVerdict reads the server's verdict and picks between them, while
 * CheckVersion judges a version number on its own, without a popup.
 */
#include "menu/startup/StartupNotices.h"

#include "core/Dates.h"
#include "core/Literals.h"
#include "menu/shell/Market.h"
#include "platform/Platform.h"
#include "ui/Services.h"
#include "ui/feedback/MaintenanceText.h"
#include "wire/Answers.h"
#include "wire/records/GameSettings.h"
#include "wire/records/Reply.h"

#include <algorithm>

using Request = ErrorPopup::Request;

namespace {

/// A notice after which the game closes, however it is dismissed.
Request Final(Services& services, const QString& title, const Markup& details)
{
    const auto quit = [&services] { services.platform.Quit(); };
    return {title, details, u"متوجه شدم"_s, quit, quit};
}

Request Update(Services& services, const Classes::GameSettingsClass& settings, const QString& title, int message)
{
    // The message number picks the text from the settings: 0 for the optional update, 1 for the
    // required one. No cancel action is set here, because the two callers differ in it.
    return {.title = title,
            .details = Markup::FromTags(settings.GameVersion.Messages.value(message)),
            .btnTitle = u"بروزرسانی بازی"_s,
            .confirmAction = [&services, page = QUrl(settings.URLMyket)] { OpenMarket(services, page); },
            .autoClose = false};
}

Markup BanEnd(const QString& endTime)
{
    // Converted before it is split, so that the date and the time of day both belong to the
    // player's time zone.
    const QDateTime end = Dates::Parse(endTime).toLocalTime();
    const QString text = Dates::FormatSolarHijri(end.date()) + end.toString(u" HH:mm");
    return Markup::FromTags(u"<br>زمان پایان محرومیت : "_s) +
           Markup::StringFont(text, Markup::Fonts::PlayGold, u"#F4D487"_s);
}

} // namespace

StartupNotices::VersionState StartupNotices::CheckVersion(const Classes::Version& versions, int versionCode)
{
    // With latest versions 50 and 60 and 65 authorized, 50 is Current, 55 is Outdated because it
    // is below 60, 65 is Outdated through its authorization and 70 is Refused. With no latest
    // versions at all, the authorized ones alone are let in, as Outdated.
    if (versions.LatestVersions.contains(versionCode))
        return VersionState::Current;
    const bool isOlder = std::ranges::any_of(versions.LatestVersions, [=](int latest) { return versionCode < latest; });
    const bool isAccepted = isOlder || versions.AuthorizedVersions.contains(versionCode);
    return isAccepted ? VersionState::Outdated : VersionState::Refused;
}

Request StartupNotices::InvalidVersion(Services& services)
{
    return Final(
        services, u"نسخه نامعتبر"_s,
        u"این نسخه از بازی دیگه پشتیبانی نمیشه، بازی رو حذف کن و آخرین نسخه رسمی رو از مایکت یا بازار نصب کن"_s);
}

Request StartupNotices::OptionalUpdate(Services& services, const Classes::GameSettingsClass& settings)
{
    return Update(services, settings, u"بروزرسانی اختیاری"_s, 0);
}

Request StartupNotices::Maintenance(Services& services, const QString& endTime, const QString& closingWords)
{
    return Final(services, u"تعمیر و نگهداری"_s,
                 Markup::FromTags(u"سرور بازی در حال بروزرسانی می باشد، از صبر و شکیبایی شما متشکریم.<br>"
                                  "زمان تقریبی اتمام عملیات بروزرسانی "_s) +
                     MaintenanceMinutes(services.clock, endTime) + Markup::FromTags(closingWords));
}

std::optional<Request> StartupNotices::ForVerdict(Services& services, const Classes::CallBackResult& verdict,
                                                  const Classes::GameSettingsClass& settings)
{
    // The data fields change meaning with the verdict: for a temporary ban Data is the text and
    // Data2 the end time, for maintenance Data is the end time.
    switch (Words::Of<Answers::ServerCheck>(verdict.Result)) {
    case Answers::ServerCheck::Banned:
        return Final(services, u"محرومیت موقت"_s, Markup::FromTags(verdict.Data) + BanEnd(verdict.Data2));
    case Answers::ServerCheck::PermanentBan:
        return Final(services, u"محرومیت دائم"_s, Markup::FromTags(verdict.Data));
    case Answers::ServerCheck::Maintenance:
        return Maintenance(services, verdict.Data, u" دقیقه می باشد"_s);
    case Answers::ServerCheck::Update: {
        Request update = Update(services, settings, u"بروزرسانی"_s, 1);
        // Turning down a required update closes the game.
        update.cancelAction = [&services] { services.platform.Quit(); };
        return update;
    }
    case Answers::ServerCheck::LogOrReg:
    case Answers::ServerCheck::AutoLoginWithPp:
    case Answers::ServerCheck::LoginWithDid:
    case Answers::ServerCheck::Unknown:
        break;
    }
    return std::nullopt;
}
