/*
 * Takes the login and registration forms through their steps and checks what they refuse, what
 * they send and where each answer leaves them. Both fixtures launch with a verdict that offers the
 * buttons, open their form and get past the rules, so a test starts at the phone or the gender
 * step. Requests for a code are spaced by a time kept in the store, which the tests set directly
 * to place the last request in the past.
 */
#include "core/Dates.h"
#include "menu/startup/StartupFixture.h"
#include "session/SavedLogin.h"
#include "wire/CPrefs.h"

using Footer = LobbyBridgePanel::Footer;
using testing::IsEmpty;

namespace {

const QString kPhone = u"09121234567"_s;

class LoginFormTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        Launch(Reply(u"LogOrReg"_s));
        Bridge().OpenLogin();
        Form().SubmitRoles();
        // A step changes only after a pause, so the clock has to move before the next field is
        // filled in.
        clock.Advance(1s);
    }
    LoginForm& Form() const { return Bridge().Login(); }

    void SubmitPhone(const QString& phone)
    {
        Form().SetPhone(phone);
        Form().SubmitPhone();
    }
    void SubmitCode(const QString& code)
    {
        Form().SetCode(code);
        Form().SubmitCode();
    }
    // The second field of the reply is a phone number that differs from the typed one on purpose,
    // to show which of the two the code login sends.
    void Answer(const QString& result) { Receive("ResultSendOtpLogin", {Personal(Reply(result, u"+98912"_s))}); }
    void ReachCodeStep()
    {
        SubmitPhone(kPhone);
        Answer(u"OtpSend"_s);
        clock.Advance(1s);
        // Drops the request that led here, so that tests count only what the code step sends.
        ClearSent();
    }
    void StoreRequestTime(int secondsAgo)
    {
        // Writes the same key and date format that the form reads its last request from.
        services.store.Set(u"latestOtpSend"_s, Dates::Format(clock.Now().addSecs(-secondsAgo)));
    }
};

TEST_F(LoginFormTest, AWrongNumberIsRefusedWithItsReason)
{
    // The three fail on a letter, on a length of ten digits and on a prefix other than 09, in that
    // order.
    const std::pair<QString, QString> cases[] = {
        {u"0912123456x"_s, u"شماره موبایل وارد شده صحیح نیست"_s},
        {u"0912123456"_s, u"شماره موبایل خود را به صورت کامل وارد کنید"_s},
        {u"08121234567"_s, u"شماره موبایل وارد شده صحیح نیست"_s},
    };
    for (const auto& [phone, reason] : cases) {
        SubmitPhone(phone);
        EXPECT_EQ(ToastText(), reason);
    }
    EXPECT_THAT(SentMethods(), IsEmpty());
}

TEST_F(LoginFormTest, ACodeLoginWithPersianDigitsIsSavedForTheNextStart)
{
    SubmitPhone(u"۰۹۱۲۱۲۳۴۵۶۷"_s);
    // A second submission while the first awaits its answer must not send another request.
    Form().SubmitPhone();
    ASSERT_EQ(Sent("SendOtpLogin").size(), 1);
    EXPECT_EQ(LastRequest("SendOtpLogin").LoginData.Phone, kPhone);
    EXPECT_TRUE(services.waiting.IsBusy());

    Answer(u"OtpSend"_s);
    clock.Advance(1s);
    EXPECT_FALSE(services.waiting.IsBusy());
    // Five digits are too few, and six characters with a letter among them are no code either;
    // neither reaches the hub.
    SubmitCode(u"12345"_s);
    SubmitCode(u"12345x"_s);
    EXPECT_THAT(Sent("CheckPlayers"), IsEmpty());
    SubmitCode(u"۱۲۳۴۵۶"_s);
    EXPECT_EQ(LastRequest().LoginData.OtpCode, u"123456"_s);
    EXPECT_EQ(LastRequest().LoginData.Phone, u"+98912"_s) << "the number as the server echoed it";

    // The login that is saved comes from the account the hub returns, so the password is known
    // although the player never typed one.
    account.Phone = kPhone;
    account.Password = u"secret"_s;
    ReceiveLogin(u"LoginWithOtp"_s);
    clock.Advance(2s);
    EXPECT_FALSE(Form().IsShown());
    EXPECT_EQ(SavedLogin::Read(services.store).Password, u"secret"_s);
    EXPECT_EQ(Sent("GetAssetBundlesData").size(), 1);
}

TEST_F(LoginFormTest, ARecentRequestHoldsBackTheNextEvenAfterARestart)
{
    // A request 20 seconds old leaves 40 of 60 seconds to wait. The form learns this from the
    // store, which is why the wait outlasts a restart.
    StoreRequestTime(20);
    SubmitPhone(kPhone);
    EXPECT_EQ(ToastText(), u"تا 40 ثانیه بعد، امکان ارسال درخواست جدید وجود ندارد"_s);
    EXPECT_THAT(SentMethods(), IsEmpty());

    clock.Advance(39s);
    Form().SubmitPhone();
    EXPECT_EQ(Sent("SendOtpLogin").size(), 1);
}

TEST_F(LoginFormTest, ANewCodeCanBeAskedForAfterTwoMinutes)
{
    ReachCodeStep();
    // The resend wait is 120 seconds, and ReachCodeStep has already let one of them pass.
    EXPECT_EQ(Form().ResendCaption().Text(), u"ارسال مجدد کد  (119)"_s);
    Form().ReSendOtp();
    clock.Advance(119s);
    EXPECT_EQ(Form().ResendCaption().Text(), u"ارسال مجدد کد"_s);

    // A request 90 seconds old leaves 30 of the 120, which now show on the submit button.
    StoreRequestTime(90);
    Form().ReSendOtp();
    EXPECT_EQ(Form().SubmitCaption().Text(), u"تایید شماره همراه  (30)"_s);
    EXPECT_THAT(SentMethods(), IsEmpty());

    clock.Advance(30s);
    Form().ReSendOtp();
    // The first call is still unanswered, so this one must be ignored.
    Form().ReSendOtp();
    EXPECT_EQ(Sent("SendOtpLogin").size(), 1);
}

TEST_F(LoginFormTest, EveryAnswerGivesTheFormBackOrClosesIt)
{
    // The clock stands still between rounds, so each new submission also shows that the answer
    // before it left no waiting time behind.
    for (const QString& result : {u"NeedRegister"_s, u"InvalidPhone"_s, u"Unheard of"_s}) {
        SubmitPhone(kPhone);
        EXPECT_FALSE(Form().TakesInput());
        Answer(result);
        EXPECT_TRUE(Form().TakesInput() && Form().CanRequestCode() && !services.waiting.IsBusy());
    }

    // 100 seconds are past the wait of the phone step, so the request goes out; the ban must then
    // erase the stored time.
    StoreRequestTime(100);
    SubmitPhone(kPhone);
    Answer(u"OtpBan"_s);
    clock.Advance(1s);
    EXPECT_FALSE(Form().IsShown());
    EXPECT_TRUE(services.store.Get(u"latestOtpSend"_s).isNull());
    EXPECT_EQ(Form().CurrentStep(), LoginForm::RulesStep);
    EXPECT_TRUE(Form().Phone().isEmpty());
}

TEST_F(LoginFormTest, ARefusedCodeCanBeTypedAgain)
{
    ReachCodeStep();
    // InvalidPhoneNumber has to come last, because it leads back to the phone step, while the
    // other three leave the code step open for another try.
    for (const QString& result : {u"InvalidOtpCode"_s, u"ExpiredCode"_s, u"Unheard of"_s, u"InvalidPhoneNumber"_s}) {
        SubmitCode(u"123456"_s);
        Receive("ResultGetUser", {Personal(Reply(result))});
        EXPECT_TRUE(Form().Code().isEmpty());
    }
    clock.Advance(1s);

    EXPECT_EQ(Sent("CheckPlayers").size(), 4);
    EXPECT_EQ(Form().CurrentStep(), LoginForm::PhoneStep);
}

class RegisterFormTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        Launch(Reply(u"LogOrReg"_s));
        Bridge().OpenRegistration();
        Form().SubmitRoles();
        clock.Advance(1s);
    }
    RegisterForm& Form() const { return Bridge().Registration(); }

    void ChooseGender()
    {
        Form().OnGenderValueChange(u"Female"_s);
        Form().SubmitGender();
        // Gives the form time to move from the gender to the age step, where SubmitYear works.
        clock.Advance(1s);
    }
    void SubmitYear(const QString& year)
    {
        Form().SetBirthYear(year);
        Form().SubmitAge();
    }
};

TEST_F(RegisterFormTest, NeedsAGenderAndAnAllowedYear)
{
    Form().SubmitGender();
    EXPECT_EQ(ToastText(), u"لطفا جنسیت خود را انتخاب کنید"_s);
    ChooseGender();

    // The clock stands on the first day of 1405.
    const std::pair<QString, QString> cases[] = {
        {u"13x7"_s, u"سال تولد خود را به صورت کامل و 4 رقمی وارد کنید"_s},
        {u"1319"_s, u"رده سنی شما مجاز به استفاده از این بازی نیست"_s},
        {u"1396"_s, u"رده سنی شما مجاز به استفاده از این بازی نیست"_s},
    };
    for (const auto& [year, reason] : cases) {
        SubmitYear(year);
        EXPECT_EQ(ToastText(), reason);
        clock.Advance(5s);
    }
    SubmitYear(u"1395"_s);
    EXPECT_EQ(PopupTitle(), u"بازبینی اطلاعات"_s);
}

TEST_F(RegisterFormTest, RegistersAfterTheReviewAndOffersTheButtonsAgainOnFailure)
{
    ChooseGender();
    SubmitYear(u"۱۳۷۵"_s);
    EXPECT_TRUE(PopupText().contains(u"خانم و سال تولد شما 1375"));
    // Cancelling the review sends nothing and keeps the year, so SubmitAge can be called again
    // without typing it anew.
    CancelPopup();
    EXPECT_THAT(SentMethods(), IsEmpty());

    Form().SubmitAge();
    clock.Advance(1s);
    ConfirmPopup();
    EXPECT_EQ(LastRequest().RequestType, u"Register"_s);
    EXPECT_EQ(LastRequest().RegisterData, (Classes::RegisterDataClass{u"Female"_s, u"1375"_s}));
    EXPECT_FALSE(Form().IsShown());
    EXPECT_EQ(Bridge().CurrentFooter(), Footer::Bar);

    // The form closed when the request went out, so a refusal leads back to the buttons and not to
    // the form.
    Receive("ResultGetUser", {Personal(Reply(u"ExistAccount"_s))});
    clock.Advance(500ms);
    EXPECT_EQ(Bridge().CurrentFooter(), Footer::Buttons);
}

} // namespace
