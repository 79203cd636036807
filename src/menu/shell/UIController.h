#pragma once

#include "menu/home/ExitPopup.h"
#include "menu/shell/MenuScreen.h"
#include "ui/Screen.h"
#include "ui/Services.h"
#include "ui/layers/ScreenList.h"

#include <QMap>

#include <memory>
#include <vector>

Q_MOC_INCLUDE("menu/home/HomeScreen.h")
Q_MOC_INCLUDE("menu/statusbar/StatusBar.h")

class HomeFlows;
class HomeScreen;
class PermissionController;
class StatusBar;

namespace Classes {
struct OverallRewards;
}

/// The menu scene: owns the menu's features, knows its screens by name, and runs the home screen's actions.
class UIController : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the client")
    Q_PROPERTY(HomeScreen* home READ HomePointer CONSTANT)
    Q_PROPERTY(StatusBar* statusBar READ StatusPointer CONSTANT)
    Q_PROPERTY(ScreenList* docked READ Docked CONSTANT)
    /// By MenuScreen::Id.
    Q_PROPERTY(QList<bool> registered READ Registered NOTIFY registryChanged)
    Q_PROPERTY(bool roomOpen READ IsRoomOpen NOTIFY roomOpenChanged)

public:
    explicit UIController(Services& clientServices, QObject* parent = nullptr);
    ~UIController() override;

    Services& services;

    /// Makes a feature, `Feature(hub, arguments...)`, that lives as long as the menu. See InstallFeatures.
    template <typename Feature, typename... Arguments>
    Feature& Add(Arguments&&... arguments)
    {
        auto feature = std::make_unique<Feature>(*this, std::forward<Arguments>(arguments)...);
        Feature& added = *feature;
        added.setParent(this);
        m_features.push_back(std::move(feature));
        return added;
    }

    /// The feature of that class (or a child of one), or null. For tests: screens are handed what they use.
    template <typename Feature>
    Feature* Find() const
    {
        return findChild<Feature*>();
    }

    using Opener = std::function<void(const QVariant& argument)>;

    /// Gives a screen its name, and with that its button. The start-up sequence waits while `layer` is shown.
    void Register(MenuScreen::Id id, std::function<void()> open, Layer* layer = nullptr);
    /// The same for a screen that is opened with an argument, such as a tab or a player's tag.
    void RegisterWith(MenuScreen::Id id, Opener open, Layer* layer = nullptr);
    bool IsRegistered(MenuScreen::Id id) const { return m_screens.contains(id); }
    bool IsShown(MenuScreen::Id id) const;
    /// Does nothing for a screen that has not registered. The argument is the screen's to read.
    Q_INVOKABLE void Open(MenuScreen::Id id, const QVariant& argument = {});

    /// The shop on a tab: 1 gems, 2 coins, 3 energy, 0 its first.
    Q_INVOKABLE void OpenShop(int tab = 0) { Open(MenuScreen::Shop, tab); }
    /// Anyone's public profile: the player's own at once (his account page while there is no profile screen), or
    /// another's page from what was kept of him or once the server has answered.
    Q_INVOKABLE void OpenProfile(const QString& userTag);
    void OpenReport(const ReportSubject& subject) { Open(MenuScreen::Report, QVariant::fromValue(subject)); }

    /// The tutorials that screens start when the player first reaches them.
    enum class Tutorial { Home, Guide, RankedRoom, Scenarios };
    /// Opens the tutorial unless it has run to its end before. False, "not started", also while no tutorial of
    /// that kind exists, and while a game or a room is on (the ranked room's own tutorial wants its room).
    bool StartTutorial(Tutorial tutorial);

    HomeScreen& Home() const { return *m_home; }
    StatusBar& Status() const { return *m_statusBar; }
    /// What voice chat and reminders need of the device: asked by the play buttons, the lobbies and the start-up.
    PermissionController& Permissions() const { return *m_permissions; }
    /// The start-up and after-game sequences, made by InstallFeatures from the features that they show.
    void SetFlows(std::unique_ptr<HomeFlows> flows);
    /// Screens drawn over the home screen and beneath the layers, such as the queue's bar. The strip at the
    /// bottom centre, 760 by 170, is kept free for them.
    ScreenList* Docked() { return &m_docked; }

    /// The start-up sequence after login.
    void FirstUpdate();
    /// The refresh after a game, whose rewards fly into the counters.
    void UpdateMenuAfterGame(const QList<Classes::OverallRewards>& rewardsList);
    /// Recomputes the badges; a change of the account does so by itself.
    void UpdateNotice();

    /// Kept by the matchmaking screens. While the room is open the back key is ignored and a pause disconnects.
    void SetRoomOpen(bool open);
    bool IsRoomOpen() const { return m_roomOpen; }
    void SetInQueue(bool inQueue) { m_inQueue = inQueue; }
    bool IsInQueue() const { return m_inQueue; }

    Q_INVOKABLE void JoinRankedMatchButton();
    Q_INVOKABLE void ButtonAlliance();
    Q_INVOKABLE void ButtonChat();
    /// The home screen's plate: the player's own page, with his account's business, or his profile without one.
    Q_INVOKABLE void Open_UserInfo();
    /// A tap on anyone's bare avatar: the player's own opens his account page, another's his profile once the
    /// server has answered.
    Q_INVOKABLE void GetPlayerInfo(const QString& userTag);

signals:
    void registryChanged();
    void roomOpenChanged();

private:
    struct Entry
    {
        Opener open;
        Layer* layer = nullptr;
    };

    void DisconnectFromRoom();
    HomeScreen* HomePointer() const { return m_home.get(); }
    StatusBar* StatusPointer() const { return m_statusBar.get(); }
    QList<bool> Registered() const;

    QMap<MenuScreen::Id, Entry> m_screens;
    ScreenList m_docked;
    ExitPopup m_exitPopup;
    std::unique_ptr<StatusBar> m_statusBar;
    std::unique_ptr<HomeScreen> m_home;
    std::unique_ptr<PermissionController> m_permissions;
    std::unique_ptr<HomeFlows> m_flows;
    std::vector<std::unique_ptr<QObject>> m_features;
    bool m_roomOpen = false;
    bool m_inQueue = false;
};

/// Adds every feature of the menu to the hub. They are destroyed in the opposite order.
void InstallFeatures(UIController& hub);
