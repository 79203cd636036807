/*
 * Takes a player from the lobby browser into a room. Join either refuses on the spot, opens the
 * password box or calls Send, and the box's accepted signal ends in Send as well. One
 * PendingRequest covers joining and creating, and the answer to either ends it before the result
 * is handled. Success goes through EnterRoom and an error through Refuse; both reach the browser
 * by signal.
 */
#include "menu/lobbies/LobbyEntry.h"

#include "core/Literals.h"
#include "menu/browse/Admission.h"
#include "menu/lobbies/LobbyRefusal.h"
#include "menu/prompts/PermissionController.h"
#include "menu/room/RankedMatchRoomController.h"
#include "menu/room/RoomVoice.h"
#include "menu/scenarios/EntryPrice.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/WaitingController.h"
#include "voice/VoiceManager.h"
#include "wire/Answers.h"
#include "wire/Json.h"
#include "wire/Message.h"
#include "wire/records/Reply.h"

using Classes::CallBackResult;

namespace {
constexpr auto kVoicePatience = 5500ms;
}

// m_passwordBox keeps a reference to m_request, so m_request has to stay declared before it and so
// outlive it.
LobbyEntry::LobbyEntry(UIController& hub, RankedMatchRoomController& room, Purchase& purchase, QObject* parent)
    : QObject(parent)
    , m_hub(hub)
    , m_services(hub.services)
    , m_room(room)
    , m_purchase(purchase)
    , m_request(m_services)
    , m_passwordBox(m_services, m_request, this)
{
    connect(&m_passwordBox, &SignPrivateLobby::accepted, this, [this](const QString& roomId, const QString& digits) {
        Send({roomId, digits});
    });
    Router& router = m_services.router;
    router.On("ResultJoinFriendlyLobby", *this, [this](const Message& message) {
        m_request.End();
        ResultJoin(message.Personal<CallBackResult>(0));
    });
    router.On("ResultCreateFriendlyLobby", *this, [this](const Message& message) {
        m_request.End();
        ResultCreate(message.Personal<CallBackResult>(0));
    });
}

Task<bool> LobbyEntry::MayEnter()
{
    const VoiceManager& voice = m_services.voice;
    bool hasVoice = voice.IsInitialized();
    if (!hasVoice) {
        // The guard lives only inside this block: the overlay covers the wait of up to 5.5 seconds
        // and is gone before the popup below appears.
        const WaitingController::Guard overlay = m_services.waiting.Hold(u"در حال تلاش برای اتصال به گیم سرویس"_s);
        hasVoice = co_await AwaitVoiceService(voice, m_services.clock, kVoicePatience);
    }
    if (!hasVoice) {
        m_services.errorPopup.SetupConfirmPopupWithSa(
            u"عدم اتصال به گیم سرویس"_s,
            u"لطفا از یک اینترنت با وضعیت پایدار استفاده کرده و همچنین ساعت و تاریخ دستگاه شما در تنظمیات دستگاهتان حتما روی حالت خودکار باشد"_s,
            u"تلاش مجدد"_s);
        co_return false;
    }
    co_return m_hub.Permissions().EnsureVoicePermissions(false);
}

void LobbyEntry::Join(const Classes::LobbyDisplayInformation& lobby)
{
    if (!EnsureCanPay(m_purchase, m_services.player.u(), {.Life = 1}))
        return;
    // Equality passes: in a lobby without a password and with MinLevelRequired 10, level 9 is
    // refused and level 10 goes on to Send. Refusals made here use the server's own code words, so
    // the player reads the same text whichever side refused.
    if (!lobby.LobbyPassword.isEmpty())
        m_passwordBox.OpenPanel(lobby);
    else if (Admission::OwnAgeGroup(m_services) < lobby.AgeFilter)
        Refuse(Words::Text(Answers::LobbyBarrier::AgeFilter));
    else if (m_services.player.u().Level.Level < lobby.MinLevelRequired)
        Refuse(Words::Text(Answers::LobbyBarrier::LevelRequired));
    else
        Send({lobby.RoomId});
}

void LobbyEntry::Send(const QStringList& request)
{
    m_request.Begin();
    m_services.connection.Send("JoinFriendlyLobby", {m_services.connection.PersonalJson(request)});
}

void LobbyEntry::ResultJoin(const CallBackResult& result)
{
    switch (Words::Of<Answers::LobbyJoin>(result.Result)) {
    case Answers::LobbyJoin::JoinedFrLobby:
        EnterRoom(result.Data2, result.Data3);
        break;
    case Answers::LobbyJoin::Error:
        Refuse(result.Data);
        break;
    case Answers::LobbyJoin::Unknown:
        break;
    }
}

void LobbyEntry::ResultCreate(const CallBackResult& result)
{
    switch (Words::Of<Answers::LobbyCreate>(result.Result)) {
    case Answers::LobbyCreate::FriendlyLobbyCreated:
        // The room id and the lobby sit one field earlier than in a join answer: Data and Data2
        // here, Data2 and Data3 there.
        EnterRoom(result.Data, result.Data2);
        break;
    case Answers::LobbyCreate::Error:
        Refuse(result.Data);
        break;
    case Answers::LobbyCreate::Unknown:
        break;
    }
}

void LobbyEntry::EnterRoom(const QString& roomId, const QString& lobbyJson)
{
    // The lobby is read before entering is emitted, so if reading throws, the browser has not yet
    // been closed.
    const auto lobby = Json::Read<Classes::FriendlyLobbiesData>(lobbyJson);
    emit entering();
    m_room.OpenPanelFrLobby(roomId, lobby);
}

void LobbyEntry::Refuse(const QString& code)
{
    // Show hands back the effect of the row. It is true for the codes that mean the player is
    // engaged elsewhere, and barred then closes the browser.
    if (LobbyRefusal::Table().Show(m_services.toasts, code))
        emit barred();
}
