/*
 * Builds the lasting parts of the menu and its features, keeps a table of screens by id, and
 * routes the home screen's taps through it. Features register an opener and, if they like, a
 * layer; Open uses the first and IsShown the second. The room flag steers much of the rest: it
 * switches off the back key, holds back tours and the player's own page, and makes a suspend cut
 * the connection. SetFlows must have been called before FirstUpdate or UpdateMenuAfterGame, which
 * use the flows without a null check.
 */
#include "menu/shell/UIController.h"

#include "audio/DataSound.h"
#include "core/Preferences.h"
#include "menu/home/HomeFlows.h"
#include "menu/home/HomeScreen.h"
#include "menu/prompts/PermissionController.h"
#include "menu/statusbar/StatusBar.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ToastController.h"
#include "ui/feedback/WaitingController.h"
#include "ui/layers/LayerStack.h"
#include "voice/VoiceManager.h"

#include <QMetaEnum>

UIController::UIController(Services& clientServices, QObject* parent)
    : Screen(ViewAt(u"menu/shell/MenuView.qml"), parent)
    , services(clientServices)
    , m_exitPopup(services.layers, services.platform, this)
    , m_statusBar(std::make_unique<StatusBar>(services, this))
    , m_home(std::make_unique<HomeScreen>(services, this))
    , m_permissions(std::make_unique<PermissionController>(*this))
{
    connect(&services.platform, &Platform::suspendedChanged, this, [this](bool suspended) {
        if (suspended && m_roomOpen)
            DisconnectFromRoom();
    });
    // Stays last in the constructor: features receive this hub and may reach for its status bar,
    // home screen and permissions at once.
    InstallFeatures(*this);
}

UIController::~UIController()
{
    Retire();
    // The flows go first, as they are made from the features. The openers follow, since their
    // lambdas can point into a feature, as the shop's does, and the features go last.
    m_flows.reset();
    m_screens.clear();
    // Popped from the back, so a feature goes before the earlier ones that it may refer to. The
    // vector's own destructor promises no such order.
    while (!m_features.empty())
        m_features.pop_back();
    // Gives the back key back if the menu is destroyed while a room is open.
    SetRoomOpen(false);
}

void UIController::Register(MenuScreen::Id id, std::function<void()> open, Layer* layer)
{
    RegisterWith(
        id, [open = std::move(open)](const QVariant&) { open(); }, layer);
}

void UIController::RegisterWith(MenuScreen::Id id, Opener open, Layer* layer)
{
    // Registering an id again replaces its earlier entry.
    m_screens.insert(id, {std::move(open), layer});
    emit registryChanged();
}

void UIController::SetFlows(std::unique_ptr<HomeFlows> flows)
{
    m_flows = std::move(flows);
}

bool UIController::IsShown(MenuScreen::Id id) const
{
    // An unknown id yields a default Entry, whose null layer reads as not shown. A screen
    // registered without a layer reads the same.
    const Layer* layer = m_screens.value(id).layer;
    return layer && layer->IsShown();
}

void UIController::Open(MenuScreen::Id id, const QVariant& argument)
{
    // The opener is a copy, so it stays alive even if it changes the registry while it runs.
    if (const Opener open = m_screens.value(id).open)
        open(argument);
}

bool UIController::StartTutorial(Tutorial tutorial)
{
    struct Kind
    {
        MenuScreen::Id screen;
        QString flag;
    };
    static const QHash<Tutorial, Kind> kinds{
        {Tutorial::Home, {MenuScreen::HomeTutorial, u"HomeTutorial"_s}},
        {Tutorial::Guide, {MenuScreen::GuideTutorial, u"GuideTutorial"_s}},
        {Tutorial::RankedRoom, {MenuScreen::RoomTutorial, u"RmrTutorial"_s}},
        {Tutorial::Scenarios, {MenuScreen::ScenariosTutorial, u"ScenarioTutorialCtr"_s}},
    };
    // A tour waits for the menu: never over a game, nor, but the room's own, over a room.
    using State = PlayerInfo::PlayerState;
    const State state = services.player.playerState();
    const bool inMenu =
        tutorial == Tutorial::RankedRoom ? state == State::MatchingRoom : state == State::InLobby && !m_roomOpen;
    const Kind kind = kinds.value(tutorial);
    // The flag is only read: starting a tour does not mark it as done.
    if (!inMenu || !IsRegistered(kind.screen) || services.preferences.GetInt(kind.flag) != 0)
        return false;
    Open(kind.screen);
    return true;
}

QList<bool> UIController::Registered() const
{
    // One slot per key of the enum, false unless registered. The id itself is the index, so the
    // enum's values must run from 0 without gaps.
    QList<bool> registered(QMetaEnum::fromType<MenuScreen::Id>().keyCount());
    for (const MenuScreen::Id id : m_screens.keys())
        registered[id] = true;
    return registered;
}

void UIController::FirstUpdate()
{
    m_flows->FirstUpdate();
}

void UIController::UpdateMenuAfterGame(const QList<Classes::OverallRewards>& rewardsList)
{
    m_flows->UpdateMenuAfterGame(rewardsList);
}

void UIController::UpdateNotice()
{
    m_home->UpdateNotice();
}

void UIController::SetRoomOpen(bool open)
{
    services.layers.SetBackEnabled(!open);
    // The signal goes out only on a real change: setting true twice emits once.
    if (std::exchange(m_roomOpen, open) != open)
        emit roomOpenChanged();
}

void UIController::JoinRankedMatchButton()
{
    // When both flags are set, the toast speaks of the room.
    if (m_roomOpen || m_inQueue) {
        services.sounds.PlaySound(DataSound::ButtonClick);
        services.toasts.AddToast(ToastController::Type::Warning,
                                 m_roomOpen
                                     ? u"زمانی که در لابی بازی دوستانه هستید، نمی توانید وارد بازی امتیازی شوید"_s
                                     : u"در حال جستجوی بازیکن برای بازی امتیازی"_s);
        return;
    }
    if (m_permissions->EnsureVoicePermissions(true))
        Open(MenuScreen::ScenarioSelector);
}

void UIController::ButtonAlliance()
{
    const bool isMember = !services.player.u().Alliance.AllianceId.isEmpty();
    Open(isMember ? MenuScreen::Alliance : MenuScreen::CreateOrJoinAlliance);
}

void UIController::ButtonChat()
{
    if (!m_home->IsChatLocked()) {
        Open(MenuScreen::Chat);
        return;
    }
    const Markup level = Markup::StringFont(services.player.GameConfig().RqLvChatRoom, Markup::Fonts::PlayGold);
    services.toasts.AddToast(ToastController::Type::Warning,
                             u"دسترسی به اتاق گفتگو در سطح "_s + level + u" آزاد میشه"_s);
}

void UIController::Open_UserInfo()
{
    if (m_roomOpen) {
        services.sounds.PlaySound(DataSound::ButtonClick);
        services.toasts.AddToast(ToastController::Type::Warning,
                                 u"زمانی که در لابی بازی دوستانه هستید، نمی توانید وارد پروفایل حساب خود شوید"_s);
        return;
    }
    if (IsRegistered(MenuScreen::Account))
        Open(MenuScreen::Account);
    else
        Open(MenuScreen::Profile, services.player.u().Tag);
}

void UIController::OpenProfile(const QString& userTag)
{
    // The account page stands in only for the player's own tag; without a profile screen, another
    // player's tag opens nothing.
    if (IsRegistered(MenuScreen::Profile))
        Open(MenuScreen::Profile, userTag);
    else if (userTag == services.player.u().Tag)
        Open(MenuScreen::Account);
}

void UIController::GetPlayerInfo(const QString& userTag)
{
    if (userTag.isEmpty())
        return;
    // The tag travels inside an AvatarTap, which lets the profile's opener tell this tap from
    // OpenProfile, where it is a plain string.
    if (userTag == services.player.u().Tag)
        Open_UserInfo();
    else
        Open(MenuScreen::Profile, QVariant::fromValue(AvatarTap{userTag}));
}

void UIController::DisconnectFromRoom()
{
    // The connection first: the room then drops a pending voice login instead of reporting its failure.
    services.connection.CloseConnection();
    services.voice.EndVoiceService();
    services.errorPanel.SetUpError(u"خطای شبکه"_s,
                                   u"نیاز به اتصال مجدد، زمانی که در لابی هستید، از مینیمایز کردن بازی خودداری کنید"_s);
}
