/*
 * Drives the social panel through a menu whose clock and incoming messages the tests control. The
 * fixture puts friends, requests and blocks into the account and enters the menu; OpenAndFill()
 * then opens the panel, waits until it asks for its lists and delivers them. From there a test
 * presses a row's button with Act(), confirms the question where one is asked, delivers the result
 * with Answer(), and checks rows, counters, toasts and sent messages. Rows exist only once the
 * lists have arrived, so the panel is filled before a row is acted on.
 */
#include "menu/social/SocialPanel.h"
#include "core/Dates.h"
#include "support/MenuFixture.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/profile/PlayerLine.h"
#include "ui/profile/RelationButtons.h"
#include "wire/records/Reply.h"

using testing::ElementsAre;

namespace {

class Social : public MenuFixture
{
protected:
    void SetUp() override
    {
        // The tags match those of the lists delivered later, and F2 is Friends[1], where the nudge
        // test looks for the stored pause.
        account.Relationships = {
            .Friends = {{u"F1"_s}, {u"F2"_s}}, .Blocks = {u"B1"_s}, .FriendRequestReceived = {u"R1"_s, u"R2"_s}};
        catalogues.Leagues = {{.LeaguesNameEn = u"Bronze"_s, .LeaguesNameFa = u"برنزی"_s},
                              {.LeaguesNameEn = u"Silver"_s, .LeaguesNameFa = u"نقره‌ای"_s}};
        Enter();
    }

    SocialPanel& Panel() const { return Get<SocialPanel>(); }
    // The name is the tag behind the characters of an italic tag, and the toasts are expected to
    // show those characters rather than swallow them. The default last-online value of 0 reads as
    // online.
    static Classes::OtherUserInfo User(const QString& tag, const QString& lastOnline = u"0"_s)
    {
        return {.UName = u"<i>"_s + tag, .Tag = tag, .LastTimeOnline = lastOnline};
    }
    void OpenAndFill()
    {
        Menu().Open(MenuScreen::Social);
        clock.Advance(SocialPanel::kAskAfter);
        ASSERT_FALSE(Sent("GetMySocialData").isEmpty());
        // F1 keeps the online mark and F2 was last seen two days before the test clock, which
        // gives one friend online out of two.
        QList<Classes::OtherUserInfo> friends{User(u"F1"_s), User(u"F2"_s, Dates::Format(clock.Now().addDays(-2)))};
        friends[0].Gender = u"Male"_s;
        friends[0].Cup = {.CurrentCup = 840, .LeagueName = u"Silver"_s};
        friends[1].Gender = u"Female"_s;
        // The catalogue holds only Bronze and Silver, so this line falls back to the words for no
        // league.
        friends[1].Cup = {.CurrentCup = 12, .LeagueName = u"Wooden"_s};
        const QList<Classes::OtherUserInfo> requests{User(u"R1"_s), User(u"R2"_s)};
        const QList<Classes::OtherUserInfo> blocks{User(u"B1"_s)};
        Receive("ResultSocialData", {Personal(friends), Personal(requests), Personal(blocks)});
        clock.Advance(1s);
    }
    PlayerLine Line(int row) const { return Panel().Rows()->Rows().value(row).card.value<PlayerLine>(); }
    QStringList Keys() const { return KeysOf(*Panel().Rows()); }
    // The account goes along unchanged, so a row that leaves or a count that moves comes from the
    // result word and the tag. A friend request result has no origin; the other results carry it
    // before the tag.
    void Answer(const char* target, const QString& result, const QString& tag, const char* origin = "FromSocial")
    {
        // Wrapped in QByteArray to compare the characters; two bare char pointers would compare
        // addresses.
        if (QByteArray(target) == "ResultFrRequest")
            Receive(target, {Personal(account), Personal(result), Personal(tag)});
        else
            Receive(target, {Personal(account), Personal(result), Personal(origin), Personal(tag)});
    }
};

TEST_F(Social, ItFillsOnTheAnswerOfItsOwnShowingAndCountsWhoIsOnline)
{
    Menu().Open(MenuScreen::Social);
    EXPECT_TRUE(Panel().IsLoading());
    clock.Advance(SocialPanel::kAskAfter - 1ms);
    EXPECT_TRUE(Sent("GetMySocialData").isEmpty()) << "the lists are asked for once the panel has settled";
    Panel().OnBackPress();
    clock.Advance(1s);
    EXPECT_TRUE(Sent("GetMySocialData").isEmpty()) << "a panel closed before it settled asks nothing";
    Receive("ResultSocialData", {Personal(QList{User(u"F1"_s)}), Personal(u"[]"_s), Personal(u"[]"_s)});
    EXPECT_TRUE(Panel().Rows()->Rows().isEmpty()) << "a late answer builds no rows into a closed panel";

    OpenAndFill();
    EXPECT_FALSE(Panel().IsLoading());
    EXPECT_THAT(Keys(), ElementsAre(u"F1", u"F2"));
    EXPECT_EQ(Panel().FriendCount(), 2);
    EXPECT_EQ(Panel().FriendCounter().Text(), u"دوستان : 2/20");
    EXPECT_EQ(Panel().FriendCounter(), Markup(u"دوستان : "_s) + Markup::FromTags(u"\u2066<size=28>2</size>/20\u2069"_s))
        << "the count larger than the capacity";
    EXPECT_EQ(Panel().OnlineCount(), 1);
    EXPECT_EQ(Panel().RequestCount(), 2);
    EXPECT_THAT(Line(0).actions, ElementsAre(u"remove")) << "no nudging a friend who is online";
    EXPECT_THAT(Line(1).actions, ElementsAre(u"nudge", u"remove"));
    EXPECT_FALSE(Line(1).online);
    EXPECT_EQ(std::tuple(Line(0).trophies, Line(0).league, Line(0).GenderMark()),
              std::tuple(840, u"نقره‌ای", u"male"));
    EXPECT_EQ(std::tuple(Line(1).trophies, Line(1).league, Line(1).GenderMark()),
              std::tuple(12, u"بدون لیگ", u"female"))
        << "a league the catalogue lacks";

    Panel().Tabs()->Pick(SocialPanel::Requests);
    EXPECT_THAT(Keys(), ElementsAre(u"R1", u"R2"));
    EXPECT_THAT(Line(0).actions, ElementsAre(u"accept", u"reject"));
    Panel().Tabs()->Pick(SocialPanel::Blocks);
    EXPECT_THAT(Keys(), ElementsAre(u"B1"));
    EXPECT_THAT(Line(0).actions, ElementsAre(u"unblock"));
    Panel().OnBackPress();
    clock.Advance(1s);
    // The first open and close come from the showing that ended before it asked. The friends tab
    // is there from the start and logs no view; only the two picks do.
    EXPECT_THAT(platform.events.filter(u"social_panel"_s),
                ElementsAre(u"social_panel open", u"social_panel close", u"social_panel open",
                            u"social_panel view_tab_requests", u"social_panel view_tab_blocks", u"social_panel close"));
}

TEST_F(Social, EveryAnswerToARequestSaysWhatHappenedAndARowThatStaysIsHeldUntilTheNextOpening)
{
    OpenAndFill();
    Panel().Tabs()->Pick(SocialPanel::Requests);
    // The confirming answer has to stand last: it removes R1 and raises the friend count, and the
    // checks after the loop build on both.
    const struct
    {
        QString word;
        bool goes;
        QString toast;
    } cases[] = {
        {u"MaxCapacity"_s, false, u"لیست دوستان شما تکمیل شده"_s},
        {u"Error"_s, false, u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s},
        {u"Unheard"_s, false, QString()},
        {u"FriendshipConfirm"_s, true, u"درخواست دوستی بازیکن <i>R1 پذیرفته شد"_s},
    };
    for (const auto& row : cases) {
        // Gives the previous toast time to go, since the unknown word expects none.
        clock.Advance(3s);
        Panel().Act(u"R1"_s, u"accept"_s);
        EXPECT_TRUE(Line(0).acting) << "held while the answer is awaited";
        EXPECT_THAT(Line(0).actions, ElementsAre(u"accept", u"reject")) << "both stay in their places, without taps";
        // A second press on a held row sends nothing, which the total of four requests for four
        // cases confirms below.
        Panel().Act(u"R1"_s, u"accept"_s);
        Answer("ResultFrRequest", row.word, u"R1"_s);
        EXPECT_EQ(ToastText(), row.toast) << row.word.toStdString();
        EXPECT_EQ(Keys().contains(u"R1"), !row.goes) << row.word.toStdString();
        if (!row.goes) {
            EXPECT_TRUE(Line(0).acting) << row.word.toStdString();
            Panel().OnBackPress();
            clock.Advance(1s);
            // A failed answer leaves the row held, so the next case can press R1 only after the
            // panel is closed and filled again.
            OpenAndFill();
            Panel().Tabs()->Pick(SocialPanel::Requests);
            EXPECT_FALSE(Line(0).acting) << "freed by the next opening";
        }
    }
    EXPECT_EQ(Sent("FriendlyRelationsRequest").size(), 4);
    EXPECT_EQ(Sent("FriendlyRelationsRequest")[0].Raw(1), u"True");
    // Two friends plus R1. The account in the answer still lists two, so the panel adds the new
    // one on the confirming word.
    EXPECT_EQ(Panel().FriendCount(), 3);
    EXPECT_EQ(Panel().FriendCounter().Text(), u"دوستان: 3/20") << "a later count is written without the space";

    // Unlike accepting, rejecting asks first and sends only after Confirm(); the same message then
    // carries False instead of True.
    Panel().Act(u"R2"_s, u"reject"_s);
    EXPECT_TRUE(services.errorPopup.Details().Html().contains(RelationButtons::NameInQuestion(u"<i>R2"_s).Html()))
        << "the name stands out, gold and large";
    services.errorPopup.Confirm();
    EXPECT_EQ(Sent("FriendlyRelationsRequest").last().Raw(1), u"False");
    Answer("ResultFrRequest", u"FriendshipRejected"_s, u"R2"_s);
    EXPECT_EQ(Panel().EmptyText(), u"درخواست دوستی جدیدی ندارید");
    EXPECT_TRUE(Keys().isEmpty());

    Panel().Tabs()->Pick(SocialPanel::Blocks);
    Panel().Act(u"B1"_s, u"unblock"_s);
    EXPECT_EQ(Sent("BlocksRelations").last().Personal(1), u"FromSocial");
    Answer("ResultBlocksRelations", u"Error"_s, u"B1"_s);
    EXPECT_THAT(Line(0).actions, ElementsAre(u"unblock")) << "an error frees the block row";
    // Pressed again without reopening the panel, where a request row would still be held.
    Panel().Act(u"B1"_s, u"unblock"_s);
    Answer("ResultBlocksRelations", u"UnBlockedSuccessfully"_s, u"B1"_s);
    EXPECT_EQ(ToastText(), u"بازیکن <i>B1 از لیست سیاه خارج شد");
    EXPECT_TRUE(Keys().isEmpty());
}

TEST_F(Social, AFriendEndedHereOrOnHisPageLeavesTheList)
{
    OpenAndFill();
    Panel().Act(u"F2"_s, u"remove"_s);
    EXPECT_EQ(services.errorPopup.Details().Html(), RelationButtons::RemovalQuestion(u"<i>F2"_s).Html());
    services.errorPopup.Confirm();
    ASSERT_EQ(Sent("FriendlyRelations").size(), 1);
    EXPECT_FALSE(Line(1).acting) << "the remove button is not held for the answer";
    Answer("ResultFriendlyRelations", u"FriendshipBreak"_s, u"F2"_s);
    EXPECT_EQ(ToastText(), u"ارتباط دوستانه با بازیکن <i>F2 خاتمه یافت.");
    clock.Advance(3s);
    // The origin decides who speaks: the row leaves in either case, but the toast appears only for
    // a friendship ended from this panel.
    Answer("ResultFriendlyRelations", u"FriendshipBreak"_s, u"F1"_s, "FromUserPanel");
    EXPECT_EQ(ToastText(), QString()) << "the profile page has said it";
    EXPECT_TRUE(Keys().isEmpty());
    // F1 was the one friend online, so the count falls from 1 to 0.
    EXPECT_EQ(Panel().OnlineCount(), 0);
}

TEST_F(Social, ANudgeAsksFirstAndWaitsOutItsPause)
{
    OpenAndFill();
    Panel().Act(u"F2"_s, u"nudge"_s);
    services.errorPopup.Confirm();
    clock.Advance(1s);
    ASSERT_EQ(Sent("FriendlyFlip").size(), 1);
    EXPECT_TRUE(IsWaiting());
    // The reply joins the tag and the end of the pause with a comma. Five seconds later 26 h 5 min
    // 25 s are left, so the refusal names 26 hours.
    const QString next = Dates::Format(clock.Now().addSecs(26 * 3600 + 5 * 60 + 30));
    Receive("ResultFriendlyFlip", {Personal(Reply(u"Successful"_s, u"F2,"_s + next))});
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(ToastText(), u"پیام شما با موفقیت ارسال شد");
    EXPECT_EQ(player.u().Relationships.Friends[1].NextFlip, next);

    clock.Advance(5s);
    Panel().Act(u"F2"_s, u"nudge"_s);
    // While the pause runs, a nudge is refused with the time left and no second message goes out.
    EXPECT_EQ(Sent("FriendlyFlip").size(), 1);
    EXPECT_TRUE(ToastText().contains(u"26 ساعت")) << ToastText().toStdString();

    const struct
    {
        QString data;
        QString toast;
    } cases[] = {
        {u"FriendsIsOnline"_s, u"دوستت آنلاینه و نیازی به تلنگر زدن نیست!"_s},
        {u"FriendNotFound"_s, u"اطلاعات دوستت پیدا نشد، لطفا چند دقیقه بعد دوباره تلاش کن"_s},
        {u"OpNotFound"_s, u"خطا... لطفا بازی را بسته و مجددا اجرا کنید"_s},
        {u"Unheard"_s, QString()},
    };
    // These answers come without a new nudge, so the toast depends on the reply alone.
    for (const auto& row : cases) {
        clock.Advance(5s);
        Receive("ResultFriendlyFlip", {Personal(Reply(u"Failed"_s, row.data))});
        EXPECT_EQ(ToastText(), row.toast) << row.data.toStdString();
    }
}

} // namespace
