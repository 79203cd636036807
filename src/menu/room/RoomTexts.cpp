/*
 * Composes the room's rich text from scenario and lobby records, and turns the server's refusal
 * words into toasts. The builders join pieces of Markup: fixed labels enter through FromTags,
 * while lobby values and player names go through StringFont with a font of their own. Each toast
 * function keeps one static table, whose lambda maps a refusal to a toast type and message, and
 * lets that table look up the word and show the result.
 */
#include "menu/room/RoomTexts.h"

#include "core/Literals.h"
#include "menu/browse/Admission.h"
#include "ui/feedback/ResultTable.h"
#include "wire/Answers.h"
#include "wire/records/Rooms.h"
#include "wire/records/Scenarios.h"

using enum ToastController::Type;

Markup RoomTexts::ScenarioTitle(const Classes::ScenariosData& scenario)
{
    // Without a subtitle the name goes out alone, so no empty pair of size tags trails behind it.
    if (scenario.SubName.isEmpty())
        return scenario.NameFa;
    // The subtitle stands between two tag pieces rather than inside one FromTags string, so its
    // own text is not handed over as tags.
    return scenario.NameFa + Markup::FromTags(u" <size=17>"_s) + scenario.SubName + Markup::FromTags(u"</size>"_s);
}

Markup RoomTexts::LobbyInfo(const Classes::FriendlyLobbiesData& lobbyData)
{
    // Generic in the value, so that the lobby tag and the limits share one path. The label passes
    // as tags and may therefore begin with the <br> that starts its line.
    const auto line = [](const QString& label, const auto& value) {
        return Markup::FromTags(label) + Markup::StringFont(value, Markup::Fonts::AlataRegular);
    };
    const Classes::LobbyDisplayInformation& lobby = lobbyData.Information;
    // The teens' range starts with a blank where the others have a word.
    const Markup ages = (lobby.AgeFilter == Enums::AgeGroup::Under18 ? Markup::FromTags(u" "_s) : Markup()) +
                        Admission::AgeRange(lobby.AgeFilter, u"20"_s);
    // The unit of each time stands after its value, at the head of the next piece: the word for
    // seconds that follows TalkTime opens the DefenceTime label, and the last one is added alone.
    // Moving a line means moving its unit too. An empty age range is printed as a dash.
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
    // The blank before the deed is added here, so `deed` needs none of its own.
    return Markup::FromTags(u"بازیکن "_s) + Markup::StringFont(name, Markup::Fonts::AlataOutline) +
           Markup::FromTags(u' ' + deed);
}

void RoomTexts::ToastStartRefusal(ToastController& toasts, const QString& word)
{
    // Static, so the table is built on the first call and reused by later ones. The lambda
    // captures nothing, and the unary plus turns it into a plain function pointer.
    static const ResultTable<> table{+[](Answers::StartRefusal refusal) -> ResultRow<> {
                                         switch (refusal) {
                                         case Answers::StartRefusal::Error:
                                             return {LowLevelError, u"خطا"_s, 2};
                                         case Answers::StartRefusal::AllPlayerIsNotReady:
                                             return {Warning, u"وضعیت همه بازیکنان در حالت آماده نیست"_s, 2};
                                         case Answers::StartRefusal::NotEnoughPlayer:
                                             return {Warning, u"تعداد بازیکنان حاضر در لابی کافی نیست"_s, 2};
                                         case Answers::StartRefusal::CantChangeState:
                                             return {Warning, u"امکان تغییر وضعیت وجود ندارد"_s, 2};
                                         // Listed by name instead of under a default label, which
                                         // lets a compiler warn when a new refusal has no case
                                         // here.
                                         case Answers::StartRefusal::Unknown:
                                             break;
                                         }
                                         // Reached by Unknown and by a value outside the cases;
                                         // the row carries no message.
                                         return {};
                                     },
                                     ResultTable<>::Silent};
    table.Show(toasts, word);
}

void RoomTexts::ToastLeaderRefusal(ToastController& toasts, const QString& word)
{
    // Kept apart from the start refusals although both have an Error case with the same text: the
    // last field is 4 here and 2 there, so a merged table would change one of them.
    static const ResultTable<> table{+[](Answers::LeaderRefusal refusal) -> ResultRow<> {
                                         switch (refusal) {
                                         case Answers::LeaderRefusal::Error:
                                             return {LowLevelError, u"خطا"_s, 4};
                                         case Answers::LeaderRefusal::NotOwner:
                                             return {LowLevelError, u"دسترسی غیر مجاز!"_s, 4};
                                         case Answers::LeaderRefusal::CantFindFrLobby:
                                             return {Warning, u"اطلاعات لابی شما پیدا نشد"_s, 4};
                                         case Answers::LeaderRefusal::Unknown:
                                             break;
                                         }
                                         return {};
                                     },
                                     ResultTable<>::Silent};
    table.Show(toasts, word);
}

void RoomTexts::ToastLobbyRefusal(ToastController& toasts, const QString& word)
{
    static const ResultTable<> table{
        +[](Answers::LobbyRefusal refusal) -> ResultRow<> {
            switch (refusal) {
            case Answers::LobbyRefusal::Error:
                return {LowLevelError, u"خطا"_s, 4};
            case Answers::LobbyRefusal::MaxReferee:
                return {Warning, u"ظرفیت ناظر های لابی تکمیل شده!"_s, 4};
            case Answers::LobbyRefusal::CantKickCreator:
                return {Warning, u"امکان اخراج کردن سازنده لابی وجود ندارد!"_s, 4};
            case Answers::LobbyRefusal::LobbyFullCantDemoteReferee:
                // Turning a referee back into a player needs a free player's place, so this
                // message also tells the player to kick someone first. Its last field is 6 where
                // the other rows of this table have 4.
                return {Warning, u"ظرفیت لابی تکمیل شده، ابتدا یک نفر را اخراج کنید تا فضای کافی آزاد شود"_s, 6};
            case Answers::LobbyRefusal::Unknown:
                break;
            }
            return {};
        },
        ResultTable<>::Silent};
    table.Show(toasts, word);
}
