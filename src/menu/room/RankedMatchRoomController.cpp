/*
 * Drives the waiting room from entry to the table or back to the menu, and ties together its
 * roster, role cards, countdown, stopwatch and voice. OpenPanelFrLobby and JoinRankedLobby both go
 * through OpenRoom, which clears what an earlier room left before the new one is filled. Server
 * messages then change the roster or start the count, and a leave is finished by the server's
 * answer in CallBackLeaveRoom, not by the request. m_active tells whether there is a room, and
 * IsLocked holds off leaving and the microphone while a count or a leave is under way.
 */
#include "menu/room/RankedMatchRoomController.h"

#include "audio/Audio.h"
#include "core/Clock.h"
#include "menu/room/FriendlyRoom.h"
#include "menu/room/LobbyMinimizer.h"
#include "menu/room/RoleCards.h"
#include "menu/room/RoomCountdown.h"
#include "menu/room/RoomRoster.h"
#include "menu/room/RoomTexts.h"
#include "menu/room/RoomVoice.h"
#include "menu/room/Stopwatch.h"
#include "menu/scenarios/ScenarioSelector.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ToastController.h"
#include "ui/feedback/WaitingController.h"
#include "voice/VoiceManager.h"
#include "wire/Answers.h"
#include "wire/Message.h"
#include "wire/records/Rooms.h"

using Classes::RankedRoomData;
using Classes::RoomPlayer;
using Toast = ToastController::Type;

namespace {

/// How long into the countdown the voice login may still finish.
constexpr auto kReadyDeadline = 6s;
constexpr auto kMusicFade = 4s;

RoomMember MemberOf(const RoomPlayer& player)
{
    return {.tag = player.Tag,
            .name = player.Uname,
            .level = player.Level,
            .champion = player.Champion.ChampName,
            .theme = player.Champion.ChampTheme};
}

} // namespace

RankedMatchRoomController::RankedMatchRoomController(UIController& hub)
    : PanelManager(hub.services.layers, ViewAt(u"menu/room/MatchRoomView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_roster(new RoomRoster(m_services, this))
    , m_cards(new RoleCards(m_services, this))
    , m_countdown(new RoomCountdown(m_services, this))
    , m_waited(new Stopwatch(m_services.clock, u" : "_s, this))
    , m_leavePopup(new PopupManager(m_services.layers, {}, this))
    , m_minimizer(new LobbyMinimizer(hub, *this))
    , m_voice(new RoomVoice(m_services, this))
    , m_lobby(new FriendlyRoom(m_services, *this))
    , m_dataRequest(m_services)
{
    RegisterRoutes();
    // IsLocked depends on the countdown, so its changes are passed on as the room's own.
    connect(m_countdown, &RoomCountdown::changed, this, &RankedMatchRoomController::changed);
    // The login may finish in the middle of a count, so the mute follows the countdown as it
    // stands at the moment of joining.
    connect(m_voice, &RoomVoice::joined, this, [this] { m_voice->SetSelfMuted(m_countdown->IsCounting()); });
    connect(m_voice, &RoomVoice::failed, this, [this] {
        // LeaveRoom does nothing while the room is locked, so a failure during the count shows the
        // toast but keeps the player in the room. StopCounter connects again if that count is
        // broken off.
        LeaveRoom();
        m_services.toasts.AddToast(Toast::Warning, u"خطای اتصال به سرویس صوتی... چند لحظه بعد دوباره تلاش کنید"_s);
    });
    connect(&m_services.connection, &Authorization::closed, this, [this] {
        // No answer to a leave can be expected over a closed connection, so the lock is released
        // here. The room itself stays open.
        m_voice->Drop();
        m_readyStep.Clear();
        m_countdown->Stop();
        SetLeaving(false);
    });
    // From here on the table's own login takes over, and cancels ours.
    connect(&m_services.player, &PlayerInfo::playerStateChanged, this, [this] {
        if (m_services.player.playerState() != PlayerInfo::PlayerState::GameSceneLoading)
            return;
        m_readyStep.Clear();
        if (!IsFriendly())
            m_voice->Drop();
    });
}

RankedMatchRoomController::~RankedMatchRoomController()
{
    Retire();
}

void RankedMatchRoomController::RegisterRoutes()
{
    // Record is deduced from the handler's parameter and decides how the message's first item is
    // read. The routes are registered at construction, not as a room opens, so a message that
    // arrives with no ranked room open is dropped here.
    const auto inRankedRoom = [this]<class Record>(const char* target,
                                                   void (RankedMatchRoomController::*handler)(const Record&)) {
        m_services.router.On(target, *this, [this, handler](const Message& message) {
            if (m_active && !IsFriendly())
                (this->*handler)(message.System<Record>(0));
        });
    };
    inRankedRoom("NewPlayerJoinedRankedMatchRoom", &RankedMatchRoomController::NewJoinedRankedLobby);
    inRankedRoom("PlayerLeavedRoom", &RankedMatchRoomController::UserLeaveRankedLobby);
    inRankedRoom("RankedRoomSpaceChanged", &RankedMatchRoomController::RankedLobbySpaceDec);
    inRankedRoom("StartRankedRoomCounter", &RankedMatchRoomController::StartCounterRanked);
    for (const char* target : {"ResultLeaveRankedMatchRooms", "ResultLeaveFriendlyLobby"})
        m_services.router.On(target, *this, [this](const Message& message) { CallBackLeaveRoom(message.Personal(0)); });
}

void RankedMatchRoomController::OpenPanelFrLobby(const QString& roomId, const Classes::FriendlyLobbiesData& lobbyData)
{
    // A friendly room closed a moment ago may still have its music restart pending, which would
    // bring the music back over this fade.
    m_musicRestart.Clear();
    m_services.audio.music.FadeOut(kMusicFade);
    // OpenRoom resets the lobby and ends the data request, so Show and Begin have to follow it.
    OpenRoom(LobbyType::Friendly, roomId);
    m_lobby->Show(lobbyData);
    m_dataRequest.Begin(u"در حال اتصال به سرویس صوتی"_s);
    m_services.connection.Send("GetFrLobbyData", {m_services.connection.Personal(roomId)});
}

void RankedMatchRoomController::JoinRankedLobby(const QList<RoomPlayer>& roomPlayers, const RankedRoomData& roomData)
{
    // Set ahead of OpenRoom, whose changed signal publishes it.
    m_averageWait = m_waited->Format(std::chrono::seconds(roomData.AverageWt));
    OpenRoom(LobbyType::Ranked, roomData.RoomId);
    const int index = ScenarioSelector::LastChoice(m_services.preferences);
    ShowScenario([index](const Classes::ScenariosData& scenario) { return scenario.Index == index; });

    // The server's figures are set directly, because adding members to the roster does not move
    // the counter.
    m_roster->SetCounter(roomData.CurrentPlayerInRoom, roomData.MaxPlayerInRoom);
    for (const RoomPlayer& player : roomPlayers)
        m_roster->Add(MemberOf(player));
    BeginWaiting(roomData.Roles);
    m_hub.StartTutorial(UIController::Tutorial::RankedRoom);
}

void RankedMatchRoomController::OpenRoom(LobbyType type, const QString& roomId)
{
    Reset();
    m_lobbyType = type;
    m_scenario = {};
    m_active = true;
    m_hub.SetRoomOpen(true);
    m_services.player.SetGameId(roomId);
    m_services.player.SetPlayerState(PlayerInfo::PlayerState::MatchingRoom);
    emit changed();
    m_minimizer->ShowRoom();
}

void RankedMatchRoomController::ShowScenario(const std::function<bool(const Classes::ScenariosData&)>& matches)
{
    const QList<Classes::ScenariosData>& scenarios = m_services.player.ScenariosData();
    const auto found = std::ranges::find_if(scenarios, matches);
    // With no match the title stays as it was, which is empty just after OpenRoom.
    if (found == scenarios.end())
        return;
    m_scenario = RoomTexts::ScenarioTitle(*found);
    emit changed();
}

void RankedMatchRoomController::BeginWaiting(const QList<Classes::Roles>& roles)
{
    m_waited->Start();
    m_cards->CardsSetup(roles);
    m_voice->Connect(IsFriendly());
}

void RankedMatchRoomController::Reset()
{
    m_voice->Drop();
    m_readyStep.Clear();
    m_dataRequest.End();
    // Written directly rather than through SetLeaving; OpenRoom and ClosePanel emit changed once
    // they are done.
    m_leaving = false;
    m_countdown->Stop();
    m_waited->Reset();
    m_roster->Reset();
    m_cards->CardsSetup({});
    m_cards->SetFlashing(false);
    m_leavePopup->Close(true);
    m_lobby->Reset();
}

void RankedMatchRoomController::ClosePanel()
{
    // The flag falls before anything is torn down, so a second call returns at once and a
    // LeaveRoom set off by the teardown does nothing.
    if (!std::exchange(m_active, false))
        return;
    // Reset drops a pending login first, so that cancelling it is not taken for a failure.
    Reset();
    m_services.voice.EndVoiceService();
    m_hub.SetRoomOpen(false);
    m_minimizer->HideRoom();
    // The lobby type outlasts the close, so IsFriendly still speaks of the room just closed. The
    // music comes back after the page's transition, and OpenPanelFrLobby can call it off through
    // m_musicRestart.
    if (IsFriendly()) {
        m_services.clock.After(m_musicRestart, Clock::Duration(TransitionMs()), [this] {
            m_services.audio.music.InitializeMusicPlayer(m_services.player.BundleGroup(u"Sounds"_s));
        });
    }
    emit changed();
}

void RankedMatchRoomController::ReturnToMenu()
{
    // Ahead of the close, so that the finder bar does not show for a moment in between.
    emit left();
    ClosePanel();
    m_services.player.SetPlayerState(PlayerInfo::PlayerState::InLobby);
    m_services.player.SetGameId({});
}

void RankedMatchRoomController::OnBackPress()
{
    if (m_active && !IsLocked())
        m_leavePopup->Open();
}

void RankedMatchRoomController::LeaveRoom()
{
    if (!m_active || IsLocked())
        return;
    // The room stays open and locked until the answer comes, so a second press sends no second
    // request. A lost connection or a reset also releases the lock.
    SetLeaving(true);
    m_leavePopup->Close(true);
    m_services.sounds.PlaySound(DataSound::ButtonClose);
    m_services.connection.Send(IsFriendly() ? "LeaveFriendlyLobby" : "LeaveRankedMatchRooms");
}

void RankedMatchRoomController::Minimize()
{
    m_minimizer->ChangeLobbyView();
}

void RankedMatchRoomController::ToggleMicrophone()
{
    if (!IsLocked())
        m_voice->ToggleMicrophone();
}

bool RankedMatchRoomController::IsLocked() const
{
    return m_leaving || m_countdown->IsCounting();
}

void RankedMatchRoomController::NewJoinedRankedLobby(const RoomPlayer& joinedPlayer)
{
    // Add refuses an empty tag or one already present, and then the count stays: a repeated join
    // at 4/10 leaves 4/10.
    if (m_roster->Add(MemberOf(joinedPlayer)))
        m_roster->CountBy(1);
}

void RankedMatchRoomController::UserLeaveRankedLobby(const RoomPlayer& leaver)
{
    // A departure breaks off a running count. The counter drops for each leaver, as it is kept
    // apart from the member list, while the toast is for one who had a place on show.
    StopCounter();
    m_roster->CountBy(-1);
    if (m_roster->Remove(leaver.Tag))
        m_services.toasts.AddToast(Toast::Warning, RoomTexts::PlayerDid(leaver.Uname, u"اتاق را ترک کرد"_s), 2);
}

void RankedMatchRoomController::RankedLobbySpaceDec(const RankedRoomData& roomData)
{
    // The count is kept and the capacity replaced: 7/12 becomes 7/10 when the room shrinks to ten.
    m_roster->SetCounter(m_roster->Count(), roomData.MaxPlayerInRoom);
    m_cards->CardsSetup(roomData.Roles);
    m_cards->SetFlashing(true);
    m_services.toasts.AddToast(Toast::Warning, u"ظرفیت اتاق کاهش یافت"_s);
}

void RankedMatchRoomController::StartCounterRanked(const RankedRoomData& roomData)
{
    m_roster->SetCounter(roomData.CurrentPlayerInRoom, roomData.MaxPlayerInRoom);
    StartCounter();
    m_readyStep.Restart(ReportReady());
}

Task<> RankedMatchRoomController::ReportReady()
{
    VoiceManager& voice = m_services.voice;
    // The count shows six numbers of 1.5 s each, about 9 s in all, so this deadline of 6 s passes
    // with some 3 s left, as the fourth number ends.
    const bool isLoggedIn = co_await AwaitVoiceLogin(voice, m_services.clock, kReadyDeadline);
    if (isLoggedIn) {
        m_services.connection.Send("ImReadyToStartRoom");
        // A failure shows when the table loads, which joins once more.
        co_await voice.JoinGameChannel();
    } else {
        // Dropped before the cancel, so that the cancelled login is not taken for a failure. No
        // readiness is sent in this case, and the player stays in the room.
        m_voice->Drop();
        voice.CancelLogin();
    }
}

void RankedMatchRoomController::StartCounter()
{
    // The count is shown on the room's page, so a minimised room is brought up first.
    m_minimizer->ShowRoom();
    m_cards->FadeFlashing();
    m_waited->Stop();
    m_countdown->StartCountDown();
}

void RankedMatchRoomController::StopCounter()
{
    // UserLeaveRankedLobby calls this for each departure, count or no count; without the check
    // each one would start the stopwatch again.
    if (!m_countdown->IsCounting())
        return;
    m_countdown->Stop();
    m_waited->Start();

    // Nobody can leave during the count, so a login that failed in it has left the player here without voice.
    if (!m_voice->HasVoice(IsFriendly()) && !m_voice->IsConnecting())
        m_voice->Connect(IsFriendly());
}

void RankedMatchRoomController::SetLeaving(bool leaving)
{
    m_leaving = leaving;
    emit changed();
}

void RankedMatchRoomController::CallBackLeaveRoom(const QString& result)
{
    // Released for every result, so after Error the player is still in the room and may try to
    // leave again.
    SetLeaving(false);
    switch (Words::Of<Answers::RoomLeave>(result)) {
    case Answers::RoomLeave::Leaved:
        ReturnToMenu();
        break;
    case Answers::RoomLeave::CantFindFrLobby:
        ReturnToMenu();
        m_services.errorPopup.SetupConfirmPopupWithSa(
            u"خطا"_s,
            u"لابی دوستانه مورد نظر پیدا نشد، ممکنه لابی تکمیل و یا بسته شده باشه، لابی دیگری را برای پیوستن انتخاب کن"_s,
            u"باشه"_s);
        break;
    case Answers::RoomLeave::KickOutFromFrLobby:
        ReturnToMenu();
        m_services.toasts.AddToast(Toast::Warning, u"سازنده لابی شما را اخراج کرد"_s, 2);
        break;
    case Answers::RoomLeave::CantConnectService:
        ReturnToMenu();
        m_services.errorPopup.SetupConfirmPopupWithSa(
            u"خطای اتصال به سرویس"_s,
            u"در صورتی که دستگاه شما متصل به فیلترشکن است، اتصال آن را قطع کرده و دوباره تلاش کنید. در غیر اینصورت از "
            "اینترنت دیگری برای اتصال به بازی استفاده کنید یا با پشتیبانی بازی در تماس باشید."_s,
            u"باشه"_s);
        break;
    case Answers::RoomLeave::Error:
        m_services.toasts.AddToast(Toast::LowLevelError, u"خطا"_s);
        break;
    case Answers::RoomLeave::Unknown:
        break;
    }
}
