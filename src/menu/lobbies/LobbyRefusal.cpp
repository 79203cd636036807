/*
 * Turns a refusal code into the toast the player sees and a flag that says whether the browser
 * should close. LobbyEntry uses the table for server errors and for its own age and level checks,
 * and the password box uses it for a wrong password, so the wording is kept in one place.
 */
#include "menu/lobbies/LobbyRefusal.h"

#include "core/Literals.h"
#include "wire/Answers.h"

namespace {

using Row = ResultRow<bool>;
using enum Answers::LobbyBarrier;

constexpr auto kError = ToastController::Type::LowLevelError;
constexpr auto kWarning = ToastController::Type::Warning;

// Only the rows that end in true close the browser; the others leave it open for another try.
// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// new word without a row.
Row RowOf(Answers::LobbyBarrier word)
{
    switch (word) {
    case InvalidData:
        return {kWarning, u"اطلاعات ارسالی نامعتبر است"_s};
    case AlreadyMatchFinder:
        return {kWarning, u"تا زمانی که در حال جستجوی بازی امتیازی هستید، امکان ساخت لابی دوستانه وجود ندارد"_s, 4,
                true};
    case AlreadyInRoom:
        return {kWarning, u"ابتدا از لابی که داخل آن هستید خارج شوید"_s, 4, true};
    case AlreadyInGame:
        return {kWarning, u"شما در یک بازی حضور دارید!"_s, 4, true};
    case FrLobbyFull:
        return {kWarning, u"ظرفیت لابی تکمیل شده"_s};
    case CantFindUserData:
        return {kError, u"خطا.. لطفا بازی را بسته و مجددا اجرا کنید"_s};
    case LevelRequired:
        return {kWarning, u"سطح شما از حداقل سطح تعیین شده برای این لابی کمتر است"_s};
    case WrongPw:
        return {kError, u"رمز عبور وارد شده اشتباه است"_s};
    case InsideBlackList:
        return {kWarning, u"شما در لیست سیاه این لابی هستید!"_s};
    case AgeFilter:
        return {kWarning, u"رده سنی شما مناسب این لابی نیست"_s};
    case CantFindLobby:
        return {kWarning,
                u"لابی مورد نظر پیدا نشد، ممکنه لابی تکمیل و یا بسته شده باشه، لابی دیگری را برای پیوستن انتخاب کن"_s};
    case CouldNotCreateRoom:
        return {kWarning, u"خطا... لطفا چند لحظه بعد دوباره تلاش کنید"_s};
    case InvalidScenario:
        return {kWarning, u"سناریو انتخاب نشده"_s};
    case Unknown:
        break;
    }
    return {};
}

} // namespace

const ResultTable<bool>& LobbyRefusal::Table()
{
    // Built once, on the first call, and kept for the rest of the program, so callers may hold the
    // reference.
    static const ResultTable<bool> table{&RowOf, &ResultTable<bool>::Silent};
    return table;
}
