#include "menu/startup/LoginRefusal.h"

#include "core/Literals.h"

const ResultTable<LoginRefusal::Remedy>& LoginRefusal::Table()
{
    using Row = ResultRow<Remedy>;
    constexpr auto kError = ToastController::Type::LowLevelError;
    constexpr auto kWarning = ToastController::Type::Warning;
    static const Row unknownDevice{kWarning,
                                   u"اطلاعات حساب شما پیدا نشد، برای ورود از شماره موبایل خود استفاده کنید"_s};
    static const Row staleLogin{kWarning, u"نیاز است مجددا وارد حساب خود شوید"_s, 4, Remedy::ForgetSavedLogin};
    static const ResultTable<Remedy> table{
        {
            {u"GenderNull"_s, {kError, u"جنسیت انتخاب نشده است"_s}},
            {u"ExistAccount"_s, {kWarning, u"قبلا حساب کاربری با این دستگاه ساخته شده است"_s}},
            {u"x01GU_EDN"_s,
             {kError, Markup::FromTags(u"خطای کد <font=PlayGold>x01GU_EDN</font> لطفا با پشتیبانی در تماس باشید"_s)}},
            {u"InvalidRequest"_s, {kError, u"درخواست نامعتبر"_s, 4, Remedy::CloseForm}},
            {u"InvalidPhoneNumber"_s, {kError, u"هیچ حسابی با این شماره ثبت نشده"_s, 4, Remedy::AskPhoneAgain}},
            {u"ExpiredCode"_s, {kWarning, u"کد اعتبارسنجی وارد شده منقضی شده است"_s}},
            {u"NeedToUseLatestCode"_s, {kWarning, u"کد اعتبارسنجی منقضی شده، از آخرین کد دریافتی استفاده کنید"_s}},
            {u"InvalidOtpCode"_s, {kError, u"کد اعتبارسنجی وارد شده اشتباه است"_s}},
            {u"RegisterError"_s, {kWarning, u"خطا در ثبت اکانت جدید، چند لحظه بعد دوباره تلاش کنید"_s}},
            {u"UnknownRequest"_s, {kError, u"درخواست نامعتبر"_s}},
            {u"DidIsNull"_s, unknownDevice},
            {u"DidIsWrong"_s, unknownDevice},
            {u"WrongPp"_s, staleLogin},
            {u"EmptyPhoneOrPassword"_s, staleLogin},
        },
        ResultTable<Remedy>::Silent};
    return table;
}
