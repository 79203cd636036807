/*
 * Turns a refusal word from the server into a toast row: its type, its text and, for a few words,
 * a remedy for the caller to act on. RowOf chooses the row, and Table wraps it once in a table
 * that callers share by reference.
 */
#include "menu/startup/LoginRefusal.h"

#include "core/Literals.h"
#include "wire/Answers.h"

namespace {

using Remedy = LoginRefusal::Remedy;
using Row = ResultRow<Remedy>;

Row RowOf(Answers::LoginRefusal word)
{
    using enum Answers::LoginRefusal;
    constexpr auto kError = ToastController::Type::LowLevelError;
    constexpr auto kWarning = ToastController::Type::Warning;
    // There is no default label, so a compiler that checks switches over enums can point out a
    // word that has no row yet.
    switch (word) {
    case GenderNull:
        return {kError, u"جنسیت انتخاب نشده است"_s};
    case ExistAccount:
        return {kWarning, u"قبلا حساب کاربری با این دستگاه ساخته شده است"_s};
    case x01GU_EDN:
        return {kError, Markup::FromTags(u"خطای کد <font=PlayGold>x01GU_EDN</font> لطفا با پشتیبانی در تماس باشید"_s)};
    case InvalidRequest:
        return {kError, u"درخواست نامعتبر"_s, 4, Remedy::CloseForm};
    case InvalidPhoneNumber:
        return {kError, u"هیچ حسابی با این شماره ثبت نشده"_s, 4, Remedy::AskPhoneAgain};
    case ExpiredCode:
        return {kWarning, u"کد اعتبارسنجی وارد شده منقضی شده است"_s};
    case NeedToUseLatestCode:
        return {kWarning, u"کد اعتبارسنجی منقضی شده، از آخرین کد دریافتی استفاده کنید"_s};
    case InvalidOtpCode:
        return {kError, u"کد اعتبارسنجی وارد شده اشتباه است"_s};
    case RegisterError:
        return {kWarning, u"خطا در ثبت اکانت جدید، چند لحظه بعد دوباره تلاش کنید"_s};
    case UnknownRequest:
        return {kError, u"درخواست نامعتبر"_s};
    case DidIsNull:
    case DidIsWrong:
        return {kWarning, u"اطلاعات حساب شما پیدا نشد، برای ورود از شماره موبایل خود استفاده کنید"_s};
    case WrongPp:
    case EmptyPhoneOrPassword:
        return {kWarning, u"نیاز است مجددا وارد حساب خود شوید"_s, 4, Remedy::ForgetSavedLogin};
    // Unknown gets the empty row, as does a value outside the enum.
    case Unknown:
        break;
    }
    return {};
}

} // namespace

const ResultTable<LoginRefusal::Remedy>& LoginRefusal::Table()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ResultTable<Remedy> table{&RowOf, ResultTable<Remedy>::Silent};
    return table;
}
