#include "menu/UIController.h"
#include "standin/signin/Accounts.h"
#include "support/Journey.h"

namespace {

class SocialJourney : public Journey
{
protected:
    static UIController& Hub(Gamer& gamer) { return *qobject_cast<UIController*>(gamer.client.Scene()); }

    /// A player with some games behind him, so that his page has something to show.
    void Season(const QString& tag)
    {
        Classes::User& user = *server.Get<Standin::Accounts>().ByTag(tag);
        user.Level = {.Level = 23, .Decimal = 340, .MaxDecimal = 500};
        user.Cup = {.CurrentCup = 640, .HighestCup = 1210, .LeagueName = u"Gold"_s};
        user.GameStatistics = {.TotalPlay = 148,
                               .TotalPlayInCity = 101,
                               .TotalPlayInMafia = 47,
                               .WinInMafia = 29,
                               .WinInCity = 58,
                               .CleanSheetInMafia = 6,
                               .CleanSheetInCity = 11};
    }
};

TEST_F(SocialJourney, OneBefriendsBlocksAndReportsAnotherFromHisPage)
{
    Gamer& second = LaunchToHome(u"second"_s);
    Season(second.Tag());
    Gamer& first = LaunchToHome();

    first.Tap(u"home.avatar"_s);
    first.WaitFor(u"profile.copyTag"_s);
    first.Pass(1s);
    first.Shot(u"profile-own-empty"_s);
    first.Tap(u"profile.copyTag"_s);
    EXPECT_EQ(first.platform.clipboard, first.Tag().toUpper());
    first.Pass(4s);
    first.Tap(u"profile.close"_s);
    first.Pass(1s);

    Hub(first).OpenProfile(second.Tag());
    first.WaitFor(u"profile.friend"_s);
    first.Pass(1s);
    first.Shot(u"profile-other"_s);
    first.Tap(u"profile.block"_s);
    first.WaitForText(u"رفع انسداد"_s);
    first.Shot(u"profile-other-blocked"_s);
    first.Tap(u"profile.block"_s);
    first.WaitForText(u"مسدود کردن"_s);
    first.Tap(u"profile.friend"_s);
    first.WaitForText(u"درخواست دوستی شما ارسال شد"_s);
    first.WaitForText(u"در انتظار پاسخ"_s);

    first.Tap(u"profile.report"_s);
    first.WaitFor(u"report.Others"_s);
    first.Pass(1s);
    first.Shot(u"report-empty"_s);
    first.Tap(u"report.Others"_s);
    first.Pass(1s);
    first.Type(u"report.details"_s, u"در چت به همه فحش داد"_s);
    first.Shot(u"report-others"_s);
    first.Tap(u"report.send"_s);
    first.WaitForText(u"گزارش شما ثبت شد"_s);
    first.Pass(1s);
    EXPECT_FALSE(first.IsShown(u"report"_s));
    EXPECT_TRUE(first.IsShown(u"profile"_s));
    first.Tap(u"profile.close"_s);
    first.Pass(1s);

    // The request that the first sent waits on the second's requests tab.
    second.Tap(u"home.social"_s);
    second.WaitFor(u"social.tabs.1"_s);
    second.Pass(1s);
    second.Shot(u"social-friends-empty"_s);
    second.Tap(u"social.tabs.1"_s);
    second.WaitFor(u"social.%1.row.accept"_s.arg(first.Tag()));
    second.Pass(1s);
    second.Shot(u"social-requests"_s);
    second.Tap(u"social.%1.row.accept"_s.arg(first.Tag()));
    second.WaitForText(u"پذیرفته شد"_s);
    second.Tap(u"social.tabs.0"_s);
    second.WaitFor(u"social.%1.row.remove"_s.arg(first.Tag()));
    second.Pass(1s);
    second.Shot(u"social-friends"_s);
    second.Tap(u"social.%1.row.avatar"_s.arg(first.Tag()));
    second.WaitFor(u"profile.friend"_s);
    second.WaitForText(u"حذف دوست"_s);
    second.Pass(1s);
    second.Tap(u"profile.close"_s);
    second.Pass(1s);
    second.Tap(u"social.tabs.2"_s);
    second.WaitForText(u"لیست سیاه شما خالی است"_s);
    second.Shot(u"social-blocks-empty"_s);
}

} // namespace
