/*
 * Drives the account popup and the phone registration popup through the menu fixture, on a clock
 * that the tests advance by hand. A test fills in the account, calls Enter, opens a popup, then
 * plays the server's part with Receive and reads captions, toasts and sent messages. Registration
 * opens from the account popup, and a verified code must show there as a linked phone. The stored
 * key `latestOtpSend` carries the two-minute lock from one opening to the next, so tests write it
 * to place the last request in the past.
 */
#include "core/Dates.h"
#include "core/Settings.h"
#include "menu/settings/AccountSettings.h"
#include "menu/settings/PhoneRegistration.h"
#include "support/MenuFixture.h"
#include "ui/feedback/ErrorPopup.h"
#include "wire/CPrefs.h"
#include "wire/Message.h"

namespace {

class AccountSettingsTest : public MenuFixture
{
protected:
    // The second on the clock lets the opening finish. findChild gives null when there is no such
    // child, so the popup must exist before it is dereferenced.
    AccountSettings& OpenAccount()
    {
        Menu().Open(MenuScreen::AccountSettings);
        clock.Advance(1s);
        return *Menu().findChild<AccountSettings*>();
    }
};

// The mask keeps the last two digits and the first four: 09121234567 reads as 67, stars, 0912. The
// tag is put in capitals, and its angle brackets must come through as characters, not as markup.
TEST_F(AccountSettingsTest, ALinkedPhoneIsMaskedAndTheTagStaysText)
{
    account.Phone = u"09121234567"_s;
    account.Tag = u"#ab<b>x"_s;
    account.Did = u"another device"_s;
    Enter();
    const AccountSettings& popup = OpenAccount();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_TRUE(popup.HasPhone());
    EXPECT_TRUE(popup.PhoneConnectStatus().Text().contains(u"67 ** *** 0912"_s));
    EXPECT_TRUE(popup.UserTagId().Text().contains(u"#AB<B>X"_s));
    EXPECT_TRUE(popup.SecurityLevel().Text().contains(u"قوی"_s));
    EXPECT_TRUE(popup.UserDevice().Text().contains(u"دستگاهی دیگر"_s));
    // Changed while the popup is open: the caption must follow the new mode without a reopening.
    services.player.SetLoginMode(PlayerInfo::LoginMode::PhoneNumber);
    EXPECT_TRUE(popup.SignType().Text().contains(u"ورود با حساب ووسکهولد"_s)) << "the game's name as it is written";
}

// The device is the current one throughout, so the step from weak to strong comes from the phone
// alone.
TEST_F(AccountSettingsTest, WithoutAPhoneTheAccountIsWeakUntilOneIsLinked)
{
    account.Phone.clear();
    account.Did = settings.deviceId;
    Enter();
    AccountSettings& popup = OpenAccount();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_FALSE(popup.HasPhone());
    EXPECT_TRUE(popup.SecurityLevel().Text().contains(u"ضعیف"_s));
    EXPECT_TRUE(popup.UserDevice().Text().contains(u"دستگاه فعلی"_s));
    popup.ShowLinkedPhone(u"09351112233"_s);
    EXPECT_TRUE(popup.HasPhone());
    EXPECT_TRUE(popup.SecurityLevel().Text().contains(u"قوی"_s));
}

} // namespace

namespace {

// Holds the steps that each registration test repeats: opening over the account popup, submitting
// a number, and answering as the server does.
class PhoneRegistrationTest : public MenuFixture
{
protected:
    /// Over the account popup; not yet fully in.
    PhoneRegistration& OpenPhone(std::optional<std::chrono::seconds> codeAskedAgo = {})
    {
        Menu().Open(MenuScreen::AccountSettings);
        clock.Advance(1s);
        // The time has to be stored before the panel opens, because the lock is expected to show
        // at once: asked 100 seconds ago leaves 20 of the 120.
        if (codeAskedAgo)
            CodeAskedAgo(*codeAskedAgo);
        Menu().findChild<AccountSettings*>()->OpenMobileRegisterPanel();
        return *Menu().findChild<PhoneRegistration*>();
    }
    void CodeAskedAgo(std::chrono::seconds age)
    {
        services.store.Set(u"latestOtpSend"_s, Dates::Format(clock.Now().addSecs(-age.count())));
    }
    /// Types the number and confirms the dialog.
    void SubmitPhone(PhoneRegistration& popup, const QString& phone)
    {
        // Only for a number that passes the local check. A refused number raises no dialog to
        // confirm, so the tests of bad numbers call the popup's two methods themselves.
        popup.SetPhone(phone);
        popup.ActionSubmitPhone();
        clock.Advance(1s);
        services.errorPopup.Confirm();
        clock.Advance(1s);
    }
    void Answer(const char* target, const QString& result, const QString& phone = u"09121234567"_s)
    {
        Receive(target, {Personal(Reply(result, phone))});
    }

    static constexpr auto kSent = "ResultSendOtpRegisterPhone";
    static constexpr auto kVerified = "ResultVerifyOtpRegisterPhone";
};

// The end of the lock is exact: at 100 + 20 = 120 seconds the button is free again.
TEST_F(PhoneRegistrationTest, ACodeAskedForOnEitherScreenLocksTheNumberForTwoMinutes)
{
    account.Phone.clear();
    Enter();
    PhoneRegistration& popup = OpenPhone(100s);
    EXPECT_FALSE(popup.CanConfirm());
    EXPECT_EQ(popup.ConfirmCaption().Text(), u"ثبت شماره پس از  (20)"_s);
    clock.Advance(20s);
    EXPECT_TRUE(popup.CanConfirm());
    EXPECT_EQ(popup.ConfirmCaption().Text(), u"ثبت شماره همراه"_s);
    popup.OnBackPress();
    clock.Advance(1s);

    // The returned reference is dropped because the same popup opens again, and `popup` still
    // refers to it.
    OpenPhone(130s);
    EXPECT_TRUE(popup.CanConfirm());
}

TEST_F(PhoneRegistrationTest, ABadNumberOrCodeIsRefusedWithoutARequest)
{
    account.Phone.clear();
    Enter();
    PhoneRegistration& popup = OpenPhone();
    // In turn: a digit short, not starting with 09, a letter among the digits, and nothing at all.
    for (const QString& phone : {u"0912123456"_s, u"08121234567"_s, u"0912a234567"_s, u""_s}) {
        popup.SetPhone(phone);
        popup.ActionSubmitPhone();
        clock.Advance(1s);
        EXPECT_EQ(ToastText(), u"شماره موبایل وارد شده صحیح نیست"_s) << phone.toStdString();
        EXPECT_TRUE(PopupTitle().isEmpty());
    }
    EXPECT_TRUE(Sent("SendOtpRegisterPhone").isEmpty());

    // Persian digits are the same number.
    SubmitPhone(popup, u"۰۹۱۲۱۲۳۴۵۶۷"_s);
    ASSERT_EQ(Sent("SendOtpRegisterPhone").size(), 1);
    EXPECT_EQ(Sent("SendOtpRegisterPhone")[0].Personal(0), u"09121234567"_s);
    EXPECT_TRUE(IsWaiting());
    Answer(kSent, u"OtpSend"_s);
    EXPECT_FALSE(IsWaiting());

    // Five digits, one fewer than a full code, are refused on the spot, so no verify request may
    // be sent.
    popup.SetCode(u"12345"_s);
    popup.ActionVerifyOtpCode();
    EXPECT_EQ(ToastText(), u"کد اعتبارسنجی وارد شده اشتباه است"_s);
    EXPECT_TRUE(Sent("VerifyOtpRegisterPhone").isEmpty());
    popup.OnBackPress();
    clock.Advance(1s);
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(PhoneRegistrationTest, AWrongCodeKeepsTheStepAndTheRightOneLinksThePhone)
{
    account.Phone.clear();
    Enter();
    PhoneRegistration& popup = OpenPhone();
    SubmitPhone(popup, u"09121234567"_s);
    Answer(kSent, u"OtpSend"_s);
    ASSERT_EQ(popup.Step(), PhoneRegistration::CodeStep);
    // A second passed between the confirmation and the answer, yet the count is full: it starts at
    // the answer.
    EXPECT_EQ(popup.ResendCaption().Text(), u"ارسال مجدد کد  (120)"_s);
    EXPECT_FALSE(popup.CanResend());

    popup.SetCode(u"111111"_s);
    // Until the answer comes, a second submit is barred and the back button does nothing. The
    // wrong-code answer lifts the bar and keeps the step, so the player can type again.
    popup.ActionVerifyOtpCode();
    EXPECT_FALSE(popup.CanSubmit());
    popup.OnBackPress();
    clock.Advance(1s);
    EXPECT_TRUE(popup.IsOpen()) << "closed while the answer was awaited";
    Answer(kVerified, u"InvalidOtpCode"_s);
    EXPECT_EQ(popup.Step(), PhoneRegistration::CodeStep);
    EXPECT_TRUE(popup.CanSubmit());

    // Typed in Persian digits, it is the same code.
    popup.SetCode(u"۲۲۲۲۲۲"_s);
    popup.ActionVerifyOtpCode();
    const QList<Message> verified = Sent("VerifyOtpRegisterPhone");
    // Nothing cleared the sent list, so it holds both tries, and index 1 is the second one.
    ASSERT_EQ(verified.size(), 2);
    EXPECT_EQ(verified[1].Personal(0), u"09121234567"_s);
    EXPECT_EQ(verified[1].Personal(1), u"222222"_s);
    Answer(kVerified, u"RegisterOk"_s);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(ToastText(), u"شماره موبایل شما ثبت شد"_s);
    // From here `account` means the popup and hides the fixture's record of the same name.
    const AccountSettings& account = *Menu().findChild<AccountSettings*>();
    EXPECT_TRUE(account.HasPhone());
    EXPECT_TRUE(account.PhoneConnectStatus().Text().contains(u"67 ** *** 0912"_s));
}

TEST_F(PhoneRegistrationTest, ResultWordsOfTheSendStep)
{
    account.Phone.clear();
    Enter();
    // The first two words concern the number itself, which the player can change, so the popup
    // stays. The others close it.
    const struct
    {
        QString word, toast;
        bool staysOpen;
    } cases[] = {
        {u"DuplicatePhone"_s, u"این شماره موبایل قبلا ثبت شده است"_s, true},
        {u"WrongPhone"_s, u"شماره موبایل وارد شده صحیح نیست"_s, true},
        {u"OtpBan"_s, u"امکان ارسال پیامک برای شما وجود ندارد"_s, false},
        {u"PhoneAlreadyRegistered"_s, u"شماره شما قبلا ثبت شده"_s, false},
        {u"OtpLimitToday"_s, u"محدودیت ارسال پیام روزانه فعال شده است"_s, false},
        {u"Error"_s, u"مشکلی به وجود اومده! دوباره امتحان کن"_s, false},
    };
    for (const auto& row : cases) {
        PhoneRegistration& popup = OpenPhone();
        SubmitPhone(popup, u"09121234567"_s);
        Answer(kSent, row.word);
        EXPECT_EQ(ToastText(), row.toast) << row.word.toStdString();
        EXPECT_EQ(popup.IsOpen(), row.staysOpen) << row.word.toStdString();
        // A refusal holds no new code back.
        EXPECT_TRUE(services.store.Get(u"latestOtpSend"_s).isEmpty()) << row.word.toStdString();
        // The rows share one menu, so a popup that stayed open is backed out of before the next
        // row opens it again.
        if (popup.IsOpen()) {
            EXPECT_TRUE(popup.CanConfirm());
            popup.OnBackPress();
        }
        clock.Advance(5s);
    }

    // A word that this client does not know re-arms the button rather than leave it dead.
    PhoneRegistration& popup = OpenPhone();
    SubmitPhone(popup, u"09121234567"_s);
    Answer(kSent, u"SomethingNew"_s);
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_FALSE(IsWaiting());
    EXPECT_TRUE(ToastText().contains(u"SomethingNew"_s));
}

TEST_F(PhoneRegistrationTest, AnEarlyResendOnlyCountsDownToTheEndOfTheLock)
{
    account.Phone.clear();
    Enter();
    PhoneRegistration& popup = OpenPhone();
    SubmitPhone(popup, u"09121234567"_s);
    Answer(kSent, u"OtpSend"_s);
    // Past the 120 seconds, so the popup's own count has run out and only the stored time can hold
    // the resend back.
    clock.Advance(125s);
    ASSERT_TRUE(popup.CanResend());
    // The device's clock was put back meanwhile.
    CodeAskedAgo(30s);
    // Drops the first request, so that the counts below start from nothing.
    ClearSent();
    popup.ReSendOtp();
    EXPECT_TRUE(Sent("SendOtpRegisterPhone").isEmpty());
    // A request 30 seconds old leaves 120 - 30 = 90 seconds, and the press starts that count
    // instead of sending.
    EXPECT_EQ(popup.ResendCaption().Text(), u"ارسال مجدد کد  (90)"_s);

    clock.Advance(90s);
    // Once the 90 seconds have run down, the press sends to the number typed at the start, even
    // with a stored time 59 seconds old.
    CodeAskedAgo(59s);
    popup.ReSendOtp();
    ASSERT_EQ(Sent("SendOtpRegisterPhone").size(), 1);
    EXPECT_EQ(Sent("SendOtpRegisterPhone")[0].Personal(0), u"09121234567"_s);
}

} // namespace
