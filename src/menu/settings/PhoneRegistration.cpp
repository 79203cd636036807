/*
 * Drives a popup in two steps: a phone number is checked, confirmed in a question and sent, then
 * the typed code goes back together with the number that the server answered for. Requests leave
 * through the connection, and their answers return through two router handlers, which move the
 * step, show toasts or close the popup. The time of the last request is kept by the code lock and
 * outlasts the popup, while closing empties the typed fields. One signal refreshes all the
 * properties that the view binds to.
 */
#include "menu/settings/PhoneRegistration.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "menu/settings/AccountSettings.h"
#include "session/Authorization.h"
#include "session/Router.h"
#include "ui/Services.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ResultTable.h"
#include "wire/Answers.h"
#include "wire/Message.h"
#include "wire/records/Reply.h"

using std::chrono::duration_cast;
using std::chrono::seconds;
using Toast = ToastController::Type;

namespace {

/// What the popup does after the toast of an answer.
enum class Then { Stay, PhoneStep, Close };

// Compares with '0' to '9' because QChar::isDigit would also accept Persian and Arabic digits.
bool IsAsciiDigits(const QString& text, qsizetype length)
{
    return text.size() == length && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The length and the digits are checked first, so ten digits such as 0912345678 fail without
// ValidPhone being asked.
bool IsMobileNumber(const QString& phone)
{
    return IsAsciiDigits(phone, 11) && Utility::ValidPhone(phone);
}

Markup Number(const QString& phone)
{
    return Markup::StringFont(Markup::Plain(phone), Markup::Fonts::PlayGold);
}

} // namespace

PhoneRegistration::PhoneRegistration(Services& services, AccountSettings& account, QObject* parent)
    : PopupManager(services.layers, ViewAt(u"menu/settings/PhoneRegistrationView.qml"), parent)
    , m_services(services)
    , m_account(account)
    , m_request(services, {u"ResultSendOtpRegisterPhone"_s, u"ResultVerifyOtpRegisterPhone"_s})
    , m_lock(services.clock, services.store)
{
    // The captions and the Can... checks are computed from the lock and the request, so a change
    // in either has to reach the view as this object's own signal.
    connect(&m_lock, &CodeLock::changed, this, &PhoneRegistration::changed);
    connect(&m_request, &PendingRequest::pendingChanged, this, &PhoneRegistration::changed);
    connect(&m_lock, &CodeLock::finished, this, [this] { m_lock.Stop(); });
    connect(this, &Layer::closed, this, &PhoneRegistration::Reset);
    services.router.On("ResultSendOtpRegisterPhone", *this,
                       [this](const Message& message) { ResultSendOtp(message.Personal<Classes::CallBackResult>(0)); });
    services.router.On("ResultVerifyOtpRegisterPhone", *this, [this](const Message& message) {
        ResultVerifyOtpRegisterPhone(message.Personal<Classes::CallBackResult>(0));
    });
}

// A request made less than 120 seconds ago, possibly at sign-in, resumes its countdown here. The
// cast drops the fraction: 45.5 seconds after the request 74.5 are left, and the count starts at
// 74. Otherwise the form starts afresh and a countdown left from an earlier opening is stopped.
void PhoneRegistration::OpenPanel()
{
    m_code.clear();
    const auto since = m_lock.SinceLast();
    if (since && *since < kSendLock) {
        m_lock.CountDown(duration_cast<seconds>(kSendLock - *since));
    } else {
        m_lock.Stop();
        m_phone.clear();
        m_step = PhoneStep;
    }
    emit changed();
    Open();
}

void PhoneRegistration::SetPhone(const QString& phone)
{
    // Converted on entry, since IsMobileNumber and the code check accept ASCII digits only.
    m_phone = Utility::ToLatinDigits(phone);
    emit changed();
}

void PhoneRegistration::SetCode(const QString& code)
{
    m_code = Utility::ToLatinDigits(code);
    emit changed();
}

// One lock serves both buttons. The step decides which of the two captions carries the seconds,
// and the other shows its plain text.
Markup PhoneRegistration::ConfirmCaption() const
{
    const int left = m_step == PhoneStep ? m_lock.SecondsLeft() : 0;
    return left > 0 ? SecondsLeftCaption(u"ثبت شماره پس از"_s, left, u"23"_s) : Markup::FromTags(u"ثبت شماره همراه"_s);
}

Markup PhoneRegistration::ResendCaption() const
{
    const int left = m_step == CodeStep ? m_lock.SecondsLeft() : 0;
    return left > 0 ? SecondsLeftCaption(u"ارسال مجدد کد"_s, left, u"23"_s) : Markup::FromTags(u"ارسال مجدد کد"_s);
}

bool PhoneRegistration::CanConfirm() const
{
    return m_step == PhoneStep && m_lock.SecondsLeft() == 0 && !m_request.IsPending();
}

bool PhoneRegistration::CanResend() const
{
    return m_step == CodeStep && m_lock.SecondsLeft() == 0 && !m_request.IsPending();
}

// The lock is left out on purpose of the check: a code can be entered while the resend button
// still counts down. The flag is set by the first OtpSend answer and cleared by Reset.
bool PhoneRegistration::CanSubmit() const
{
    return m_step == CodeStep && m_canSubmit && !m_request.IsPending();
}

Markup PhoneRegistration::CodeHint() const
{
    // Names m_sentTo because SendOtp has already emptied m_phone.
    return Markup::FromTags(u"کد شش‌رقمی ارسال‌شده به "_s) + Number(m_sentTo) +
           Markup::FromTags(u" را وارد کنید"_s);
}

void PhoneRegistration::Dismiss(bool silence)
{
    if (!m_request.IsPending())
        PopupManager::Dismiss(silence);
}

void PhoneRegistration::ActionSubmitPhone()
{
    if (!CanConfirm())
        return;
    if (!IsMobileNumber(m_phone)) {
        m_services.toasts.AddToast(Toast::LowLevelError, u"شماره موبایل وارد شده صحیح نیست"_s);
        return;
    }
    WhileShown().Start(ConfirmPhone(m_phone));
}

// Takes the number by value: the coroutine needs its own copy across the wait, during which
// m_phone may change.
Task<> PhoneRegistration::ConfirmPhone(QString phone)
{
    ErrorPopup::Request question{
        .title = u"بازبینی اطلاعات"_s,
        .details = Markup::FromTags(u"کد اعتبارسنجی ثبت نام حساب کاربری برای شماره <br>"_s) +
                   Markup::StringFont(Markup::Plain(phone), Markup::Fonts::PlayGold, u"#FFE326"_s) +
                   Markup::FromTags(u"<br> ارسال خواهد شد، آیا از صحیح بودن شماره وارد شده اطمینان دارید؟"_s),
        .btnTitle = u"تایید و ادامه"_s,
    };
    const bool confirmed = co_await m_services.errorPopup.Ask(question);
    // The lock or the request may have changed while the question was open, so the condition is
    // checked again.
    if (confirmed && CanConfirm())
        SendOtp(phone);
}

void PhoneRegistration::SendOtp(const QString& phone)
{
    m_request.Begin(u"لطفا منتظر بمانید"_s);
    // The parameter refers to the copy held by ConfirmPhone, so clearing the field does not empty
    // the number sent below.
    m_phone.clear();
    // Stored on sending, before any answer; a listed refusal takes it back in ResultSendOtp. The
    // visible countdown starts only with the OtpSend answer.
    m_lock.Remember();
    m_services.connection.Send("SendOtpRegisterPhone", {m_services.connection.Personal(phone)});
    emit changed();
}

// Answers both the first request and a resend. Success moves to the code step and starts the full
// 120 seconds; a listed refusal lifts the lock and then closes the popup or returns to the number.
void PhoneRegistration::ResultSendOtp(const Classes::CallBackResult& answer)
{
    if (Words::Of<Answers::PhoneCode>(answer.Result) == Answers::PhoneCode::OtpSend) {
        m_sentTo = answer.Data;
        m_canSubmit = true;
        m_step = CodeStep;
        m_lock.CountDown(kSendLock);
        m_services.toasts.AddToast(Toast::Successful, Markup::FromTags(u"کد اعتبارسنجی، برای شماره "_s) +
                                                          Number(answer.Data) + Markup::FromTags(u" ارسال شد"_s));
        emit changed();
        return;
    }
    // The plus turns the captureless lambda into a plain function pointer. Each row's last value
    // tells the code below what to do after the toast.
    static const ResultTable<Then> table{+[](Answers::PhoneCode word) -> ResultRow<Then> {
        using enum Answers::PhoneCode;
        switch (word) {
        case DuplicatePhone:
            return {Toast::LowLevelError, u"این شماره موبایل قبلا ثبت شده است"_s, 4, Then::PhoneStep};
        case WrongPhone:
            return {Toast::LowLevelError, u"شماره موبایل وارد شده صحیح نیست"_s, 4, Then::PhoneStep};
        case OtpBan:
            return {Toast::LowLevelError, u"امکان ارسال پیامک برای شما وجود ندارد"_s, 4, Then::Close};
        case PhoneAlreadyRegistered:
            return {Toast::Warning, u"شماره شما قبلا ثبت شده"_s, 4, Then::Close};
        case OtpLimitToday:
            return {Toast::LowLevelError, u"محدودیت ارسال پیام روزانه فعال شده است"_s, 4, Then::Close};
        case Error:
            return {Toast::LowLevelError, u"مشکلی به وجود اومده! دوباره امتحان کن"_s, 4, Then::Close};
        case OtpSend: // Answered above.
        case Unknown:
            break;
        }
        return {};
    }};
    // A word outside the table leaves the stored time, the countdown and the step as they are.
    if (!table.Lists(answer.Result)) {
        table.Show(m_services.toasts, answer.Result);
        return;
    }
    // A refused request holds nothing back.
    m_lock.Forget();
    // Forget deletes only the stored time; the running countdown has to be stopped as well, or the
    // button would stay held back.
    m_lock.Stop();
    const Then then = table.Show(m_services.toasts, answer.Result);
    if (then == Then::Close) {
        Close(true);
    } else {
        m_step = PhoneStep;
        emit changed();
    }
}

void PhoneRegistration::ActionVerifyOtpCode()
{
    if (!CanSubmit())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // A code that is not exactly six digits gets the same toast as the server's InvalidOtpCode,
    // without a request.
    if (!IsAsciiDigits(m_code, 6)) {
        m_services.toasts.AddToast(Toast::LowLevelError, u"کد اعتبارسنجی وارد شده اشتباه است"_s);
        return;
    }
    m_request.BeginQuietly();
    m_services.connection.Send("VerifyOtpRegisterPhone",
                               {m_services.connection.Personal(m_sentTo), m_services.connection.Personal(m_code)});
}

// Success passes the number on to the account popup before this one closes. Of the listed refusals
// only InvalidRequest closes it; after the others the player can correct the code or ask for a new
// one.
void PhoneRegistration::ResultVerifyOtpRegisterPhone(const Classes::CallBackResult& answer)
{
    if (Words::Of<Answers::PhoneVerify>(answer.Result) == Answers::PhoneVerify::RegisterOk) {
        m_account.ShowLinkedPhone(answer.Data);
        Close(true);
        m_services.toasts.AddToast(Toast::Successful, u"شماره موبایل شما ثبت شد"_s);
        return;
    }
    static const ResultTable<Then> table{+[](Answers::PhoneVerify word) -> ResultRow<Then> {
        using enum Answers::PhoneVerify;
        switch (word) {
        case NeedToUseLatestCode:
            return {Toast::LowLevelError, u"کد اعتبارسنجی منقضی شده، از آخرین کد دریافتی استفاده کنید"_s, 4,
                    Then::Stay};
        case ExpiredCode:
            return {Toast::LowLevelError, u"کد اعتبارسنجی وارد شده منقضی شده است"_s, 4, Then::Stay};
        case InvalidOtpCode:
            return {Toast::LowLevelError, u"کد اعتبارسنجی وارد شده اشتباه است"_s, 4, Then::Stay};
        case InvalidRequest:
            return {Toast::LowLevelError, u"کد اعتبارسنجی نامعتبر"_s, 4, Then::Close};
        case RegisterOk: // Answered above.
        case Unknown:
            break;
        }
        return {};
    }};
    // An answer without a number keeps the earlier one, which resending and verifying still need.
    if (!answer.Data.isEmpty())
        m_sentTo = answer.Data;
    if (table.Show(m_services.toasts, answer.Result) == Then::Close) {
        // With the stored time gone, the next OpenPanel stops any countdown still running and lets
        // a new number be sent at once.
        m_lock.Forget();
        Close(true);
    }
    emit changed();
}

void PhoneRegistration::ReSendOtp()
{
    if (!CanResend())
        return;
    const auto since = m_lock.SinceLast();
    // The countdown may be at 0 while the stored time is recent, since that time is shared with
    // sign-in. A request 30 seconds old starts a count of 90 and sends nothing; one 70 seconds old
    // passes.
    if (since && *since < kResendAfter) {
        m_lock.CountDown(duration_cast<seconds>(kSendLock - *since));
        return;
    }
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_code.clear();
    m_lock.Remember();
    m_services.connection.Send("SendOtpRegisterPhone", {m_services.connection.Personal(m_sentTo)});
    emit changed();
}

// Leaves the lock and m_sentTo alone: the hold-back has to survive closing, and m_sentTo is
// replaced by the next OtpSend answer before a code can be submitted.
void PhoneRegistration::Reset()
{
    m_request.End();
    m_phone.clear();
    m_code.clear();
    m_step = PhoneStep;
    m_canSubmit = false;
    emit changed();
}
