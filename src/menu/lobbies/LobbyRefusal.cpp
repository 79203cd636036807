#include "menu/lobbies/LobbyRefusal.h"

#include "core/Literals.h"

namespace {

constexpr auto kError = ToastController::Type::LowLevelError;
constexpr auto kWarning = ToastController::Type::Warning;

const ResultTable<bool>& OfEither()
{
    static const ResultTable<bool> table{
        {
            {u"InvalidData"_s, {kWarning, u"اطلاعات ارسالی نامعتبر است"_s}},
            {u"AlreadyMatchFinder"_s,
             {kWarning, u"تا زمانی که در حال جستجوی بازی امتیازی هستید، امکان ساخت لابی دوستانه وجود ندارد"_s, 4,
              true}},
            {u"AlreadyInRoom"_s, {kWarning, u"ابتدا از لابی که داخل آن هستید خارج شوید"_s, 4, true}},
            {u"AlreadyInGame"_s, {kWarning, u"شما در یک بازی حضور دارید!"_s, 4, true}},
        },
        ResultTable<bool>::Silent};
    return table;
}

} // namespace

const ResultTable<bool>& LobbyRefusal::OfJoin()
{
    static const ResultTable<bool> table{
        OfEither(),
        {
            {u"FrLobbyFull"_s, {kWarning, u"ظرفیت لابی تکمیل شده"_s}},
            {u"CantFindUserData"_s, {kError, u"خطا.. لطفا بازی را بسته و مجددا اجرا کنید"_s}},
            {u"LevelRequired"_s, {kWarning, u"سطح شما از حداقل سطح تعیین شده برای این لابی کمتر است"_s}},
            {u"WrongPw"_s, {kError, u"رمز عبور وارد شده اشتباه است"_s}},
            {u"InsideBlackList"_s, {kWarning, u"شما در لیست سیاه این لابی هستید!"_s}},
            {u"AgeFilter"_s, {kWarning, u"رده سنی شما مناسب این لابی نیست"_s}},
            {u"CantFindLobby"_s,
             {kWarning,
              u"لابی مورد نظر پیدا نشد، ممکنه لابی تکمیل و یا بسته شده باشه، لابی دیگری را برای پیوستن انتخاب کن"_s}},
        }};
    return table;
}

const ResultTable<bool>& LobbyRefusal::OfCreate()
{
    static const ResultTable<bool> table{
        OfEither(),
        {
            {u"CouldNotCreateRoom"_s, {kWarning, u"خطا... لطفا چند لحظه بعد دوباره تلاش کنید"_s}},
            {u"InvalidScenario"_s, {kWarning, u"سناریو انتخاب نشده"_s}},
        }};
    return table;
}
