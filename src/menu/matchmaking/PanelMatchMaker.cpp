/*
 * Turns the server's answers about ranked matchmaking into what the player sees. A join answer
 * raises the finder bar, a dialog, a toast or a penalty; a found match brings up the ready check;
 * a successful room join closes the ready check and the search page and hands the players to the
 * room. A granted leave, an abandoned match and the room's own exit meet in EndSearch, which takes
 * down all three views of the wait.
 */
#include "menu/matchmaking/PanelMatchMaker.h"
#include "ui/feedback/ResultTable.h"

#include "core/Literals.h"
#include "menu/matchmaking/MatchFinder.h"
#include "menu/matchmaking/QueueReadyCtr.h"
#include "menu/matchmaking/WaitingMatchController.h"
#include "menu/room/RankedMatchRoomController.h"
#include "menu/scenarios/ScenarioSelector.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/Router.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/MaintenanceText.h"
#include "ui/feedback/ToastController.h"
#include "ui/feedback/WaitingController.h"
#include "ui/rewards/CurrencyLow.h"
#include "voice/VoiceManager.h"
#include "wire/Answers.h"
#include "wire/Message.h"
#include "wire/records/Penalties.h"
#include "wire/records/Reply.h"
#include "wire/records/Rooms.h"
#include "wire/records/Table.h"

namespace {

const QString kOkay = u"باشه"_s;

} // namespace

PanelMatchMaker::PanelMatchMaker(UIController& hub, RankedMatchRoomController& room, CurrencyLow& lowBalance)
    : m_services(hub.services)
    , m_room(room)
    , m_lowBalance(lowBalance)
    , m_finder(new MatchFinder(hub, this))
    , m_readyCheck(new QueueReadyCtr(hub.services, this))
    , m_waitingMatch(new WaitingMatchController(hub.services, this))
{
    Router& router = m_services.router;
    router.On("ResultJoinQueue", *this, [this](const Message& message) { CallJoinQueue(message); });
    router.On("UpdateQueueCounter", *this,
              [this](const Message& message) { m_finder->UpdateCounter(message.System<int>(0)); });
    router.On("ResultLeaveQueue", *this, [this](const Message& message) { LeaveQueue(message.Personal(0)); });
    router.On("QueueReadyCheck", *this, [this](const Message& message) {
        m_readyCheck->SetupReadyCheck(message.System(0), message.System<Classes::TurnTimeData>(1),
                                      message.System<int>(2));
    });
    router.On("UpdateMatchReadyCounter", *this,
              [this](const Message& message) { m_readyCheck->SetRequiredPlayer(message.System<int>(0)); });
    router.On("ResultJoinRankedMatchRoom", *this, [this](const Message& message) { CallbackJoinRankedMatch(message); });
    router.On("ReSearchInRooms", *this, [this](const Message&) { ReSearchInRooms(); });
    // No callback is passed here, so ShowMaintenance plays its sound, and the rooms are left at
    // once without waiting for the dialog.
    router.On("MaintenceCancelMatchMaking", *this, [this](const Message& message) {
        ShowMaintenance(message.System(0), {});
        m_services.connection.Send("LeaveRankedMatchRooms");
    });

    // A served penalty leads straight back to the hub's join step. One that the player dismisses
    // does not, as that cancels the countdown before the signal.
    connect(m_readyCheck, &QueueReadyCtr::penaltyServed, &hub, &UIController::JoinRankedMatchButton);
    // The search page has closed itself by the time it emits this, so the bar is what is left to
    // fade.
    connect(m_waitingMatch, &WaitingMatchController::cancelled, m_finder, &MatchFinder::LeaveQueue);
    connect(&room, &RankedMatchRoomController::left, this, &PanelMatchMaker::EndSearch);
    // Covering hides the bar without ending the search, so it can show again when the room closes
    // and the player is still queued.
    connect(&room, &RankedMatchRoomController::changed, this, [this] { m_finder->SetCovered(m_room.IsPanelActive()); });
    connect(&m_services.voice, &VoiceManager::matchAbandoned, this, [this] {
        EndSearch();
        // A room that the server has forgotten could never be left.
        if (m_room.IsPanelActive())
            m_room.ReturnToMenu();
    });
}

void PanelMatchMaker::CallJoinQueue(const Message& message)
{
    // The wait ends for each answer, also for one that reads as Unknown and does nothing more.
    m_services.waiting.DeActive();
    const auto answer = message.Personal<Classes::CallBackResult>(0);
    switch (Words::Of<Answers::QueueJoin>(answer.Result)) {
    case Answers::QueueJoin::Joined:
        m_finder->SetupQueueView();
        break;
    case Answers::QueueJoin::RejoinQueue:
        // Only the ready check goes; the bar and its stopwatch carry on from the first join.
        m_readyCheck->ClosePanel();
        break;
    case Answers::QueueJoin::Error:
        ShowJoinError(answer.Data);
        break;
    case Answers::QueueJoin::Coin:
    case Answers::QueueJoin::Life:
    case Answers::QueueJoin::Gem:
        // The word itself is passed on, since it tells which of the three is short.
        m_lowBalance.ShowLowCurrency(answer.Result);
        break;
    case Answers::QueueJoin::Maintenance:
        // The search is cancelled only once the player dismisses the dialog. The lambda holds the
        // connection, not this panel, as it runs later.
        ShowMaintenance(answer.Data, [&connection = m_services.connection] { connection.Send("CancelMatchFinder"); });
        break;
    case Answers::QueueJoin::ScenarioDisable:
        ShowRefusal(u"سناریو غیر فعال"_s,
                    u"سناریو انتخابی شما در حال حاضر در دسترس نیست، لطفا سناریو خود را تغییر دهید"_s);
        break;
    case Answers::QueueJoin::AgeDiscrepancy:
        ShowRefusal(u"احراز رده سنی"_s,
                    u"گزارش های زیادی مبنی بر <color=#F4D487>مغایرت رده سنی شما</color> دریافت کردیم. برای اینکه "
                    "دوباره بتونی بازی کنی باید با پشتیبانی بازی در تماس باشی تا رده سنی شما به تایید برسه"_s);
        break;
    case Answers::QueueJoin::Punish:
        // The result is personal argument 0 and the penalty record argument 1; a record without
        // punishments shows nothing.
        m_readyCheck->SetupPunish(message.Personal<Classes::Punish>(1));
        break;
    case Answers::QueueJoin::Unknown:
        break;
    }
}

void PanelMatchMaker::ShowJoinError(const QString& code)
{
    // The effect: the player is told in a dialog instead.
    using Row = ResultRow<bool>;
    // Built on the first call and shared by later ones, so neither function may capture anything
    // of this panel. The first maps the known words; the second puts a code outside that list into
    // an error toast.
    static const ResultTable<bool> table{
        +[](Answers::QueueRefusal word) -> Row {
            switch (word) {
            case Answers::QueueRefusal::AlreadyInQueue:
                return {ToastController::Type::Warning, u"در حال جستجوی بازیکن برای بازی امتیازی"_s};
            case Answers::QueueRefusal::AlreadyInGame:
                return {.effect = true};
            case Answers::QueueRefusal::Unknown:
                break;
            }
            return {};
        },
        [](const QString& unlisted) -> std::optional<Row> {
            return Row{ToastController::Type::LowLevelError,
                       u"خطای کد "_s + Markup::StringFont(unlisted, Markup::Fonts::NEXON)};
        }};
    // Only AlreadyInGame sets the effect; AlreadyInQueue is done with its toast.
    if (table.Show(m_services.toasts, code))
        ShowRefusal(u"بازی ناتمام"_s,
                    u"به نظر میرسه شما از قبل در یک بازی امتیازی حضور دارید، لطفا بازی را بسته و مجدد اجرا کنید تا "
                    "بازی در حال انجام برای شما بارگذاری شود."_s);
}

void PanelMatchMaker::ShowRefusal(const QString& title, const QString& taggedText)
{
    m_services.errorPopup.SetupConfirmPopupWithSa(title, Markup::FromTags(taggedText), kOkay, {}, {}, true, true);
}

void PanelMatchMaker::ShowMaintenance(const QString& end, const std::function<void()>& onDismissed)
{
    const Markup details =
        Markup::FromTags(u"سرور بازی در حال بروزرسانی می باشد و تا زمان اتمام عملیات بروزرسانی، شروع بازی جدید امکان "
                         "پذیر نیست، از صبر و شکیبایی شما متشکریم.<br>زمان تقریبی اتمام عملیات بروزرسانی "_s) +
        MaintenanceMinutes(m_services.clock, end) + Markup::FromTags(u" دقیقه بعد می باشد"_s);
    // As the answer to the player's own tap it needs no sound; as news it does.
    const bool isSilence = bool(onDismissed);
    m_services.errorPopup.SetupConfirmPopupWithSa(u"تعمیر و نگهداری"_s, details, u"متوجه شدم"_s, onDismissed,
                                                  onDismissed, true, isSilence);
}

void PanelMatchMaker::LeaveQueue(const QString& result)
{
    // The request is over whatever the result; a refused leave would otherwise keep it pending.
    m_finder->EndLeaveRequest();
    // IsUnanswered has to be asked before EndSearch, because closing the ready check clears its
    // match id and the answer would then be false. A check that ran out by itself keeps the id, so
    // the toast still appears when this answer comes after the popup has gone.
    if (result == u"True") {
        // The server lets go of whoever let the ready check run out; without a word the bar would just vanish.
        if (m_readyCheck->IsUnanswered())
            m_services.toasts.AddToast(ToastController::Type::Warning,
                                       u"اعلام آمادگی را تایید نکردید و از صف بازی خارج شدید"_s);
        EndSearch();
    } else
        m_services.toasts.AddToast(ToastController::Type::LowLevelError, u"خطا... لطفا چد لحظه بعد دوباره تلاش کنید"_s);
}

void PanelMatchMaker::EndSearch()
{
    // This also stops a penalty countdown, so no penaltyServed can follow and send the player into
    // the queue again.
    m_readyCheck->ClosePanel();
    m_waitingMatch->CloseFullScreen(true);
    m_finder->LeaveQueue();
}

void PanelMatchMaker::CallbackJoinRankedMatch(const Message& message)
{
    // Any other word leaves the ready check and the search page as they are.
    if (Words::Of<Answers::RankedRoomJoin>(message.Personal(0)) != Answers::RankedRoomJoin::JoinedRoom)
        return;
    const auto players = message.Personal<QList<Classes::RoomPlayer>>(1);
    const auto room = message.Personal<Classes::RankedRoomData>(2);
    m_readyCheck->ClosePanel();
    m_waitingMatch->CloseFullScreen(true);
    // The finder is not told to leave: the player still counts as queued, and the bar is covered
    // through the room's changed signal.
    m_room.JoinRankedLobby(players, room);
}

// EndSearch is not called, since the search goes on: the full page takes the room's place, and the
// server is asked with the scenario chosen last.
void PanelMatchMaker::ReSearchInRooms()
{
    m_room.ClosePanel();
    m_waitingMatch->OpenPanel();
    m_services.connection.Send("CheckPunishState", {ScenarioSelector::LastChoice(m_services.preferences)});
}
