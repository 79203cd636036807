#pragma once

#include "menu/MenuScreen.h"
#include "menu/home/ExitPopup.h"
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

    /// The feature of that class (or a child of one), or null.
    template <typename Feature>
    Feature* Find() const
    {
        return findChild<Feature*>();
    }

    /// Gives a screen its name, and with that its button. The start-up sequence waits while `layer` is shown.
    void Register(MenuScreen::Id id, std::function<void()> open, Layer* layer = nullptr);
    bool IsRegistered(MenuScreen::Id id) const { return m_screens.contains(id); }
    bool IsShown(MenuScreen::Id id) const;
    /// Does nothing for a screen that has not registered.
    Q_INVOKABLE void Open(MenuScreen::Id id);

    HomeScreen& Home() const { return *m_home; }
    StatusBar& Status() const { return *m_statusBar; }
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
    Q_INVOKABLE void Open_UserInfo();
    /// A tap on anyone's avatar.
    Q_INVOKABLE void GetPlayerInfo(const QString& userTag);

signals:
    void registryChanged();

private:
    struct Entry
    {
        std::function<void()> open;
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
    std::unique_ptr<HomeFlows> m_flows;
    std::vector<std::unique_ptr<QObject>> m_features;
    std::shared_ptr<void> m_profileWait;
    bool m_roomOpen = false;
    bool m_inQueue = false;
};

/// Adds every feature of the menu to the hub. They are destroyed in the opposite order.
void InstallFeatures(UIController& hub);
