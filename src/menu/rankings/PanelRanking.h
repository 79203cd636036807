#pragma once

#include "ui/kit/CardList.h"
#include "ui/kit/TabState.h"
#include "ui/layers/PanelManager.h"
#include "ui/profile/PlayerLine.h"
#include "wire/records/Social.h"

class UIController;
struct Services;

/// The three leaderboards that one answer brings: the top players, the player's league and his friends, with the
/// player's own place on the board shown. A row's tap opens that player's profile.
class PanelRanking : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(TabState* tabs READ Tabs CONSTANT)
    /// PlayerLines, ranked from 1.
    Q_PROPERTY(CardList* rows READ Rows CONSTANT)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    /// Shown in place of the rows; empty while there are rows.
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY changed)
    /// A PlayerLine.
    Q_PROPERTY(QVariant own READ OwnLine NOTIFY changed)
    Q_PROPERTY(bool ownShown READ IsOwnShown NOTIFY changed)
    Q_PROPERTY(QString ownTag READ OwnTag NOTIFY changed)
    /// The player's league, whose emblem the league's tab shows.
    Q_PROPERTY(QString league READ LeagueName NOTIFY changed)
    /// Its Persian name.
    Q_PROPERTY(QString leagueTitle READ LeagueTitle NOTIFY changed)
    /// The board's rows are growing in; the tabs wait, and the rows past the animated ones are hidden.
    Q_PROPERTY(bool entering READ IsEntering NOTIFY changed)

public:
    enum Tab { Top, League, Friends };
    Q_ENUM(Tab)
    /// A player missing from the board is told he is past this.
    static constexpr int kLastShownRank = 200;

    /// How a board comes in: rank i grows from i * kRowStartScale of its size after i * kRowStagger, for the first
    /// kAnimatedRows; the own place fades in after kOwnDelay. The rest show when all that is over.
    static constexpr int kAnimatedRows = 15;
    static constexpr auto kRowStagger = std::chrono::milliseconds(100);
    static constexpr auto kRowGrowth = std::chrono::milliseconds(1000);
    static constexpr double kRowStartScale = 0.05;
    static constexpr auto kOwnDelay = std::chrono::milliseconds(700);
    static constexpr auto kOwnFade = std::chrono::milliseconds(1000);
    /// From the start of a board of `rows` rows to the end of its entrance.
    static std::chrono::milliseconds EntranceLength(int rows);

    explicit PanelRanking(UIController& hub);
    ~PanelRanking() override;

    void OpenPanel();
    Q_INVOKABLE void ShowProfile(const QString& tag);

    TabState* Tabs() { return &m_tabs; }
    CardList* Rows() { return &m_rows; }
    bool IsLoading() const { return m_loading; }
    QString EmptyText() const { return m_emptyText; }
    PlayerLine Own() const { return m_own; }
    QVariant OwnLine() const { return QVariant::fromValue(m_own); }
    bool IsOwnShown() const { return m_ownShown; }
    QString OwnTag() const;
    QString LeagueName() const;
    QString LeagueTitle() const;
    bool IsEntering() const { return m_entering; }

signals:
    void changed();
    /// A board is built: its rows and the own place begin their entrance.
    void entranceStarted();

private:
    Task<> AskForBoards();
    Task<> Enter(int rows);
    void ShowBoard();
    static PlayerLine LineOf(const Classes::RankingListClass& entry, int rank);

    UIController& m_hub;
    Services& m_services;
    TabState m_tabs{3, this};
    CardList m_rows{this};
    QList<Classes::RankingListClass> m_boards[3];
    PlayerLine m_own;
    QString m_emptyText;
    bool m_ownShown = false;
    bool m_loading = false;
    /// The boards were asked for by this showing, and have not come yet.
    bool m_awaited = false;
    /// Requests for the boards, of any showing, that have no answer yet.
    int m_unanswered = 0;
    bool m_entering = false;
    Scope m_entrance;
};
