/*
 * Runs the friendly lobby browser: it opens after the checks, asks the server for the list, keeps
 * that list up to date from change notices and switches between the list and the creation form.
 * m_lobbies holds the lobbies, and Refresh derives the visible cards from it and the search text,
 * so a change to either must be followed by Refresh. Forget puts all state back before opening and
 * after closing. Taps are ignored while the list loads, a page fades or a request is pending.
 */
#include "menu/lobbies/PanelFriendlyLobby.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Text.h"
#include "menu/browse/Admission.h"
#include "menu/browse/LobbyTag.h"
#include "menu/lobbies/FriendlyLobbyItem.h"
#include "menu/shell/UIController.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ToastController.h"
#include "wire/Answers.h"
#include "wire/Message.h"

namespace {

// Used for each half of a page switch and for the delay before loading ends, so a full switch
// takes one second.
constexpr auto kFade = 500ms;
const QString kEvent = u"frlobby_panel"_s;

// Both sides are brought to Latin digits first, so a search typed as ۱۲ finds the tag A12. An
// empty search matches each lobby.
bool Matches(const Classes::LobbyDisplayInformation& lobby, const QString& search)
{
    const auto holds = [&](const QString& text) {
        return Utility::ToLatinDigits(text).contains(Utility::ToLatinDigits(search), Qt::CaseInsensitive);
    };
    return search.isEmpty() || holds(lobby.CreatorData.UserName) || holds(lobby.LobbyTag);
}

} // namespace

PanelFriendlyLobby::PanelFriendlyLobby(UIController& hub, RankedMatchRoomController& room, Purchase& purchase)
    : PanelManager(hub.services.layers, ViewAt(u"menu/lobbies/FriendlyLobbiesView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_entry(hub, room, purchase, this)
    , m_form(hub, purchase, m_entry.Request(), this)
{
    hub.Register(MenuScreen::FriendlyLobbies, std::bind_front(&PanelFriendlyLobby::OpenPanel, this), this);
    connect(this, &Layer::closed, this, &PanelFriendlyLobby::Forget);
    // Entering a room only leaves the panel, while being barred goes through ClosePanel, which
    // also sends RemoveFriendlyLobbiesPage.
    connect(&m_entry, &LobbyEntry::entering, this, [this] { Leave(true); });
    connect(&m_entry, &LobbyEntry::barred, this, [this] { ClosePanel(true); });
    RegisterRoutes();
}

PanelFriendlyLobby::~PanelFriendlyLobby()
{
    Retire();
}

void PanelFriendlyLobby::RegisterRoutes()
{
    // The routes exist from construction on, so messages can arrive while the panel is closed;
    // both handlers check IsOpen for that reason.
    Router& router = m_services.router;
    router.On("ResultGetFriendlyLobbies", *this, [this](const Message& message) {
        CreateLobbiesAndScenarios(message.Personal<QList<Lobby>>(0),
                                  message.Personal<QList<Classes::ScenariosData>>(1));
    });
    router.On("FriendlyLobbiesDataChanged", *this,
              [this](const Message& message) { FriendlyLobbiesChanges(message.System(0), message.System<Lobby>(1)); });
}

void PanelFriendlyLobby::OpenPanel()
{
    // MayEnter can wait several seconds for the voice service. A second tap in that time must not
    // start a second entry.
    if (m_entering.IsBusy())
        return;
    if (Admission::EnsureIsFree(m_hub, u"زمانی که در یک لابی باز حضور دارید، نمی توانید وارد بخش بازی دوستانه شوید"_s,
                                u"زمانی که در حال جستجو بازی امتیازی هستید، نمی توانید وارد بخش بازی دوستانه شوید"_s))
        m_entering.Start(Enter());
}

Task<> PanelFriendlyLobby::Enter()
{
    const bool mayEnter = co_await m_entry.MayEnter();
    if (!mayEnter)
        co_return;

    // The reset comes before Open, so the view appears empty and loading, and before the request,
    // so it cannot wipe the answer.
    Forget();
    Open();
    m_services.connection.Send("GetFriendlyLobbies");
    const QMap<QString, QString> opening{{u"type"_s, u"open"_s}};
    m_services.platform.LogEvent(kEvent, opening);
}

void PanelFriendlyLobby::ClosePanel(bool isSilence)
{
    // Checked before Leave, which ends the open state: a second close sends nothing.
    if (IsOpen())
        m_services.connection.Send("RemoveFriendlyLobbiesPage");
    Leave(isSilence);
}

void PanelFriendlyLobby::Leave(bool isSilence)
{
    if (!IsOpen())
        return;
    m_entry.PasswordBox().Close(true);
    CloseFullScreenWithOutScale(isSilence);
    m_services.platform.LogEvent(kEvent, {{u"type"_s, u"close"_s}});
}

void PanelFriendlyLobby::Forget()
{
    // Stopped first: a page switch or loading delay still waiting would otherwise change m_page or
    // m_isLoading after the reset.
    m_fade.Clear();
    m_lobbies.clear();
    m_search.clear();
    m_tab = m_page = List;
    // Stays true until the lobby list has come in, which keeps the panel from taking taps.
    m_isLoading = true;
    m_form.CleanDestroy();
    Refresh();
}

bool PanelFriendlyLobby::IsInteractable() const
{
    return IsOpen() && !m_isLoading && !m_fade.IsBusy() && !m_entry.IsPending();
}

void PanelFriendlyLobby::ShowPage(Page page)
{
    // Compared with m_tab, not m_page, because the tab changes at once and the page follows 500 ms
    // later.
    if (!IsInteractable() || page == m_tab)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // Runs before the level check, so the search is emptied even when the player is then refused
    // the creation page.
    OnSearchValueChange({});
    if (page == Creation && !m_form.MayCreate()) {
        m_services.toasts.AddToast(ToastController::Type::LowLevelError,
                                   u"برای ایجاد لابی باید به سطح "_s + m_form.RequiredLevel() + u" رسیده باشی"_s);
        return;
    }
    m_tab = page;
    emit changed();
    // After a tap on creation, tab is Creation at 0 ms, page is Creation at 500 ms, and m_fade is
    // free again at 1000 ms. IsInteractable has already made sure that no earlier fade is running.
    m_fade.Start([this]() -> Task<> {
        co_await m_services.clock.Wait(kFade);
        m_page = m_tab;
        if (m_page == Creation)
            m_form.FirstMove();
        emit changed();
        // The page that comes in takes no tap until it is all there.
        co_await m_services.clock.Wait(kFade);
        emit changed();
    });
}

void PanelFriendlyLobby::CreateLobbiesAndScenarios(const QList<Lobby>& lobbies,
                                                   const QList<Classes::ScenariosData>& scenarios)
{
    // The scenarios belong to the player's session and are stored even if the panel has closed
    // meanwhile; the lobbies are not.
    m_services.player.SetScenariosData(scenarios);
    if (!IsOpen())
        return;
    // The list is taken at once, so that the changes that follow it find it.
    m_lobbies.clear();
    // FindLobby searches the list being built, so when a RoomId comes twice the first one is kept.
    for (const Lobby& lobby : lobbies) {
        if (!FindLobby(lobby.RoomId))
            m_lobbies.append(lobby);
    }
    Refresh(CardList::Entrance::Fade);
    // Only the first list after opening sets up the form and ends the loading state. A later one
    // just replaces the lobbies.
    if (!m_isLoading)
        return;
    m_form.SetupPanel();
    m_services.clock.After(m_fade, kFade, [this] {
        m_isLoading = false;
        emit changed();
    });
}

void PanelFriendlyLobby::FriendlyLobbiesChanges(const QString& result, const Lobby& notice)
{
    if (!IsOpen())
        return;
    // Points into m_lobbies, so it must not be used after the prepend or removal below. It is null
    // for a lobby that is not listed.
    Lobby* listed = FindLobby(notice.RoomId);
    switch (Words::Of<Answers::LobbyListChange>(result)) {
    case Answers::LobbyListChange::AddedNewLobby:
        // A lobby may already have come with the full list, so its notice is then ignored. A new
        // one goes to the front.
        if (!listed)
            m_lobbies.prepend(notice);
        break;
    case Answers::LobbyListChange::UpdateData:
        if (!listed)
            break;
        // An update changes the creator, when the user tag differs, and the three capacities. The
        // other fields, such as the password and the minimum level, keep the values the lobby was
        // listed with.
        if (listed->CreatorData.UserTag != notice.CreatorData.UserTag)
            listed->CreatorData = notice.CreatorData;
        listed->CurrentCapacity = notice.CurrentCapacity;
        listed->MaxCapacity = notice.MaxCapacity;
        listed->RefereeCapacity = notice.RefereeCapacity;
        break;
    case Answers::LobbyListChange::Remove:
        m_lobbies.removeIf([&](const Lobby& lobby) { return lobby.RoomId == notice.RoomId; });
        break;
    case Answers::LobbyListChange::Unknown:
        break;
    }
    Refresh();
}

PanelFriendlyLobby::Lobby* PanelFriendlyLobby::FindLobby(const QString& roomId)
{
    const auto found = std::ranges::find(m_lobbies, roomId, &Lobby::RoomId);
    return found == m_lobbies.end() ? nullptr : &*found;
}

void PanelFriendlyLobby::OnSearchValueChange(const QString& input)
{
    m_search = input;
    Refresh();
}

QString PanelFriendlyLobby::EmptyText() const
{
    // Tells an empty server list from a search without a match.
    return m_lobbies.isEmpty() ? u"لیست لابی های دوستانه خالیه!"_s
                               : u"لابی‌ای با این نام یا شناسه پیدا نشد"_s;
}

void PanelFriendlyLobby::Refresh(CardList::Entrance entrance)
{
    QList<CardList::Row> rows;
    // as_const keeps the loop from detaching the list, which would copy it if it is shared.
    for (const Lobby& lobby : std::as_const(m_lobbies)) {
        if (Matches(lobby, m_search))
            rows.append({lobby.RoomId, QVariant::fromValue(FriendlyLobbyItem::Of(lobby, m_services))});
    }
    m_cards.Assign(rows, entrance);
    emit changed();
}

void PanelFriendlyLobby::ActionCopyTag(const QString& lobbyTag)
{
    CopyTagToClipboard(m_services, lobbyTag);
}

void PanelFriendlyLobby::Join(const QString& roomId)
{
    // Looked up afresh, since the lobby may have been removed after its card was drawn.
    const Lobby* lobby = FindLobby(roomId);
    if (!lobby || !IsInteractable())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_entry.Join(*lobby);
}
