/*
 * Leads a new player from a gender to a birth year and a last confirmation, then sends both as a
 * registration. A tap first claims the form through TakeTap, which turns input off; it comes back
 * when a step refuses the entry, when the next step appears or when the confirmation is cancelled.
 * After Register it stays off until the form has closed and the base class starts over.
 */
#include "menu/startup/RegisterForm.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Guarded.h"
#include "session/Authorization.h"
#include "ui/Services.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/kit/InputFilter.h"
#include "wire/records/Connection.h"

using Toast = ToastController::Type;

namespace {
constexpr qsizetype kYearLength = 4;
constexpr int kEarliestBirthYear = 1320;
constexpr int kMinimumAge = 10;
} // namespace

RegisterForm::RegisterForm(Services& services)
    : SignInForm(services, ViewAt(u"menu/startup/RegisterFormView.qml"), {u"انتخاب جنسیت"_s, u"انتخاب سال تولد"_s})
{
}

void RegisterForm::OnGenderValueChange(const QString& gender)
{
    if (!TakesInput() || gender == m_gender)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_gender = gender;
    emit entriesChanged();
}

void RegisterForm::SubmitGender()
{
    if (!TakeTap(GenderStep))
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (m_gender.isEmpty())
        Refuse(Toast::Warning, u"لطفا جنسیت خود را انتخاب کنید"_s);
    else
        GoTo(AgeStep);
}

void RegisterForm::SubmitAge()
{
    if (!TakeTap(AgeStep))
        return;

    const int year = m_birthYear.toInt();
    const int thisYear = Dates::ToSolarHijri(m_services.clock.Now().date()).year;
    if (m_birthYear.size() != kYearLength) {
        Refuse(Toast::Warning, u"سال تولد خود را به صورت کامل و 4 رقمی وارد کنید"_s);
    } else if (year < kEarliestBirthYear || thisYear - year < kMinimumAge) {
        // In 1404 the birth year 1394 passes with a difference of 10 and 1395 is refused with 9.
        // Calendar years alone are compared, and a year still to come gives a negative difference,
        // so it is refused as well.
        Refuse(Toast::LowLevelError, u"رده سنی شما مجاز به استفاده از این بازی نیست"_s);
    } else {
        m_services.errorPopup.SetupConfirmPopupWithSa(u"بازبینی اطلاعات"_s, ReviewText(), u"تکمیل ثبت نام"_s,
                                                      Guarded(this, [this] { Register(); }),
                                                      Guarded(this, [this] { SetTakesInput(true); }));
    }
}

void RegisterForm::BackToGender()
{
    if (!TakeTap(AgeStep))
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClose);
    GoTo(GenderStep);
}

void RegisterForm::SetBirthYear(const QString& text)
{
    // Signals even if the cleaned text equals the old one, so a bound field reads it again and can
    // drop a filtered character.
    m_birthYear = InputFilter::CleanInput(text, InputFilter::Digits);
    emit entriesChanged();
}

void RegisterForm::ClearEntries()
{
    m_gender.clear();
    // Its entriesChanged also announces the emptied gender, so the gender has to be cleared first.
    SetBirthYear({});
}

Markup RegisterForm::ReviewText() const
{
    const QString gender = m_gender == u"Male" ? u"آقا"_s : u"خانم"_s;
    return Markup::FromTags(
               u"شما در حال ایجاد حساب کاربری جدید هستید ، جنسیت شما <color=#F4D487>%1</color> و سال تولد شما "_s.arg(
                   gender)) +
           Markup::StringFont(m_birthYear, Markup::Fonts::PlayGold, u"#F4D487"_s) +
           Markup::FromTags(u" می باشد، آیا موارد ذکر شده ، مورد تایید شماست ؟ \n"
                            " موارد ثبت شده (مخصوصا جنسیت) ، به هیچ وجه قابل تغییر نخواهد بود."_s);
}

void RegisterForm::Register()
{
    Classes::LogRegData request;
    request.RequestType = u"Register"_s;
    request.RegisterData.Gender = m_gender;
    request.RegisterData.AgeYear = m_birthYear;
    m_services.connection.SendLogin("CheckPlayers", request);
    emit submitted();
    // Closing makes the base class empty the entries, so they are copied into the request before
    // this.
    Close(true);
}
