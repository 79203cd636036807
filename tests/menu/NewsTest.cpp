/*
 * Checks the news list with its unread badge, then the gift code popup, against server data that
 * the tests make up. News items carry dates reckoned from the fixture's clock, go to the player's
 * game settings, and come back as sorted rows with an age and a new mark; closing the panel is
 * what makes them count as seen. A gift code goes out as a request, and the test plays the server
 * by feeding back a result word, with rewards when it succeeded. Both halves depend on advancing
 * the clock after opening and closing.
 */
#include "core/Dates.h"
#include "menu/home/HomeScreen.h"
#include "menu/home/SubMenuNotif.h"
#include "menu/news/NewsPanel.h"
#include "menu/settings/RedeemCode.h"
#include "support/MenuFixture.h"
#include "ui/rewards/ClaimableRewards.h"
#include "wire/CPrefs.h"
#include "wire/Json.h"
#include "wire/Message.h"

using testing::ElementsAre;

namespace {

class NewsTest : public MenuFixture
{
protected:
    // The date is counted back from the fixture's clock, so a negative age puts the item in the
    // future.
    Classes::NewsClass Item(const QString& id, std::chrono::seconds age, const QString& message = u"خبر"_s)
    {
        return {.Id = id, .SubmitDate = Dates::Format(clock.Now().addSecs(-age.count())), .Message = message};
    }
    // Rows are built only after the delay, so a test that needs them opens the panel here, while
    // one about the wait itself opens it by hand.
    NewsPanel& Open()
    {
        Menu().Open(MenuScreen::News);
        clock.Advance(NewsPanel::kBuildDelay);
        return Get<NewsPanel>();
    }
    void Close(NewsPanel& news)
    {
        news.OnBackPress();
        clock.Advance(1s);
    }
    QStringList Times(const NewsPanel& news) const
    {
        QStringList times;
        for (const QVariant& row : news.Rows())
            times.append(row.toMap()[u"time"_s].value<Markup>().Text());
        return times;
    }
    QList<bool> Marks(const NewsPanel& news) const
    {
        QList<bool> marks;
        for (const QVariant& row : news.Rows())
            marks.append(row.toMap()[u"isNew"_s].toBool());
        return marks;
    }
    int Badge() { return Menu().Home().Badge(MenuScreen::News)->Count(); }
};

TEST_F(NewsTest, NewestFirstByDateWithAgesAndMarksThatLastUntilTheNextOpening)
{
    Enter();
    // Ages are cut down to whole units of the largest one that fits: 90 minutes read as 1 hour, 65
    // days as 2 months and 800 days as 2 years.
    gameSettings.GameNews = {Item(u"a"_s, 59s),       Item(u"b"_s, 65 * 24h),
                             Item(u"c"_s, 90min),     Item(u"d"_s, -2min),
                             Item(u"e"_s, 800 * 24h), {.Id = u"f"_s, .SubmitDate = u"soon"_s, .Message = u"x"_s}};
    // The menu was entered before these items existed, so they are handed to the player and the
    // badge is told to count again.
    services.player.SetGameSettings(gameSettings);
    Menu().UpdateNotice();
    EXPECT_EQ(Badge(), 6);
    NewsPanel& news = Open();
    EXPECT_FALSE(news.IsBuilding());
    QStringList ids;
    for (const auto& item : news.LatestNews())
        ids.append(item.Id);
    // Sorted by date whatever the order sent: the future item leads, and the one with an
    // unreadable date goes last.
    EXPECT_THAT(ids, ElementsAre(u"d"_s, u"a"_s, u"c"_s, u"b"_s, u"e"_s, u"f"_s));
    // A date ahead of the clock is now, and one that cannot be read shows no age.
    EXPECT_THAT(Times(news), ElementsAre(u"0 ثانیه قبل"_s, u"59 ثانیه قبل"_s, u"1 ساعت قبل"_s, u"2 ماه قبل"_s,
                                         u"2 سال قبل"_s, u""_s));
    EXPECT_THAT(Marks(news), ElementsAre(true, true, true, true, true, true));
    Close(news);
    EXPECT_EQ(Badge(), 0);

    // A new item from the server is the only one marked.
    gameSettings.GameNews.append(Item(u"g"_s, 10s));
    services.player.SetGameSettings(gameSettings);
    Menu().UpdateNotice();
    EXPECT_EQ(Badge(), 1);
    Open();
    // The new item is 10 seconds old, which puts it second, behind the one dated ahead and before
    // the one that was 59 seconds old. The panel is the same object as before, so the earlier
    // reference still serves.
    EXPECT_THAT(Marks(news), ElementsAre(false, true, false, false, false, false, false));
}

TEST_F(NewsTest, ClosingWaitsForTheListAndEmptyNewsClosesEveryTime)
{
    gameSettings.GameNews = {Item(u"a"_s, 1h)};
    Enter();
    NewsPanel& news = Get<NewsPanel>();
    Menu().Open(MenuScreen::News);
    // A back press 100 ms in falls within the build and is dropped, not queued: the panel is still
    // open another 100 ms later, and closing takes a new press once the row is there.
    clock.Advance(100ms);
    news.OnBackPress();
    clock.Advance(100ms);
    EXPECT_TRUE(news.IsOpen()) << "closed while the list was being built";
    clock.Advance(1s);
    EXPECT_EQ(news.Rows().size(), 1);
    Close(news);
    EXPECT_FALSE(news.IsShown());

    // Without items there is no list to wait for, so the same early back press now works. The
    // second round shows that the first leaves nothing behind that would block closing.
    services.player.SetGameSettings({});
    for (int opening = 0; opening < 2; ++opening) {
        Menu().Open(MenuScreen::News);
        clock.Advance(100ms);
        Close(news);
        EXPECT_FALSE(news.IsShown()) << opening;
    }
}

TEST_F(NewsTest, AStoredListThatCannotBeReadCountsAsNothingSeen)
{
    gameSettings.GameNews = {Item(u"a"_s, 1h)};
    // Put in place before entering, so that the panel meets the unreadable value when it looks for
    // what was seen. It must carry on with an empty list, which leaves the item marked as new.
    services.store.Set(u"StoredNews"_s, u"not base64 json"_s);
    Enter();
    EXPECT_THAT(Marks(Open()), ElementsAre(true));
}

TEST_F(NewsTest, AMessageKeepsOurTagsButNoPictures)
{
    // Covers a picture tag by name and by number, in either letter case, and a link. Bold passes
    // as formatting, so the plain text begins with the word and not with a tag.
    const Markup text = NewsPanel::MessageText(u"<b>جایزه</b> <sprite name=x> <SPRITE=1>تازه<a href=\"x\">لینک</a>"_s);
    EXPECT_FALSE(text.Html().contains(u"<img"_s, Qt::CaseInsensitive));
    EXPECT_FALSE(text.Html().contains(u"<a "_s, Qt::CaseInsensitive));
    EXPECT_FALSE(text.Text().contains(u"sprite"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(text.Text().startsWith(u"جایزه"_s));
    EXPECT_TRUE(text.Text().contains(u"تازه"_s));
}

} // namespace

namespace {

class GiftCodeTest : public MenuFixture
{
protected:
    RedeemCode& OpenGiftCode()
    {
        Menu().Open(MenuScreen::GiftCode);
        clock.Advance(1s);
        return *Menu().findChild<RedeemCode*>();
    }
    // Plays the server's reply: the account comes first, then the result word with its data, and a
    // second passes so the popup can react.
    void Answer(const QString& result, const QString& data = {})
    {
        Receive("ResultGiftCode", {Personal(account), Personal(Reply(result, data))});
        clock.Advance(1s);
    }
};

TEST_F(GiftCodeTest, AShortCodeIsRefusedAndAGoodOneIsCollectedInTheRewardsPopup)
{
    Enter();
    RedeemCode& gift = OpenGiftCode();
    // Four characters are refused on the spot with a toast and no request; five is enough to send.
    gift.SetCode(u"ABCD"_s);
    gift.ConfirmAction();
    EXPECT_EQ(ToastText(), u"کد هدیه را به صور کامل وارد کنید"_s);
    EXPECT_TRUE(Sent("GiftCode").isEmpty());

    gift.SetCode(u"ABCDE"_s);
    gift.ConfirmAction();
    ASSERT_EQ(Sent("GiftCode").size(), 1);
    EXPECT_EQ(Sent("GiftCode")[0].Personal(0), u"ABCDE"_s);
    // Sending empties the field and marks the popup as waiting, and another press before the
    // answer adds no second request.
    EXPECT_TRUE(gift.Code().isEmpty());
    EXPECT_TRUE(gift.IsPending());
    gift.ConfirmAction();
    EXPECT_EQ(Sent("GiftCode").size(), 1);

    // The rewards travel as JSON in the reply's data and open in their own popup. The gift popup
    // stays open beneath it and closes only after the rewards are collected.
    const QList<Classes::OverallRewards> rewards(3, {.RewardName = u"Coin"_s, .Value = u"100"_s});
    Answer(u"Successful"_s, Json::Write(rewards));
    ClaimableRewards& claimable = *Menu().findChild<ClaimableRewards*>();
    ASSERT_TRUE(claimable.IsOpen());
    EXPECT_EQ(claimable.Rewards().size(), 3);
    EXPECT_EQ(claimable.Title(), u"جوایز قابل دریافت"_s);
    EXPECT_TRUE(gift.IsOpen());
    clock.Advance(5s);
    claimable.Collect();
    clock.Advance(2s);
    EXPECT_FALSE(gift.IsOpen());
}

TEST_F(GiftCodeTest, EachRefusalIsToldAndTheButtonComesBack)
{
    Enter();
    RedeemCode& gift = OpenGiftCode();
    // Known words have their own text, and an unknown one is shown as it came, so a new refusal
    // from the server still tells the player something.
    const struct
    {
        QString word, toast;
    } cases[] = {
        {u"AlreadyUsed"_s, u"جوایز مرتبط با این کد را قبلا دریافت کرده اید"_s},
        {u"Expired"_s, u"اعتبار این کد به پایان رسیده"_s},
        {u"InvalidGiftCode"_s, u"ک هدیه نامعتبر"_s},
        {u"SomethingNew"_s, u"SomethingNew"_s},
    };
    for (const auto& row : cases) {
        // The code is typed again in each round because sending cleared it.
        gift.SetCode(u"GIFT1"_s);
        gift.ConfirmAction();
        Answer(row.word);
        EXPECT_TRUE(ToastText().contains(row.toast)) << row.word.toStdString();
        EXPECT_FALSE(gift.IsPending()) << row.word.toStdString();
        EXPECT_TRUE(gift.IsOpen());
        clock.Advance(3s);
    }

    // Closed while its answer is awaited: the next opening takes a code at once.
    gift.SetCode(u"GIFT1"_s);
    gift.ConfirmAction();
    // Closing ends the wait without an answer. The requests add up over the whole test: four
    // refused codes, the one abandoned here and the one after reopening make 6.
    gift.OnBackPress();
    clock.Advance(1s);
    EXPECT_FALSE(OpenGiftCode().IsPending());
    gift.SetCode(u"GIFT2"_s);
    gift.ConfirmAction();
    EXPECT_EQ(Sent("GiftCode").size(), 6);
}

} // namespace
