/*
 * Runs the friendly-lobby side of a room whose panel, countdown and voice belong to
 * RankedMatchRoomController. The full state arrives in ResultGetFrLobbyData and fills the shared
 * roster through Show; after that FrLobbyWorks applies single events to it. IsActive keeps both
 * from touching the roster while another kind of room, or none, is shown. ReadyOrStart works only
 * after joining, and one request at a time: the answer, a closed connection or Reset ends the
 * wait.
 */
#include "menu/room/FriendlyRoom.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "menu/browse/LobbyTag.h"
#include "menu/room/PopupLobbyLeader.h"
#include "menu/room/RankedMatchRoomController.h"
#include "menu/room/RoomCountdown.h"
#include "menu/room/RoomRoster.h"
#include "menu/room/RoomTexts.h"
#include "menu/room/RoomVoice.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/Services.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ToastController.h"
#include "wire/Answers.h"
#include "wire/Message.h"
#include "wire/records/Rooms.h"

using Classes::FriendlyLobbiesData;
using Classes::FriendlyUserData;

namespace {

// A referee always counts as ready, whatever the record says, since the flag is overridden here.
RoomMember MemberOf(const FriendlyUserData& user, bool isReferee)
{
    return {.tag = user.UserTag,
            .name = user.UserName,
            .level = user.Level,
            .champion = user.Character,
            .theme = user.ChampTheme,
            .isReady = user.IsReady || isReferee,
            .isReferee = isReferee};
}

} // namespace

FriendlyRoom::FriendlyRoom(Services& services, RankedMatchRoomController& room)
    : QObject(&room)
    , m_services(services)
    , m_room(room)
    , m_roster(room.Roster())
    , m_infoPopup(new PopupManager(services.layers, {}, this))
    , m_leaderPanel(new PopupLobbyLeader(services, m_roster, this))
{
    Router& router = services.router;
    router.On("ResultGetFrLobbyData", *this, [this](const Message& message) { ResultGetFrLobbyData(message); });
    router.On("FriendlyLobbyWork", *this, [this](const Message& message) { FrLobbyWorks(message); });
    // Whatever the answer says, it ends the wait, so that the button works again after a refusal
    // too.
    router.On("ResultReadyOrStartFrLobby", *this, [this](const Message& message) {
        SetStartPending(false);
        RoomTexts::ToastStartRefusal(m_services.toasts, message.Personal(0));
    });
    router.On("PersonalFrLobbyWorks", *this, [this](const Message& message) {
        RoomTexts::ToastLeaderRefusal(m_services.toasts, message.Personal(0));
    });
    // An answer can't come over a closed connection, and without this the button would stay
    // blocked.
    connect(&services.connection, &Authorization::closed, this, [this] { SetStartPending(false); });
    // The creator, ready and caption properties are worked out from the roster, so a change of
    // members has to be announced as a change here.
    connect(&m_roster, &RoomRoster::membersChanged, this, &FriendlyRoom::changed);
}

void FriendlyRoom::Show(const FriendlyLobbiesData& lobbyData)
{
    const Classes::LobbyDisplayInformation& lobby = lobbyData.Information;
    m_info = RoomTexts::LobbyInfo(lobbyData);
    m_lobbyTag = lobby.LobbyTag;
    m_room.ShowScenario([&](const Classes::ScenariosData& scenario) { return scenario.NameFa == lobby.LobbyScenario; });

    // Reset comes first, so that nobody from an earlier lobby remains. The counter is taken from
    // the server's numbers, so the members added below must not be counted again; only later
    // events go through CountBy.
    m_roster.Reset(lobby.CreatorData.UserTag);
    m_roster.SetCounter(lobby.CurrentCapacity, lobby.MaxCapacity);
    for (const FriendlyUserData& player : lobbyData.PlayersInRoom)
        m_roster.Add(MemberOf(player, false));
    for (const FriendlyUserData& referee : lobbyData.RefereesInRoom)
        m_roster.Add(MemberOf(referee, true));
}

void FriendlyRoom::Reset()
{
    m_infoPopup->Close(true);
    m_leaderPanel->Close(true);
    m_isJoined = false;
    // Left for last because it emits changed, which also announces that m_isJoined was cleared.
    SetStartPending(false);
}

void FriendlyRoom::ReadyOrStart()
{
    if (!m_isJoined || m_isStartPending || m_room.IsLocked())
        return;
    // Set before sending, so that a second tap is dropped by the check above. The same message
    // serves the creator and everyone else.
    SetStartPending(true);
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_services.connection.Send("ReadyOrStartFrLobby");
}

void FriendlyRoom::UserTitleAction(const QString& targetTag)
{
    if (!IsCreator() || m_room.IsLocked())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_leaderPanel->OpenPanel(targetTag);
}

void FriendlyRoom::CopyLobbyTag()
{
    CopyTagToClipboard(m_services, m_lobbyTag);
}

// IsActive is part of the answer because the roster is shared with the room: a matching creator
// tag means nothing unless a friendly lobby is on show.
bool FriendlyRoom::IsCreator() const
{
    return IsActive() && m_roster.CreatorTag() == m_services.player.u().Tag;
}

// False for the creator even if the roster marks him ready, as his button starts the game, and
// false while the player himself isn't in the roster.
bool FriendlyRoom::IsReady() const
{
    const RoomMember* self = m_roster.Find(m_services.player.u().Tag);
    return self && self->isReady && !IsCreator();
}

QString FriendlyRoom::StartCaption() const
{
    return IsCreator() ? u"شروع بازی"_s : u"اعلام آمادگی"_s;
}

bool FriendlyRoom::IsActive() const
{
    return m_room.IsPanelActive() && m_room.IsFriendly();
}

void FriendlyRoom::ResultGetFrLobbyData(const Message& message)
{
    // Comes before the result is read, so the wait ends for an unknown word too.
    m_room.EndDataWait();
    const QString result = message.Personal(0);
    switch (Words::Of<Answers::LobbyData>(result)) {
    case Answers::LobbyData::CantFindFrLobby:
        m_room.CallBackLeaveRoom(result);
        break;
    case Answers::LobbyData::Sucessful:
        // The player may have left the room while the answer was on its way; the lobby must not be
        // filled in then.
        if (IsActive())
            JoinFrLobby(message.Personal<FriendlyLobbiesData>(1));
        break;
    case Answers::LobbyData::Unknown:
        break;
    }
}

void FriendlyRoom::JoinFrLobby(const FriendlyLobbiesData& lobbyData)
{
    // Set before Show, so that a changed signal raised while the roster fills already finds the
    // lobby joined.
    m_isJoined = true;
    Show(lobbyData);
    m_room.BeginWaiting(lobbyData.Roles);
}

void FriendlyRoom::SetStartPending(bool isPending)
{
    m_isStartPending = isPending;
    emit changed();
}

void FriendlyRoom::FrLobbyWorks(const Message& message)
{
    if (!IsActive())
        return;
    const QString kind = message.System(0);
    // Read only in the cases that need it, because the value at index 1 depends on the kind:
    // CreatorChanged carries a whole lobby there, not a user.
    const auto user = [&] { return message.System<FriendlyUserData>(1); };

    switch (Words::Of<Answers::LobbyWork>(kind)) {
    case Answers::LobbyWork::NewPlayerJoined:
        MemberJoined(user());
        break;
    case Answers::LobbyWork::PlayerLeavedRoom:
        MemberLeft(user(), u"لابی را ترک کرد"_s);
        break;
    case Answers::LobbyWork::PlayerKicked:
        MemberLeft(user(), u"از لابی اخراج شد"_s);
        break;
    case Answers::LobbyWork::PlayerStateChanged: {
        const FriendlyUserData member = user();
        m_roster.SetReady(member.UserTag, member.IsReady);
        break;
    }
    case Answers::LobbyWork::PromoteReferee:
        ChangeRole(user(), true);
        break;
    case Answers::LobbyWork::DemoteReferee:
        ChangeRole(user(), false);
        break;
    case Answers::LobbyWork::CreatorChanged:
        CreatorChanged(message.System<FriendlyLobbiesData>(1));
        break;
    case Answers::LobbyWork::FrLobbyStartCountDown:
        // The player is muted for the countdown; MemberLeft lifts this if somebody's leaving
        // breaks it off.
        m_room.Voice().SetSelfMuted(true);
        m_room.StartCounter();
        break;
    case Answers::LobbyWork::RoomClosed:
        CreatorClosedLobby();
        break;
    // A word that is no known event is taken as a refusal, and the raw word is passed on to choose
    // the toast.
    case Answers::LobbyWork::Unknown:
        RoomTexts::ToastLobbyRefusal(m_services.toasts, kind);
        break;
    }
}

void FriendlyRoom::MemberJoined(const FriendlyUserData& user)
{
    // A player who is already in the roster is neither counted nor announced twice: if the same
    // event comes again at 6 members, the counter stays at 6.
    if (!m_roster.Add(MemberOf(user, false)))
        return;
    m_roster.CountBy(1);
    m_services.toasts.AddToast(ToastController::Type::Successful,
                               RoomTexts::PlayerDid(user.UserName, u"به لابی پیوست"_s), 2);
}

// Any departure stops the countdown. Whether it was running must be asked before StopCounter, or
// the player would stay muted; outside a countdown his own choice of mute is left alone.
void FriendlyRoom::MemberLeft(const FriendlyUserData& user, const QString& how)
{
    if (m_room.Countdown().IsCounting())
        m_room.Voice().SetSelfMuted(false);
    m_room.StopCounter();

    // Looked up before Remove, as the role is gone afterwards. The counter covers players, not
    // referees: with 6 players and 1 referee, a leaving player makes it 5, and a leaving referee
    // leaves it at 6. Someone not in the roster changes no number and gives no toast.
    const RoomMember* member = m_roster.Find(user.UserTag);
    if (member && !member->isReferee)
        m_roster.CountBy(-1);
    if (m_roster.Remove(user.UserTag))
        m_services.toasts.AddToast(ToastController::Type::Warning, RoomTexts::PlayerDid(user.UserName, how), 2);
}

void FriendlyRoom::ChangeRole(const FriendlyUserData& user, bool isReferee)
{
    // A player made referee gives up his counted place, 6 to 5, and takes it back when demoted.
    // The counter moves only if the roster accepted the change, so it stays in step with the
    // roles.
    if (m_roster.SetReferee(user.UserTag, isReferee))
        m_roster.CountBy(isReferee ? -1 : 1);
}

void FriendlyRoom::CreatorChanged(const FriendlyLobbiesData& lobbyData)
{
    const Classes::LobbyCreatorData& creator = lobbyData.Information.CreatorData;
    m_services.toasts.AddToast(ToastController::Type::Successful,
                               Markup::FromTags(u"مدیریت لابی به "_s) +
                                   Markup::StringFont(creator.UserName, Markup::Fonts::AlataOutline) +
                                   Markup::FromTags(u" منتقل شد"_s),
                               2);
    // Only the ready marks of members are refreshed from the two lists; nobody is added or removed
    // and the counter stays. MemberOf is used so that the referees keep counting as ready.
    for (const FriendlyUserData& user : lobbyData.PlayersInRoom)
        m_roster.SetReady(user.UserTag, MemberOf(user, false).isReady);
    for (const FriendlyUserData& user : lobbyData.RefereesInRoom)
        m_roster.SetReady(user.UserTag, MemberOf(user, true).isReady);
    m_roster.SetCreator(creator.UserTag);
}

void FriendlyRoom::CreatorClosedLobby()
{
    // The room is left first and the explanation is put up afterwards, so the player reads it over
    // the menu.
    m_room.ReturnToMenu();
    m_services.errorPopup.SetupConfirmPopupWithSa(
        u"لابی بسته شد"_s, u"سازنده لابی، تصمیم به ترک لابی گرفت و لابی به صورت خودکار بسته شد"_s, u"باشه"_s);
}
