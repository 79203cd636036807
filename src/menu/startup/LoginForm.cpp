/*
 * Signs a player in by phone in two steps: the number is checked and a code requested, then the
 * code is sent for login. The code request is answered here, in ResultOtpSend, which moves to the
 * second step, refuses or closes. The login itself is answered in LobbyBridgePanel, which calls
 * back to clear the code, return to the phone or close the form. m_codeLock times the gap between
 * requests and feeds the countdown in both captions, and m_sentTo keeps the number a code went to.
 */
#include "menu/startup/LoginForm.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Text.h"
#include "session/Authorization.h"
#include "session/Router.h"
#include "ui/Services.h"
#include "wire/Answers.h"
#include "wire/CPrefs.h"
#include "wire/Message.h"
#include "wire/records/Connection.h"
#include "wire/records/Reply.h"

using std::chrono::duration_cast;
using std::chrono::seconds;
using Toast = ToastController::Type;

namespace {

constexpr qsizetype kPhoneLength = 11;
constexpr qsizetype kCodeLength = 6;
constexpr seconds kNewPhonePause = 60s;
constexpr seconds kResendPause = 120s;

/// What is wrong with the number; empty when nothing is.
QString PhoneFault(const QString& phone)
{
    // A run of digits of the wrong length is called incomplete; anything else that fails is called
    // incorrect.
    const bool isDigits = Utility::IsDigitsOnly(phone);
    if (isDigits && phone.size() != kPhoneLength)
        return u"شماره موبایل خود را به صورت کامل وارد کنید"_s;
    return isDigits && Utility::ValidPhone(phone) ? QString() : u"شماره موبایل وارد شده صحیح نیست"_s;
}

} // namespace

LoginForm::LoginForm(Services& services)
    : SignInForm(services, ViewAt(u"menu/startup/LoginFormView.qml"), {u"ورود با شماره همراه"_s, u"احزار هویت"_s})
    , m_request(services)
    , m_codeLock(services.clock, services.store)
{
    connect(&m_codeLock, &CodeLock::changed, this, &LoginForm::countdownChanged);
    connect(&m_request, &PendingRequest::pendingChanged, this, [this] {
        if (!m_request.IsPending())
            SetTakesInput(true);
        emit countdownChanged();
    });
    services.router.On("ResultSendOtpLogin", *this, [this](const Message& message) {
        // Ending the wait first lets pendingChanged reopen input before the answer moves, refuses
        // or closes the form.
        m_request.End();
        ResultOtpSend(message.Personal<Classes::CallBackResult>(0));
    });
    // A login sent from SubmitCode is not tracked by m_request, so a lost connection has to reopen
    // input itself.
    connect(&services.connection, &Authorization::closed, this, [this] { SetTakesInput(true); });
}

void LoginForm::SubmitPhone()
{
    // TakeTap stands last, so a tap that CanRequestCode turns down does not reach it.
    if (!CanRequestCode() || !TakeTap(PhoneStep))
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);

    const auto since = m_codeLock.SinceLast();
    if (const QString fault = PhoneFault(m_phone); !fault.isEmpty()) {
        // The limit is 59 seconds because the rest is cut to whole seconds: after 58.4 seconds the
        // toast says 1, while after 59.2 it would say 0, so the request goes out instead.
        Refuse(Toast::LowLevelError, fault);
    } else if (since && *since < kNewPhonePause - 1s) {
        const auto left = int(duration_cast<seconds>(kNewPhonePause - *since).count());
        Refuse(Toast::Warning, Markup::FromTags(u"تا "_s) + Markup::StringFont(left, Markup::Fonts::PlayGold) +
                                   Markup::FromTags(u" ثانیه بعد، امکان ارسال درخواست جدید وجود ندارد"_s));
    } else {
        RequestCode(m_phone);
    }
}

void LoginForm::SubmitCode()
{
    if (!TakeTap(CodeStep))
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClose);
    if (m_code.size() != kCodeLength || !Utility::IsDigitsOnly(m_code)) {
        Refuse(Toast::Warning, u"کد احراز هویت وارد شده صحیح نیست"_s);
        return;
    }

    Classes::LogRegData request;
    request.RequestType = u"LoginWithOtp"_s;
    // The number from the server's answer, not the entry in the phone field.
    request.LoginData.Phone = m_sentTo;
    request.LoginData.OtpCode = m_code;
    m_services.connection.SendLogin("CheckPlayers", request);
}

void LoginForm::ReSendOtp()
{
    if (!CanRequestCode() || CurrentStep() != CodeStep)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);

    if (const auto since = m_codeLock.SinceLast(); since && *since < kResendPause) {
        m_isResendHeldBack = true;
        // The rest is rounded up: 45.3 seconds after the last request 74.7 remain, and the
        // countdown starts at 75.
        m_codeLock.CountDown(std::chrono::ceil<seconds>(kResendPause - *since));
        return;
    }
    SetCode({});
    // Noted before the answer, so the pause holds even if none comes; OtpSend notes it anew.
    m_codeLock.Remember();
    RequestCode(m_sentTo);
}

void LoginForm::BackToPhone()
{
    // LobbyBridgePanel also calls this after some refused logins, so it has to do nothing off the
    // code step or while that step is being left.
    if (CurrentStep() != CodeStep || IsLeavingStep())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClose);
    GoTo(PhoneStep);
}

void LoginForm::RefreshOtpView()
{
    SetCode({});
    SetTakesInput(true);
}

void LoginForm::SetPhone(const QString& phone)
{
    // Converted on entry, so the digit checks and the requests work on Latin digits whatever the
    // keyboard typed.
    m_phone = Utility::ToLatinDigits(phone);
    emit entriesChanged();
}

void LoginForm::SetCode(const QString& code)
{
    m_code = Utility::ToLatinDigits(code);
    emit entriesChanged();
}

Markup LoginForm::CodeHint() const
{
    return Markup::FromTags(u"کد شش‌رقمی ارسال‌شده به "_s) +
           Markup::StringFont(m_phone, Markup::Fonts::PlayGold) + Markup::FromTags(u" را وارد کنید"_s);
}

Markup LoginForm::SubmitCaption() const
{
    return WithCountdown(u"تایید شماره همراه"_s);
}

Markup LoginForm::ResendCaption() const
{
    return WithCountdown(u"ارسال مجدد کد"_s, m_isResendHeldBack ? u"23"_s : QString());
}

void LoginForm::ClearEntries()
{
    SetPhone({});
    SetCode({});
}

void LoginForm::RequestCode(const QString& phone)
{
    Classes::LogRegData request;
    request.RequestType = u"SendOtpLogin"_s;
    request.LoginData.Phone = phone;
    m_services.connection.SendLogin("SendOtpLogin", request);

    m_request.Begin();
}

void LoginForm::ResultOtpSend(const Classes::CallBackResult& answer)
{
    const auto giveUp = [this](Toast type, const QString& reason) {
        // Drops the noted time, which ReSendOtp sets before the answer, so the pause does not hold
        // up the next request.
        m_codeLock.Forget();
        m_services.toasts.AddToast(type, reason);
        Close();
    };

    switch (Words::Of<Answers::LoginCode>(answer.Result)) {
    case Answers::LoginCode::OtpSend:
        m_sentTo = answer.Data;
        m_services.toasts.AddToast(Toast::Successful, Markup::FromTags(u"کد اعتبارسنجی ورود به حساب، برای شماره "_s) +
                                                          Markup::StringFont(m_phone, Markup::Fonts::PlayGold) +
                                                          Markup::FromTags(u" ارسال شد"_s));
        m_codeLock.Remember();
        m_isResendHeldBack = false;
        m_codeLock.CountDown(kResendPause);
        // A resend is answered on the code step, which needs no second entry.
        if (CurrentStep() == PhoneStep)
            GoTo(CodeStep);
        break;
    case Answers::LoginCode::OtpLimitToday:
        giveUp(Toast::Warning, u"محدودیت ارسال پیامک روزانه فعال شده است"_s);
        break;
    case Answers::LoginCode::OtpBan:
        giveUp(Toast::LowLevelError, u"امکان ارسال پیامک برای شما وجود ندارد"_s);
        break;
    case Answers::LoginCode::NeedRegister:
        Refuse(Toast::Warning, u"حساب کاربری با شماره موبایل وارد شده پیدا نشد"_s);
        break;
    case Answers::LoginCode::InvalidPhone:
        Refuse(Toast::LowLevelError, u"هیچ حسابی با این شماره ثبت نشده"_s);
        break;
    // Nothing is shown, and the ended wait has already reopened input.
    case Answers::LoginCode::Unknown:
        break;
    }
}

Markup LoginForm::WithCountdown(const QString& caption, const QString& size) const
{
    const int left = m_codeLock.SecondsLeft();
    return left > 0 ? SecondsLeftCaption(caption, left, size) : Markup::FromTags(caption);
}
