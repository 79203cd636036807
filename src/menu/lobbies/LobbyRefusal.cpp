#include "menu/lobbies/LobbyRefusal.h"

#include "core/Literals.h"

#include <QHash>

namespace {

using Table = QHash<QString, LobbyRefusal>;
constexpr auto kError = ToastController::Type::LowLevelError;

LobbyRefusal OfEither(const QString& code)
{
    static const Table table{
        {u"InvalidData"_s, {u"اطلاعات ارسالی نامعتبر است"_s}},
        {u"AlreadyMatchFinder"_s,
         {.text = u"تا زمانی که در حال جستجوی بازی امتیازی هستید، امکان ساخت لابی دوستانه وجود ندارد"_s,
          .closesBrowser = true}},
        {u"AlreadyInRoom"_s, {.text = u"ابتدا از لابی که داخل آن هستید خارج شوید"_s, .closesBrowser = true}},
        {u"AlreadyInGame"_s, {.text = u"شما در یک بازی حضور دارید!"_s, .closesBrowser = true}},
    };
    return table.value(code);
}

} // namespace

LobbyRefusal LobbyRefusal::OfJoin(const QString& code)
{
    static const Table table{
        {u"FrLobbyFull"_s, {u"ظرفیت لابی تکمیل شده"_s}},
        {u"CantFindUserData"_s, {u"خطا.. لطفا بازی را بسته و مجددا اجرا کنید"_s, kError}},
        {u"LevelRequired"_s, {u"سطح شما از حداقل سطح تعیین شده برای این لابی کمتر است"_s}},
        {u"WrongPw"_s, {u"رمز عبور وارد شده اشتباه است"_s, kError}},
        {u"InsideBlackList"_s, {u"شما در لیست سیاه این لابی هستید!"_s}},
        {u"AgeFilter"_s, {u"رده سنی شما مناسب این لابی نیست"_s}},
        {u"CantFindLobby"_s,
         {u"لابی مورد نظر پیدا نشد، ممکنه لابی تکمیل و یا بسته شده باشه، لابی دیگری را برای پیوستن انتخاب کن"_s}},
    };
    return table.value(code, OfEither(code));
}

LobbyRefusal LobbyRefusal::OfCreate(const QString& code)
{
    static const Table table{
        {u"CouldNotCreateRoom"_s, {u"خطا... لطفا چند لحظه بعد دوباره تلاش کنید"_s}},
        {u"InvalidScenario"_s, {u"سناریو انتخاب نشده"_s}},
    };
    return table.value(code, OfEither(code));
}

void LobbyRefusal::Show(ToastController& toasts) const
{
    if (!text.isEmpty())
        toasts.AddToast(type, text);
}
