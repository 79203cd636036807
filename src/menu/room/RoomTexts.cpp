#include "menu/room/RoomTexts.h"

#include "core/Literals.h"
#include "menu/browse/Admission.h"
#include "ui/feedback/ToastController.h"
#include "wire/records/Rooms.h"
#include "wire/records/Scenarios.h"

using enum ToastController::Type;

namespace {

struct Refusal
{
    QStringView word;
    ToastController::Type type;
    QStringView text;
    int seconds;
};

void Toast(ToastController& toasts, const QString& word, std::initializer_list<Refusal> refusals)
{
    const auto found = std::ranges::find(refusals, QStringView(word), &Refusal::word);
    if (found != refusals.end())
        toasts.AddToast(found->type, found->text.toString(), found->seconds);
}

} // namespace

Markup RoomTexts::ScenarioTitle(const Classes::ScenariosData& scenario)
{
    if (scenario.SubName.isEmpty())
        return scenario.NameFa;
    return scenario.NameFa + Markup::FromTags(u" <size=26>"_s) + scenario.SubName + Markup::FromTags(u"</size>"_s);
}

Markup RoomTexts::LobbyInfo(const Classes::FriendlyLobbiesData& lobbyData)
{
    const auto line = [](const QString& label, const auto& value) {
        return Markup::FromTags(label) + Markup::StringFont(value, Markup::Fonts::AlataRegular);
    };
    const Classes::LobbyDisplayInformation& lobby = lobbyData.Information;
    const Markup ages = Admission::AgeRange(lobby.AgeFilter);
    return line(u"شناسه لابی : "_s, lobby.LobbyTag) + Markup::FromTags(u"<br>رده سنی : "_s) +
           (ages.IsEmpty() ? Markup::FromTags(u"-"_s) : ages) +
           line(u"<br>حداقل سطح مورد نیاز : "_s, lobby.MinLevelRequired) +
           line(u"<br>کل چالش های مجاز هر نفر : "_s, lobbyData.TotalChallenges) +
           line(u"<br>چالش های مجاز هر نفر در هر روز : "_s, lobbyData.DayChallenges) +
           line(u"<br>زمان مجاز صحبت کردن : "_s, lobbyData.TalkTime) +
           line(u" ثانیه<br>زمان مجاز دفاعیه : "_s, lobbyData.DefenceTime) + Markup::FromTags(u" ثانیه"_s);
}

Markup RoomTexts::PlayerDid(const QString& name, const QString& deed)
{
    return Markup::FromTags(u"بازیکن "_s) + Markup::StringFont(name, Markup::Fonts::AlataOutline) +
           Markup::FromTags(u' ' + deed);
}

void RoomTexts::ToastStartRefusal(ToastController& toasts, const QString& word)
{
    Toast(toasts, word,
          {{u"Error", LowLevelError, u"خطا", 2},
           {u"AllPlayerIsNotReady", Warning, u"وضعیت همه بازیکنان در حالت آماده نیست", 2},
           {u"NotEnoughPlayer", Warning, u"تعداد بازیکنان حاضر در لابی کافی نیست", 2},
           {u"CantChangeState", Warning, u"امکان تغییر وضعیت وجود ندارد", 2}});
}

void RoomTexts::ToastLeaderRefusal(ToastController& toasts, const QString& word)
{
    Toast(toasts, word,
          {{u"Error", LowLevelError, u"خطا", 4},
           {u"NotOwner", LowLevelError, u"دسترسی غیر مجاز!", 4},
           {u"CantFindFrLobby", Warning, u"اطلاعات لابی شما پیدا نشد", 4}});
}

void RoomTexts::ToastLobbyRefusal(ToastController& toasts, const QString& word)
{
    Toast(toasts, word,
          {{u"Error", LowLevelError, u"خطا", 4},
           {u"MaxReferee", Warning, u"ظرفیت ناظر های لابی تکمیل شده!", 4},
           {u"CantKickCreator", Warning, u"امکان اخراج کردن سازنده لابی وجود ندارد!", 4},
           {u"LobbyFullCantDemoteReferee", Warning,
            u"ظرفیت لابی تکمیل شده، ابتدا یک نفر را اخراج کنید تا فضای کافی آزاد شود", 6}});
}
