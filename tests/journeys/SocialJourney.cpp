/*
 * Plays two games against one server, where one player finds the other in the rankings, blocks and
 * unblocks him, asks for his friendship, reports him and at last nudges him. The steps form one
 * chain: the request sent from the profile is the one accepted on the other side, the friendship
 * then fills both the social page and the friends' ranking, and the nudge needs the friend to have
 * gone offline. Rows are found by the player's tag, which is part of their item names.
 */
#include "standin/signin/Accounts.h"
#include "support/Journey.h"
#include "ui/kit/NamedItems.h"

#include <QQuickItem>

namespace {

class SocialJourney : public Journey
{
protected:
    /// A player with some games behind him, so that his page has something to show.
    void Season(const QString& tag)
    {
        // The account is dereferenced at once and changed in place, so the player must already
        // have one on the server: call this after his launch.
        Classes::User& user = *server.Get<Standin::Accounts>().ByTag(tag);
        user.Level = {.Level = 23, .Decimal = 340, .MaxDecimal = 500};
        // First on the top board.
        user.Cup = {.CurrentCup = 3240, .HighestCup = 3410, .LeagueName = u"Legend"_s};
        // The numbers agree with each other: 101 city and 47 mafia games make 148, and the wins,
        // 58 and 29, stay within them. Keep that when changing one.
        user.GameStatistics = {.TotalPlay = 148,
                               .TotalPlayInCity = 101,
                               .TotalPlayInMafia = 47,
                               .WinInMafia = 29,
                               .WinInCity = 58,
                               .CleanSheetInMafia = 6,
                               .CleanSheetInCity = 11};
    }
};

TEST_F(SocialJourney, OneFindsAnotherInTheRankingsBefriendsBlocksReportsAndNudgesHim)
{
    // The second comes first and gets his season before the other game starts, so his cup is in
    // place when the rankings are opened.
    Gamer& second = LaunchToHome(u"second"_s);
    Season(second.Tag());
    Gamer& first = LaunchToHome();

    first.Tap(u"home.avatar"_s);
    first.WaitFor(u"ownSummary.profile"_s);
    first.Pass(1s);
    first.Tap(u"ownSummary.profile"_s);
    first.WaitFor(u"profile.copyTag"_s);
    first.Pass(1s);
    first.Shot(u"profile-own-empty"_s);
    first.Tap(u"profile.copyTag"_s);
    // The clipboard gets the tag in capitals, hence toUpper() on the expected side.
    EXPECT_EQ(first.platform.clipboard, first.Tag().toUpper());
    first.Pass(4s);
    first.Tap(u"profile.close"_s);
    first.Pass(1s);

    first.Tap(u"home.ranking"_s);
    first.WaitFor(u"ranking.own"_s);
    // The rows grow in one after another, and the tabs wait for them.
    first.Pass(600ms);
    first.Shot(u"ranking-entering"_s);
    EXPECT_FALSE(NamedItems::IsUsable(first.Find(u"ranking.tabs.1"_s)));
    first.WaitFor(u"ranking.%1.row.avatar"_s.arg(second.Tag()));
    first.Pass(2s);
    first.Shot(u"ranking-top"_s);
    first.Tap(u"ranking.tabs.1"_s);
    first.Pass(2s);
    first.Shot(u"ranking-league"_s);
    first.Tap(u"ranking.tabs.2"_s);
    // No friendship exists yet, so this tab has to show its empty text. The same tab is opened
    // again by the second once there is a friend.
    first.WaitForText(u"لیست دوستان شما خالی است"_s);
    first.Shot(u"ranking-friends-empty"_s);
    first.Tap(u"ranking.tabs.0"_s);
    first.WaitFor(u"ranking.%1.row.avatar"_s.arg(second.Tag()));
    first.Pass(1s);
    // The name is built from the tag: for a tag abc it is ranking.abc.row.avatar.
    first.Tap(u"ranking.%1.row.avatar"_s.arg(second.Tag()));
    first.WaitFor(u"profile.friend"_s);
    first.Pass(1s);
    first.Shot(u"profile-other"_s);
    first.Tap(u"profile.block"_s);
    first.WaitForText(u"رفع انسداد"_s);
    first.Shot(u"profile-other-blocked"_s);
    // One button blocks and unblocks, and its label tells which comes next. The block is lifted
    // here before the friend request goes out.
    first.Tap(u"profile.block"_s);
    first.WaitForText(u"مسدود کردن"_s);
    first.Tap(u"profile.friend"_s);
    first.WaitForText(u"درخواست دوستی شما ارسال شد"_s);
    first.WaitForText(u"در انتظار پاسخ"_s);

    first.Tap(u"profile.report"_s);
    first.WaitFor(u"report.Others"_s);
    // The name is wrapped in U+2068 and U+2069, the Unicode marks that isolate a run of text, so
    // that a name in either direction does not upset the order of the text around it. The
    // comparison has to include both.
    EXPECT_EQ(first.Find(u"report.subject"_s)->property("text").toString(),
              u"\u2068"_s + second.services.player.u().Uname + u"\u2069"_s)
        << "the form names whom it reports";
    first.Pass(1s);
    first.Shot(u"report-empty"_s);
    first.Tap(u"report.Others"_s);
    first.Pass(1s);
    first.Type(u"report.details"_s, u"در چت به همه فحش داد"_s);
    first.Shot(u"report-others"_s);
    first.Tap(u"report.send"_s);
    first.WaitForText(u"گزارش شما ثبت شد"_s);
    first.Pass(1s);
    // Sending closes the form alone. The profile beneath stays open, so it is closed next, and
    // then the ranking under that.
    EXPECT_FALSE(first.IsShown(u"report"_s));
    EXPECT_TRUE(first.IsShown(u"profile"_s));
    first.Tap(u"profile.close"_s);
    first.Pass(1s);
    first.Tap(u"ranking.close"_s);
    first.Pass(1s);

    // The request that the first sent waits on the second's requests tab.
    second.Tap(u"home.social"_s);
    second.WaitFor(u"social.tabs.1"_s);
    second.Pass(1s);
    second.Shot(u"social-friends-empty"_s);
    second.Tap(u"social.tabs.1"_s);
    second.WaitFor(u"social.%1.row.accept"_s.arg(first.Tag()));
    // Who asks: his mark, his trophies and his league beside his name.
    second.ExpectClear(u"social.%1.row.gender"_s.arg(first.Tag()), {u"social.%1.row.league"_s.arg(first.Tag())});
    second.ExpectInside(u"social.%1.row.trophies"_s.arg(first.Tag()), u"social.%1.row"_s.arg(first.Tag()));
    second.Pass(1s);
    second.Shot(u"social-requests"_s);
    second.Tap(u"social.%1.row.accept"_s.arg(first.Tag()));
    second.WaitForText(u"پذیرفته شد"_s);
    second.Tap(u"social.tabs.0"_s);
    // After acceptance the asker is found under friends, with a remove button where the request
    // had an accept button.
    second.WaitFor(u"social.%1.row.remove"_s.arg(first.Tag()));
    second.Pass(1s);
    second.Shot(u"social-friends"_s);
    second.Tap(u"social.%1.row.avatar"_s.arg(first.Tag()));
    second.WaitFor(u"profile.friend"_s);
    // The button that offered friendship to a stranger now offers to end it, which shows that the
    // profile knows of the new bond.
    second.WaitForText(u"حذف دوست"_s);
    second.Pass(1s);
    second.Tap(u"profile.close"_s);
    second.Pass(1s);
    second.Tap(u"social.tabs.2"_s);
    // Empty because the second has blocked nobody; the block tried earlier was the first's, and
    // was lifted.
    second.WaitForText(u"لیست سیاه شما خالی است"_s);
    second.Shot(u"social-blocks-empty"_s);
    second.Tap(u"social.close"_s);
    second.Pass(1s);

    // Friends rank among themselves.
    second.Tap(u"home.ranking"_s);
    // The tabs wait for the boards.
    second.WaitFor(u"ranking.%1.row.avatar"_s.arg(second.Tag()));
    second.Tap(u"ranking.tabs.2"_s);
    second.WaitFor(u"ranking.%1.row.avatar"_s.arg(first.Tag()));
    second.Pass(2s);
    second.Shot(u"ranking-friends"_s);
    second.Tap(u"ranking.%1.row.avatar"_s.arg(first.Tag()));
    second.WaitForText(u"حذف دوست"_s);
    second.Pass(1s);
    second.Tap(u"profile.close"_s);
    second.Pass(1s);

    // A friend who has gone can be nudged.
    const QString secondTag = second.Tag();
    // Ends the second's game, so from here on the test goes by the copied tag and no longer
    // touches second.
    Quit(u"second"_s);
    // The server has to have dropped the connection before the social page is opened, or the
    // friend could still count as present when his row is built.
    first.WaitUntil(u"the second to be gone"_s, [&] { return !server.PeerOf(secondTag); });
    first.Tap(u"home.social"_s);
    first.WaitFor(u"social.%1.row.nudge"_s.arg(secondTag));
    first.Pass(1s);
    first.Shot(u"social-friend-offline"_s);
    // The longer status of one who is away keeps within his card.
    first.ExpectInside(u"social.%1.row.status"_s.arg(secondTag), u"social.%1.row"_s.arg(secondTag));
    first.Tap(u"social.%1.row.nudge"_s.arg(secondTag));
    // A nudge goes out after a confirmation, so the success text can't come before this popup is
    // answered.
    first.WaitFor(u"errorPopup.confirm"_s);
    first.Pass(1s);
    first.Tap(u"errorPopup.confirm"_s);
    first.WaitForText(u"پیام شما با موفقیت ارسال شد"_s);
    // On a page a toast keeps off its title and its first rows.
    first.ExpectClear(u"toast"_s, {u"social.title"_s, u"social.count"_s, u"social.%1"_s.arg(secondTag)});
    first.Shot(u"social-nudged"_s);
    first.Pass(1s);
    // A second nudge soon after the first is refused, and here the refusal is awaited with no
    // confirmation in between.
    first.Tap(u"social.%1.row.nudge"_s.arg(secondTag));
    first.WaitForText(u"نمی تونی تلنگر جدیدی به این دوستت بزنی"_s);
}

} // namespace
