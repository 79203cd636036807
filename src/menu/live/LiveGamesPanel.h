#pragma once

#include "ui/feedback/PendingRequest.h"
#include "ui/kit/CardList.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/LiveGames.h"

class UIController;

/// The running games, to watch or to referee. It follows them while closed too, for the badge on its button.
class LiveGamesPanel : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    /// The LiveGameItems of the tab.
    Q_PROPERTY(CardList* cards READ Cards CONSTANT)
    Q_PROPERTY(Tab tab READ ActiveTab NOTIFY changed)
    /// True only while the close puts the first tab back, so that the marker jumps there.
    Q_PROPERTY(bool tabJumps READ TabJumps NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY changed)

public:
    enum Tab { Ranked, Friendly };
    Q_ENUM(Tab)

    explicit LiveGamesPanel(UIController& hub);
    ~LiveGamesPanel() override;

    void OpenPanel();
    Q_INVOKABLE void Click_Tabs(LiveGamesPanel::Tab num);
    Q_INVOKABLE void Watch(const QString& gameId);
    Q_INVOKABLE void Referee(const QString& gameId);
    Q_INVOKABLE void ShowPlayer(const QString& tag);

    CardList* Cards() { return &m_cards; }
    Tab ActiveTab() const { return m_tab; }
    bool TabJumps() const { return m_tabJumps; }
    bool IsLoading() const { return m_isLoading; }
    QString EmptyText() const;

signals:
    void changed();

private:
    enum class Seat { Spectator, Referee };

    bool IsInteractable() const;
    Task<> CreatePanel(QList<Classes::LiveGamesData> liveGames);
    void UpdateLiveGamesBox(const QString& result, const Classes::LiveGamesData& liveGameInf);
    Task<> SwitchTab(Tab num);
    Task<> Join(QString gameId, Seat seat);
    void CallBackJoinLive();
    void CallBackRefereeJoin(const QString& result);
    const Classes::LiveGamesData* FindGame(const QString& gameId) const;
    void Refresh(CardList::Entrance entrance = CardList::Entrance::AtOnce);

    UIController& m_hub;
    Services& m_services;
    QList<Classes::LiveGamesData> m_games;
    CardList m_cards{this};
    Tab m_tab = Ranked;
    bool m_tabJumps = false;
    bool m_isLoading = false;
    PendingRequest m_request;
    Scope m_page;
    Scope m_joining;
};
