/*
 * Drives the invitation-code flow through the menu: the panel that takes a friend's code, and the
 * popup with the player's own code, reward tiles and share text. The fixture sets the limits
 * before Enter(), and the tests play the server themselves, checking requests with Sent and
 * replying with Receive. Screens open and close on the test clock, so the tests advance it to let
 * a change finish.
 */
#include "core/Preferences.h"
#include "core/Settings.h"
#include "menu/referral/ReferralPanel.h"
#include "menu/referral/ReferralSettings.h"
#include "support/MenuFixture.h"
#include "wire/Message.h"

namespace {

class ReferralTest : public MenuFixture
{
protected:
    // Level 3 lies under the registration limit of 5, so by default a code may be entered. Enter()
    // is left to the tests, which can first change the level, the preferences or the reward lists.
    ReferralTest()
    {
        gameSettings.SvReferralData = {.MaxRegisterLevel = 5, .PrizeLevel = 7};
        account.Level.Level = 3;
    }
    ReferralPanel& Panel() const { return *Menu().findChild<ReferralPanel*>(); }
    ReferralSettings& Own() const { return *Menu().findChild<ReferralSettings*>(); }
    // The reply carries the player's own referral record ahead of the result word. InvitedBy stays
    // NotSelect, meaning no inviter, unless a test passes a tag as an accepted code would.
    void Answer(const QString& result, const QString& invitedBy = u"NotSelect"_s)
    {
        const Classes::ReferralData record{
            .UserTag = account.Tag, .InvitationCode = u"OWN123"_s, .InvitedBy = invitedBy};
        Receive("ResultReferralCode", {Personal(record), Personal(Reply(result))});
        clock.Advance(1s);
    }
    void Submit(const QString& code)
    {
        Panel().SetCode(code);
        Panel().ConfirmAction();
    }
};

TEST_F(ReferralTest, StartUpOffersItOnceAndEveryCloseIsRemembered)
{
    Enter();
    clock.Advance(5s);
    ASSERT_TRUE(Panel().IsOpen());
    const QString details = Panel().Details().Text();
    EXPECT_TRUE(details.contains(u"حساب کاربری برو"_s) && details.contains(u"سطح 7 برسی"_s)) << details.toStdString();
    Panel().OnBackPress();
    clock.Advance(1s);
    // Closing without a code counts too. Tests that store 1 before Enter() keep the panel from
    // opening by itself.
    EXPECT_EQ(services.preferences.GetInt(u"Referral"_s), 1);
}

TEST_F(ReferralTest, ACodeIsCheckedHereThenByTheServer)
{
    services.preferences.SetInt(u"Referral"_s, 1);
    Enter();
    Menu().Open(MenuScreen::Referral);
    clock.Advance(1s);
    // Five characters are too few and the panel refuses them on its own; the six of FRIEND reach
    // the server below.
    Submit(u"ABCDE"_s);
    EXPECT_EQ(ToastText(), u"کد دعوت را کامل وارد کنید"_s);
    EXPECT_TRUE(Sent("ReferralCode").isEmpty());

    // SomethingNew shows that an unknown word is displayed as it came. The row that closes the
    // panel has to stay last, because each round submits into the panel the previous one left
    // open.
    const struct
    {
        QString word, toast;
        bool closes;
    } cases[] = {
        {u"SelfReferralCode"_s, u"کد دعوت خودت رو نمیتونی ثبت کنی!"_s, false},
        {u"Cross"_s, u"نمی تونی کد دعوت کسی که خودتو دعوت کرده وارد کنی"_s, false},
        {u"InvalidReferralCode"_s, u"کد دعوت وارد شده اشتباهه..."_s, false},
        {u"Error"_s, u"مشکلی به وجود اومده... چند دقیقه بعد دوباره امتحان کن"_s, false},
        {u"SomethingNew"_s, u"SomethingNew"_s, false},
        {u"MaxRegisterLevel"_s, u"سطحت بالا رفته و دیگه نمی تونی کد دعوت ثبت کنی"_s, true},
    };
    for (const auto& row : cases) {
        ClearSent();
        Submit(u"FRIEND"_s);
        ASSERT_EQ(Sent("ReferralCode").size(), 1) << row.word.toStdString();
        EXPECT_EQ(Sent("ReferralCode")[0].Personal(0), u"FRIEND"_s);
        EXPECT_TRUE(Panel().IsPending());
        Answer(row.word);
        EXPECT_TRUE(ToastText().contains(row.toast)) << row.word.toStdString();
        EXPECT_FALSE(Panel().IsPending()) << row.word.toStdString();
        EXPECT_EQ(Panel().IsOpen(), !row.closes) << row.word.toStdString();
        clock.Advance(3s);
    }
}

TEST_F(ReferralTest, AboveTheLimitNothingIsSentAndAtItTheOwnPopupNoLongerOffersTheCode)
{
    services.preferences.SetInt(u"Referral"_s, 1);
    // Level 6 is refused without asking the server. The popup below withdraws its offer already at
    // 5 and makes it at 4.
    account.Level.Level = 6;
    Enter();
    Menu().Open(MenuScreen::Referral);
    clock.Advance(1s);
    Submit(u"FRIEND"_s);
    EXPECT_EQ(ToastText(), u"مهلت ثبت کد دعوت به اتمام رسیده"_s);
    EXPECT_TRUE(Sent("ReferralCode").isEmpty());
    EXPECT_FALSE(Panel().IsOpen());

    account.Level.Level = 5;
    Receive("UpdateUserData", {Personal(account)});
    player.SetUserReferralData({.InvitationCode = u"OWN123"_s, .InvitedBy = u"NotSelect"_s});
    EXPECT_FALSE(Own().CanEnterCode());
    account.Level.Level = 4;
    Receive("UpdateUserData", {Personal(account)});
    EXPECT_TRUE(Own().CanEnterCode());
}

TEST_F(ReferralTest, AnAcceptedCodeHidesTheWayToEnterOneAndTheShareDropsAMissingPortal)
{
    services.preferences.SetInt(u"Referral"_s, 1);
    Enter();
    player.SetUserReferralData(
        {.InvitationCode = u"OWN123"_s,
         .InvitedBy = u"NotSelect"_s,
         .InvitedUsers = {{.ReferredTag = u"#a"_s, .Rewarded = true}, {.ReferredTag = u"#b"_s}}});
    Menu().Open(MenuScreen::ReferralSettings);
    clock.Advance(1s);
    ReferralSettings& own = Own();
    EXPECT_TRUE(own.TotalReferral().Text().endsWith(u"2"_s));
    EXPECT_TRUE(own.ReceivedCount().Text().endsWith(u"1"_s));
    EXPECT_TRUE(own.ReferralCode().Text().contains(u"OWN123"_s));
    EXPECT_EQ(own.ShareText().count(u'\n'), 3);
    EXPECT_TRUE(own.ShareText().contains(u"بزن OWN123 تا"_s));
    own.ShareReferral();
    EXPECT_EQ(ToastText(), platform.Lacks(Platform::Service::Sharing)) << "a desktop copies what it cannot share";

    ASSERT_TRUE(own.CanEnterCode());
    own.EnterCode();
    clock.Advance(1s);
    // The offer is off for two reasons in turn: here because the entry panel has been opened, and
    // after the answer because the record names #friend as the inviter.
    EXPECT_FALSE(own.CanEnterCode()) << "offered twice";
    Submit(u"FRIEND"_s);
    Answer(u"Successful"_s, u"#friend"_s);
    EXPECT_EQ(ToastText(), u"کد دعوت ثبت شد"_s);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FALSE(own.CanEnterCode());

    own.CopyReferral();
    EXPECT_EQ(platform.clipboard, u"OWN123"_s);
}

TEST_F(ReferralTest, TheRewardTilesComeOneByOneTheTwoListsSideBySideEachTimeItOpens)
{
    services.preferences.SetInt(u"Referral"_s, 1);
    gameSettings.SvReferralData.InviterRewards = QList<Classes::OverallRewards>(3);
    gameSettings.SvReferralData.InvitedRewards = QList<Classes::OverallRewards>(1);
    Enter();
    for (int opening = 0; opening < 2; ++opening) {
        Menu().Open(MenuScreen::ReferralSettings);
        ReferralSettings& own = Own();
        EXPECT_EQ(own.TilesShown(), 0);
        // Both lists advance on the same tick, so three tiles and one tile take three gaps, not
        // four. The fourth pass proves that the count stops at 3, the second opening that it
        // starts again from 0.
        for (int shown = 1; shown <= 4; ++shown) {
            clock.Advance(ReferralSettings::kTileGap);
            EXPECT_EQ(own.TilesShown(), std::min(shown, 3)) << "the longer list sets the end";
        }
        own.Close();
        clock.Advance(1s);
    }
}

TEST_F(ReferralTest, TheShareEndsWithThePortalWhenThereIsOne)
{
    settings.portalPage = QUrl(u"https://vusk.example/get"_s);
    Enter();
    player.SetUserReferralData({.InvitationCode = u"OWN123"_s});
    EXPECT_TRUE(Own().ShareText().endsWith(u"\nhttps://vusk.example/get"_s));
}

} // namespace
