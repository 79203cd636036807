/*
 * Exercises the page of another player, the player's own public page and the report form reached
 * from a profile or a chat message. A profile is requested, waited for and filled by a matching
 * answer, and the last one shown is kept so that it can be served again. Relation and report
 * answers are played in by hand and judged by the toast, the button state and the messages sent.
 * Most steps advance the clock, because layers, toasts and waits need time to end before the next
 * check.
 */
#include "audio/Audio.h"
#include "audio/DataSound.h"
#include "audio/Mixer.h"
#include "menu/alliances/MembershipApproval.h"
#include "menu/chat/ChatRoom.h"
#include "menu/rankings/PanelRanking.h"
#include "menu/settings/OwnSummary.h"
#include "menu/social/PlayerInfoController.h"
#include "menu/social/ReportPopup.h"
#include "menu/social/SocialPanel.h"
#include "support/MenuFixture.h"
#include "ui/feedback/PendingRequest.h"
#include "wire/Json.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ProfilePage : public MenuFixture
{
protected:
    // The own name and tag are set before the menu is entered, because the tests tell the own page
    // from another player's by this tag.
    void SetUp() override
    {
        account.Uname = u"Own"_s;
        account.Tag = u"OWN1"_s;
        Enter();
    }

    PlayerInfoController& Page() const { return Get<PlayerInfoController>(); }
    ReportPopup& Report() const { return Get<ReportPopup>(); }
    static Classes::OtherUserInfo Other(const QString& tag = u"P2"_s)
    {
        // Two wins in three games give the 67 percent checked below. The markup in the name shows
        // up again in the block toasts, where it must stand unchanged.
        return {.UName = u"<b>Two"_s, .Tag = tag, .GameStatistics = {.TotalPlayInCity = 3, .WinInCity = 2}};
    }
    void AnswerProfile(const Classes::OtherUserInfo& user) { Receive("GetOtherPlayerInfo", {Personal(user)}); }
    void Answer(const char* target, const char* result, const char* origin = "FromUserPanel")
    {
        // The third value says which screen asked. The default matches what the profile page sends
        // with its own requests.
        Receive(target, {Personal(account), Personal(result), Personal(origin)});
    }
    // Leaves P2's page open and settled, and makes P2 the player who is kept. Tests about serving
    // him again start from here.
    void ShowOther()
    {
        Menu().OpenProfile(u"P2"_s);
        AnswerProfile(Other());
        clock.Advance(1s);
    }
};

TEST_F(ProfilePage, AnotherPlayersPageOpensOnTheAnswerToItsOwnRequestOnly)
{
    Menu().OpenProfile(u"P2"_s);
    ASSERT_EQ(Sent("GetOtherPlayerInfo").size(), 1);
    EXPECT_EQ(Sent("GetOtherPlayerInfo")[0].Personal(0), u"P2");
    EXPECT_TRUE(IsWaiting());
    // P2 is still awaited, so neither call for P3 may send a request or take over the wait.
    Menu().OpenProfile(u"P3"_s);
    Menu().GetPlayerInfo(u"P3"_s);
    EXPECT_EQ(Sent("GetOtherPlayerInfo").size(), 1) << "one page at a time is prepared";

    AnswerProfile(Other());
    EXPECT_TRUE(Page().IsOpen());
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(Page().Figures()->IsSelf());
    // 2 of 3 is 66.67 percent, shown rounded as 67.
    EXPECT_EQ(Page().Figures()->PercentCityWin(), 67);
    EXPECT_EQ(Page().Relations()->BtnAddFriend()->Text(), u"درخواست دوستی");

    Page().Close();
    clock.Advance(1s);
    // Nothing is awaited now. The page must stay closed for the player just shown as well as for
    // one who was never answered.
    AnswerProfile(Other());
    AnswerProfile(Other(u"P3"_s));
    EXPECT_FALSE(Page().IsOpen()) << "answers to nothing that was asked";

    Menu().OpenProfile(u"P4"_s);
    EXPECT_TRUE(IsWaiting());
    // Once the patience has run out the wait is dropped, and with it the claim to the answer. The
    // late reply below must not open a page the player has stopped expecting.
    clock.Advance(PendingRequest::kPatience);
    EXPECT_FALSE(IsWaiting()) << "an unanswered profile does not lock the menu";
    AnswerProfile(Other(u"P4"_s));
    EXPECT_FALSE(Page().IsOpen()) << "an answer after the wait was given up";
}

TEST_F(ProfilePage, AListedPlayerIsFetchedUnderItsWordsAndABareAvatarAsksUnderItsOwnEvenWhenKept)
{
    // Makes P2 the kept player, which the second half of this test depends on.
    ShowOther();
    Page().Close();
    clock.Advance(1s);
    const QString fetching = u"در حال دریافت اطلاعات"_s;
    // Each list asks for P3, who is not the kept player, so a request and a wait are due each
    // time.
    const std::pair<const char*, std::function<void()>> lists[] = {
        {"chat", [this] { Get<ChatRoom>().ShowProfile(u"P3"_s); }},
        {"friends", [this] { Get<SocialPanel>().ShowProfile(u"P3"_s); }},
        {"rankings", [this] { Get<PanelRanking>().ShowProfile(u"P3"_s); }},
        {"applicants", [this] { Get<MembershipApproval>().ShowProfile(u"P3"_s); }},
    };
    for (const auto& [list, tap] : lists) {
        tap();
        EXPECT_TRUE(IsWaiting()) << list;
        EXPECT_EQ(services.waiting.Details(), fetching) << list;
        // No answer is given, so the wait has to run out before the next list may ask.
        clock.Advance(PendingRequest::kPatience);
    }
    const qsizetype asked = Sent("GetOtherPlayerInfo").size();

    // P2 was kept, and a list would show him again without asking.
    Menu().GetPlayerInfo(u"P2"_s);
    // OpenProfile would serve P2 from what was kept. GetPlayerInfo asks again and shows its own
    // waiting text.
    ASSERT_EQ(Sent("GetOtherPlayerInfo").size(), asked + 1);
    EXPECT_EQ(services.waiting.Details(), u"چند لحظه صبر کنید..."_s);
    AnswerProfile(Other());
    EXPECT_TRUE(Page().IsOpen());
    Page().Close();
    clock.Advance(1s);

    // His own avatar opens his account page, without a word to the server.
    Menu().GetPlayerInfo(account.Tag);
    // The count has not moved since P2 was fetched, so the own avatar caused no request.
    EXPECT_EQ(Sent("GetOtherPlayerInfo").size(), asked + 1);
    EXPECT_TRUE(Get<OwnSummary>().IsOpen());
    EXPECT_FALSE(Page().IsOpen());
}

TEST_F(ProfilePage, AnAvatarInTheChatClicksAsItAsksForThePage)
{
    QStringList heard;
    QObject::connect(&services.audio.mixer, &Mixer::started, &Page(),
                     [&heard](auto, const QString& name) { heard << name; });
    Get<ChatRoom>().ShowProfile(u"P2"_s);
    // One click is heard at the moment of asking, before any answer has arrived.
    EXPECT_THAT(heard, testing::ElementsAre(DataSound::ButtonClick));
    EXPECT_EQ(Sent("GetOtherPlayerInfo").size(), 1);
}

TEST_F(ProfilePage, TheLastPlayerShownIsServedAgainFromWhatWasKeptWithoutAsking)
{
    ShowOther();
    Page().Relations()->BtnAddFriend()->Click();
    // The refusal changes the friend button while the page is open. The reopened page further down
    // must still show that change, not the state of the first answer.
    Answer("ResultFriendlyRelations", "YouAreBlocked");
    Page().Close();
    clock.Advance(1s);

    Menu().OpenProfile(u"P2"_s);
    clock.Advance(1s);
    EXPECT_EQ(Sent("GetOtherPlayerInfo").size(), 1) << "asked the first time only";
    EXPECT_FALSE(IsWaiting());
    ASSERT_TRUE(Page().IsOpen());
    EXPECT_EQ(Page().Figures()->User().Tag, u"P2");
    EXPECT_EQ(Page().Figures()->PercentCityWin(), 67);
    // The block that the server let on is part of what was kept.
    EXPECT_EQ(Page().Relations()->BtnAddFriend()->Text(), u"غیر فعال");
    Page().Close();
    clock.Advance(1s);

    // Another page filled in between ends what was kept.
    for (const QString& between : {u"P3"_s, account.Tag}) {
        // P3 needs an answer from the server before the page opens, while the own page opens at
        // once. Either one must replace P2 as the kept player.
        Menu().OpenProfile(between);
        if (between != account.Tag)
            AnswerProfile(Other(between));
        clock.Advance(1s);
        ASSERT_TRUE(Page().IsOpen());
        Page().Close();
        clock.Advance(1s);
        // The messages are cleared after the page in between, so the count below covers the
        // renewed request for P2 alone.
        ClearSent();
        Menu().OpenProfile(u"P2"_s);
        EXPECT_EQ(Sent("GetOtherPlayerInfo").size(), 1) << between.toStdString();
        // Answering and closing makes P2 the kept player again, so the second round starts like
        // the first.
        AnswerProfile(Other());
        clock.Advance(1s);
        Page().Close();
        clock.Advance(1s);
    }
}

TEST_F(ProfilePage, TheOwnPageIsShownWithoutAskingAndNotWhileTheRoomIsOpen)
{
    // The own summary leads to the own public page.
    Menu().SetRoomOpen(true);
    // With the room open the own page is refused with a toast. The same call works further down,
    // once the room is closed.
    Menu().Open(MenuScreen::Profile, account.Tag);
    EXPECT_FALSE(Page().IsOpen());
    EXPECT_EQ(ToastText(), u"زمانی که اتاق انتظار بازی پنهان شده، نمی توانید وارد این بخش شوید");
    Menu().SetRoomOpen(false);

    // Another player's page is filled first, so the own page has to replace old figures and the
    // clipboard check below can tell the two names apart.
    ShowOther();
    Page().Close();
    clock.Advance(1s);
    Menu().Open(MenuScreen::Profile, account.Tag);
    clock.Advance(1s);
    // The one request is the one ShowOther made for P2.
    EXPECT_THAT(Sent("GetOtherPlayerInfo"), testing::SizeIs(1));
    ASSERT_TRUE(Page().IsOpen());
    EXPECT_TRUE(Page().Figures()->IsSelf());

    Page().ActionCopyUname();
    EXPECT_EQ(platform.clipboard, u"Own") << "the name shown, not the last other player's";
    Page().ActionCopyUserTag();
    EXPECT_EQ(platform.clipboard, u"OWN1");
    Page().OpenReport();
    EXPECT_FALSE(Report().IsOpen()) << "no reporting oneself";
}

TEST_F(ProfilePage, RelationAnswersOfThisPageFreeTheButtonWhateverTheirWord)
{
    ShowOther();
    RelationButtons& relations = *Page().Relations();
    relations.BtnAddFriend()->Click();
    ASSERT_EQ(Sent("FriendlyRelations").size(), 1);
    EXPECT_EQ(Sent("FriendlyRelations")[0].Personal(1), u"FromUserPanel");
    EXPECT_TRUE(relations.IsFriendWaiting());
    // The result word is a valid one, but its origin is not this page, so the button has to go on
    // waiting.
    Answer("ResultFriendlyRelations", "FriendshipSent", "FromGamePanel");
    EXPECT_TRUE(relations.IsFriendWaiting()) << "another screen's answer";

    // Each row pairs an answer with its toast. An empty toast means that the word is unknown:
    // nothing is said, yet the button must be freed all the same.
    const struct
    {
        const char* target;
        const char* word;
        QString toast;
    } cases[] = {
        {"ResultFriendlyRelations", "FriendshipSent", u"درخواست دوستی شما ارسال شد"_s},
        {"ResultFriendlyRelations", "WaitingAccept", u"در انتظار پذیرش درخواست دوستی"_s},
        {"ResultFriendlyRelations", "MaxFriends", u"ظرفیت لیست دوستان شما تکمیل شده است"_s},
        {"ResultFriendlyRelations", "Error", u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s},
        {"ResultFriendlyRelations", "Unheard", QString()},
        {"ResultBlocksRelations", "BlockedSuccessfully", u"بازیکن <b>Two به لیست سیاه اضافه شد"_s},
        {"ResultBlocksRelations", "UnBlockedSuccessfully", u"بازیکن <b>Two از لیست سیاه خارج شد"_s},
        {"ResultBlocksRelations", "CantFindTargetUser", u"اطلاعات بازیکن مورد نظر پیدا نشد..."_s},
        {"ResultBlocksRelations", "Error", u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s},
        {"ResultBlocksRelations", "Unheard", QString()},
    };
    for (const auto& row : cases) {
        // The target decides which of the two buttons is pressed and later checked. In the first
        // row the friend button is still waiting from the click above.
        const bool isBlock = QByteArray(row.target) == "ResultBlocksRelations";
        (isBlock ? relations.BtnBlock() : relations.BtnAddFriend())->Click();
        // The former row's toast has to be gone by now, or the rows that expect no toast would
        // read the old text.
        clock.Advance(3s);
        Answer(row.target, row.word);
        EXPECT_EQ(ToastText(), row.toast) << row.word;
        EXPECT_FALSE(isBlock ? relations.IsBlockWaiting() : relations.IsFriendWaiting()) << row.word;
    }
}

class ReportForm : public ProfilePage
{
protected:
    void Choose(const QString& category)
    {
        Report().SelectCategory(category);
        clock.Advance(1s);
    }
    QStringList SentReport(int index = 0) const
    {
        const QList<Message> sent = Sent("NewReportPlayer");
        // A report that was not sent gives an empty list, so the comparison fails cleanly instead
        // of reading past the end.
        return index < sent.size() ? Json::Read<QStringList>(sent[index].Personal(0)) : QStringList();
    }
};

TEST_F(ReportForm, FromAProfileItSendsTheCategoryAndForOthersALongEnoughExplanation)
{
    ShowOther();
    Page().OpenReport();
    clock.Advance(1s);
    ASSERT_TRUE(Report().IsOpen());
    EXPECT_TRUE(Page().IsReporting());
    EXPECT_FALSE(Report().CanSend());
    // The role category belongs to reports made at the table, so it must be missing from the list
    // offered here.
    EXPECT_FALSE(std::ranges::any_of(ReportPopup::Categories(), [](const auto& category) {
        return category.key == ReportCategory::kRevealRole;
    })) << "no role to reveal away from the table";

    Choose(ReportCategory::kOthers);
    EXPECT_EQ(Report().ShownCase(), ReportPopup::BottomCase::Others);
    // Four characters are refused and the five used below are accepted, which fixes the shortest
    // explanation. The refusal also keeps the form open.
    Report().Details()->SetText(u"abcd"_s);
    Report().SendReport();
    EXPECT_EQ(ToastText(), u"توضیحات خود را به صورت کامل بنویسید");
    EXPECT_THAT(Sent("NewReportPlayer"), IsEmpty());
    EXPECT_TRUE(Report().IsOpen());

    // Going to another category and back must empty the text, so the four characters typed before
    // do not return.
    Choose(u"VoiceInsult"_s);
    Choose(ReportCategory::kOthers);
    EXPECT_EQ(Report().Details()->Text(), QString()) << "each choice of Others starts a new explanation";
    Report().Details()->SetText(u"abcde"_s);
    Report().SendReport();
    ASSERT_EQ(Sent("NewReportPlayer").size(), 1);
    // The list holds the reported tag, the category and the explanation, in this order.
    EXPECT_THAT(SentReport(), ElementsAre(u"P2", u"Others", u"abcde"));
    EXPECT_EQ(Sent("NewReportPlayer")[0].Personal(1), QString());
    EXPECT_EQ(Sent("NewReportPlayer")[0].Raw(2), u"1") << "from a profile, the public room";
    clock.Advance(1s);
    EXPECT_FALSE(Report().IsShown());
    EXPECT_FALSE(Page().IsReporting());

    // The three values are the player's tag, the room and the id of the message. They come back in
    // the message sent: the tag inside the list, the id and the room after it.
    Menu().OpenReport({u"P3"_s, 2, u"chat-7"_s});
    clock.Advance(1s);
    EXPECT_EQ(Report().Category(), QString()) << "every opening starts empty";
    Choose(u"OffensiveName"_s);
    Report().SendReport();
    // A category other than Others sends an empty explanation, still as the third entry of the
    // list.
    EXPECT_THAT(SentReport(1), ElementsAre(u"P3", u"OffensiveName", u""));
    EXPECT_EQ(Sent("NewReportPlayer")[1].Personal(0), uR"(["P3","OffensiveName",""])") << "a list of texts, no null";
    EXPECT_EQ(Sent("NewReportPlayer")[1].Personal(1), u"chat-7");
    EXPECT_EQ(Sent("NewReportPlayer")[1].Raw(2), u"2");
}

TEST_F(ReportForm, StaffAtWorkActOnAChatMessageWithTheBanForm)
{
    // Each of the first three rows fails one condition: the rank is too low, the admin mode is
    // off, or the room is 0 with no message id. Only the last one brings up the ban form.
    const struct
    {
        QString rank;
        bool atWork;
        int room;
        bool banForm;
    } openings[] = {{u"Gamer"_s, true, 1, false},
                    {u"Referee"_s, false, 1, false},
                    {u"Referee"_s, true, 0, false},
                    {u"Referee"_s, true, 2, true}};
    for (const auto& each : openings) {
        account.Rank = Words::Of<Words::AccountRank>(each.rank);
        // The changed rank reaches the client as an account update; setting it in the fixture
        // alone would not be enough.
        Receive("UpdateUserData", {Personal(account)});
        player.SetAdminMode(each.atWork);
        Menu().OpenReport({u"P3"_s, each.room, each.room ? u"chat-7"_s : QString()});
        clock.Advance(1s);
        EXPECT_EQ(Report().IsBanForm(), each.banForm) << each.rank.toStdString() << each.room;
        Report().Close();
        clock.Advance(1s);
    }

    // Persian digits and their decimal sign are sent in Latin form, so ۰٫۲۵ becomes 0.25. No time
    // at all is sent as 0, and so is the 30 typed for a deletion, which takes no time.
    const struct
    {
        QString option;
        QString typed;
        QString minutes;
    } bans[] = {{u"ChatBan"_s, u"۰٫۲۵"_s, u"0.25"_s},
                {u"ChatBan"_s, {}, u"0"_s},
                {u"ChatBan"_s, u"15"_s, u"15"_s},
                {ReportPopup::kDeleteMessage, u"30"_s, u"0"_s}};
    for (const auto& each : bans) {
        ClearSent();
        // The form is opened anew for each row, so CanSend being false also shows that the former
        // choice was forgotten.
        Menu().OpenReport({u"P3"_s, 2, u"chat-7"_s});
        clock.Advance(1s);
        ASSERT_TRUE(Report().IsBanForm());
        EXPECT_FALSE(Report().CanSend()) << "nothing is sent before a choice";
        Report().SelectBanOption(each.option);
        Report().BanTime()->SetText(each.typed);
        EXPECT_EQ(Report().IsBanTimeEnabled(), each.option != ReportPopup::kDeleteMessage);
        Report().SendBrd();
        // The ban form's list has two entries, the option and the minutes. It has no tag, as the
        // message id sent beside it says what is meant.
        EXPECT_THAT(SentReport(), ElementsAre(each.option, each.minutes)) << each.typed.toStdString();
        ASSERT_EQ(Sent("NewReportPlayer").size(), 1);
        EXPECT_EQ(Sent("NewReportPlayer")[0].Personal(1), u"chat-7");
        EXPECT_EQ(Sent("NewReportPlayer")[0].Raw(2), u"2");
        clock.Advance(1s);
        EXPECT_FALSE(Report().IsShown());
    }

    ClearSent();
    // Here the room is valid but the message id is empty. A choice is made, so the missing id is
    // what stops the sending.
    Menu().OpenReport({u"P3"_s, 1, QString()});
    clock.Advance(1s);
    Report().SelectBanOption(u"ChatBan"_s);
    Report().SendBrd();
    EXPECT_EQ(ToastText(), u"مشکلی به وجود اومده... دوباره امتحان کنید") << "a message is named by its id";
    EXPECT_THAT(Sent("NewReportPlayer"), IsEmpty());
}

TEST_F(ReportForm, EveryResultWordHasItsToastAndOthersNone)
{
    const struct
    {
        const char* word;
        QString toast;
    } cases[] = {
        {"Successful", u"گزارش شما ثبت شد و نتیجه آن به اطلاع شما خواهد رسید"_s},
        {"DuplicateReport", u"گزارش شما قبلا ثبت شده"_s},
        {"CantFindMessage", u"خطا! گزارش شما ثبت نشد، ممکن است علت آن قدیمی بودن پیام گزارش شده باشد"_s},
        {"Error", u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s},
        {"x01BCT_EUUCG", QString()},
    };
    for (const auto& row : cases) {
        // The wait lets the last toast end, so that the final row, whose word is unknown, can
        // expect an empty text.
        clock.Advance(5s);
        Receive("ResultReportPlayer", {Personal(row.word)});
        EXPECT_EQ(ToastText(), row.toast) << row.word;
    }
}

} // namespace
