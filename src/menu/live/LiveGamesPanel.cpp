/*
 * Keeps the running games and shows the ranked or the friendly ones as cards. Router messages
 * change m_games whether or not the panel is shown, and Refresh then rebuilds the rows and the
 * badge on the home screen. Opening empties the list and asks for a new one, which CreatePanel
 * takes in. Watch and Referee share Join, which logs in to the voice service before it sends
 * anything; the pending request it leaves behind is ended by the callback of the answer.
 */
#include "menu/live/LiveGamesPanel.h"
#include "ui/feedback/ResultTable.h"
#include "wire/Answers.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "menu/browse/Admission.h"
#include "menu/home/HomeScreen.h"
#include "menu/live/LiveGameItem.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/Router.h"
#include "ui/feedback/ToastController.h"
#include "voice/VoiceManager.h"
#include "wire/Message.h"

using Classes::LiveGamesData;
using Toast = ToastController::Type;

namespace {
constexpr std::chrono::seconds kVoiceDeadline = 30s;
const QString kGameNotFound = u"اطلاعات بازی مورد نظر یافت نشد، ممکن است بازی به اتمام رسیده باشد"_s;
} // namespace

LiveGamesPanel::LiveGamesPanel(UIController& hub)
    : PanelManager(hub.services.layers, ViewAt(u"menu/live/LiveGamesView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_request(hub.services)
{
    DismissGrowing();
    hub.Register(MenuScreen::LiveGames, std::bind_front(&LiveGamesPanel::OpenPanel, this), this);
    connect(this, &Layer::stateChanged, this, [this] {
        if (CurrentState() != State::Closing || m_tab == Ranked)
            return;
        // The first tab and its list come back as the panel goes; told first, so that the marker does not slide.
        m_page.Clear();
        // Reset by hand, since a flow dropped by the clearing above no longer reaches its own line
        // that does so.
        m_isLoading = false;
        // Three signals follow: the first carries tabJumps with the old tab still set, the one
        // inside Refresh brings the ranked tab, and the last takes tabJumps back.
        m_tabJumps = true;
        emit changed();
        m_tab = Ranked;
        Refresh();
        m_tabJumps = false;
        emit changed();
    });
    // Once IsShown() is false, Refresh assigns no rows: the cards go, while m_games and the badge
    // stay.
    connect(this, &Layer::closed, this, [this] { Refresh(); });

    Router& router = m_services.router;
    router.On("ResultGetLiveGames", *this, [this](const Message& message) {
        // The flow shares m_page with SwitchTab, so a new list takes the place of a switch still
        // under way.
        m_page.Restart(CreatePanel(message.Personal<QList<LiveGamesData>>(0)));
    });
    router.On("LiveGamesDataChanged", *this, [this](const Message& message) {
        UpdateLiveGamesBox(message.System(0), message.System<LiveGamesData>(1));
    });
    router.On("ResultJoinLiveGame", *this, [this](const Message&) { CallBackJoinLive(); });
    router.On("ResultRefereeJoin", *this, [this](const Message& message) { CallBackRefereeJoin(message.Personal(0)); });
}

LiveGamesPanel::~LiveGamesPanel()
{
    Retire();
}

void LiveGamesPanel::OpenPanel()
{
    // A refusal leaves before anything is touched: the list stays and no request is sent.
    if (!Admission::EnsureIsFree(m_hub, u"زمانی که در لابی بازی دوستانه هستید، نمی توانید وارد پخش زنده شوید"_s,
                                 u"زمانی که در حال جستجو بازی امتیازی هستید، نمی توانید وارد پخش زنده شوید"_s))
        return;
    m_page.Clear();
    // Emptied before the refresh, so the badge falls to 0 until an answer or a change message
    // arrives.
    m_games.clear();
    m_tab = Ranked;
    // Holds until CreatePanel has run to its end; until then IsInteractable() turns clicks away.
    m_isLoading = true;
    Refresh();
    Open();
    m_services.connection.Send("GetLiveGames");
}

QString LiveGamesPanel::EmptyText() const
{
    return m_tab == Ranked ? u"بازی امتیازی جدید در حال اجرا نیست"_s : u"بازی دوستانه جدید در حال اجرا نیست"_s;
}

bool LiveGamesPanel::IsInteractable() const
{
    // IsBusy() covers what m_isLoading does not, such as the first 100 ms of SwitchTab.
    return IsOpen() && !m_isLoading && !m_page.IsBusy() && !m_request.IsPending();
}

// Takes the list by value: the coroutine frame must own it across the wait.
Task<> LiveGamesPanel::CreatePanel(QList<LiveGamesData> liveGames)
{
    m_games.clear();
    for (const LiveGamesData& game : liveGames) {
        // The list may name a game twice; the first record stays.
        if (!FindGame(game.GameId))
            m_games.append(game);
    }
    // The rows are assigned 500 ms before loading ends, which keeps clicks off the cards while
    // they fade in.
    Refresh(CardList::Entrance::Fade);
    co_await m_services.clock.Wait(500ms);
    m_isLoading = false;
    emit changed();
}

// Safe to repeat: ending a game that is not listed removes nothing, and starting one already
// listed keeps the record held. An unknown word changes no game, though the cards are still
// rebuilt.
void LiveGamesPanel::UpdateLiveGamesBox(const QString& result, const LiveGamesData& liveGameInf)
{
    switch (Words::Of<Answers::LiveGameChange>(result)) {
    case Answers::LiveGameChange::EndGame:
        m_games.removeIf([&](const LiveGamesData& game) { return game.GameId == liveGameInf.GameId; });
        break;
    case Answers::LiveGameChange::StartNew:
        if (!FindGame(liveGameInf.GameId))
            m_games.append(liveGameInf);
        break;
    case Answers::LiveGameChange::Unknown:
        break;
    }
    Refresh();
}

void LiveGamesPanel::Click_Tabs(Tab num)
{
    if (!IsInteractable())
        return;
    m_services.sounds.PlaySound(DataSound::MenuItemClick);
    // A click on the active tab gets its sound and nothing more.
    if (num != m_tab)
        m_page.Start(SwitchTab(num));
}

// Takes 300 ms: 100 with the old tab still in place, then 200 with the new tab's rows already
// assigned but marked as loading. Nothing is asked of the server, since m_games holds the games of
// both tabs.
Task<> LiveGamesPanel::SwitchTab(Tab num)
{
    co_await m_services.clock.Wait(100ms);
    m_tab = num;
    m_isLoading = true;
    Refresh();
    co_await m_services.clock.Wait(200ms);
    m_isLoading = false;
    emit changed();
}

void LiveGamesPanel::Watch(const QString& gameId)
{
    // Runs in m_joining and not in m_page, so the clearing done on close does not touch a join
    // under way. Join itself checks whether the click is allowed.
    m_joining.Start(Join(gameId, Seat::Spectator));
}

void LiveGamesPanel::Referee(const QString& gameId)
{
    m_joining.Start(Join(gameId, Seat::Referee));
}

void LiveGamesPanel::ShowPlayer(const QString& tag)
{
    if (!IsInteractable() || tag.isEmpty())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_hub.OpenProfile(tag);
}

Task<> LiveGamesPanel::Join(QString gameId, Seat seat)
{
    const LiveGamesData* game = FindGame(gameId);
    if (!game || !IsInteractable())
        co_return;
    // Built before the first co_await: `game` points into m_games, which a message may change
    // during the login.
    const QStringList request{gameId, QString::number(static_cast<int>(game->Scenario))};
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // The login alone may use up its 30 seconds, so kPatience is added on top for the server's
    // answer.
    m_request.Begin(u"لطفا منتظر بمانید"_s, kVoiceDeadline + PendingRequest::kPatience);

    VoiceManager& voice = m_services.voice;
    const bool isLoggedIn = co_await voice.Login(kVoiceDeadline);
    if (!isLoggedIn) {
        // Nothing has been sent, so no answer will come to end the request.
        m_request.End();
        m_services.toasts.AddToast(Toast::Warning, u"خطای اتصال به سرویس صوتی!"_s);
        co_return;
    }
    voice.ChangeSelfMicState(true);
    if (seat == Seat::Spectator)
        voice.ChangeSelfSpeakerState(true);
    const QJsonArray arguments{m_services.connection.PersonalJson(request)};
    // The request stays pending after this flow is over; CallBackJoinLive or CallBackRefereeJoin
    // ends it.
    m_services.connection.Send(seat == Seat::Spectator ? u"SpectatorJoinLive"_s : u"RefereeJoinGame"_s, arguments);
}

// The answer is taken as a failure by its mere arrival; its contents are not read.
void LiveGamesPanel::CallBackJoinLive()
{
    m_request.End();
    m_services.toasts.AddToast(Toast::Warning, kGameNotFound);
}

void LiveGamesPanel::CallBackRefereeJoin(const QString& result)
{
    m_request.End();
    // Built at the first answer and kept for later ones. The plus sign turns the lambda, which
    // captures nothing, into a plain function pointer.
    static const ResultTable<> table{+[](Answers::RefereeJoin word) -> ResultRow<> {
                                         switch (word) {
                                         case Answers::RefereeJoin::MaxReferee:
                                             return {Toast::Warning, u"ظرفیت ناظر های این بازی تکمیل شده!"_s};
                                         case Answers::RefereeJoin::UnauthorizedAccess:
                                             return {Toast::LowLevelError, u"دسترسی غیر مجاز!!!"_s};
                                         case Answers::RefereeJoin::Error:
                                             return {Toast::Warning, kGameNotFound};
                                         case Answers::RefereeJoin::Unknown:
                                             break;
                                         }
                                         return {};
                                     },
                                     ResultTable<>::Silent};
    table.Show(m_services.toasts, result);
}

// The pointer leads into m_games and holds only until that list changes; it is null for an id not
// listed.
const LiveGamesData* LiveGamesPanel::FindGame(const QString& gameId) const
{
    const auto found = std::ranges::find(m_games, gameId, &LiveGamesData::GameId);
    return found == m_games.end() ? nullptr : &*found;
}

// Rows are made for the active tab of a shown panel only, while the badge counts every game. With
// 3 ranked and 2 friendly games, the friendly tab gets 2 rows and the badge 5. Each call makes the
// items anew, which also brings their start times up to date.
void LiveGamesPanel::Refresh(CardList::Entrance entrance)
{
    QList<CardList::Row> rows;
    for (const LiveGamesData& game : std::as_const(m_games)) {
        const Tab tab = game.LobbyType == Enums::LobbyType::Ranked ? Ranked : Friendly;
        if (IsShown() && tab == m_tab)
            rows.append({game.GameId, QVariant::fromValue(LiveGameItem::Of(game, m_services))});
    }
    // Told before the rows are assigned, so the view already knows the tab and the loading state
    // when they arrive.
    emit changed();
    m_cards.Assign(rows, entrance);
    m_hub.Home().Badge(MenuScreen::LiveGames)->Activate(int(m_games.size()));
}
