#pragma once

#include "core/Clock.h"
#include "menu/alliances/BadgeReveal.h"
#include "menu/alliances/MemberActions.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/kit/CardList.h"
#include "ui/kit/TabState.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/Alliance.h"

class UIController;
struct Services;

/// The alliance as its members see it: badge, name, notice and figures, the leader and the members by rank, and
/// the actions that the player's rank allows. It follows the alliance as the server changes it.
class AlliancePanel : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(TabState* tabs READ Tabs CONSTANT)
    Q_PROPERTY(MemberActions* memberActions READ MemberPopup CONSTANT)
    Q_PROPERTY(BadgeReveal* reveal READ Reveal CONSTANT)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString tag READ Tag NOTIFY changed)
    Q_PROPERTY(QString notice READ Notice NOTIFY changed)
    Q_PROPERTY(QUrl badge READ Badge NOTIFY changed)
    Q_PROPERTY(int level READ Level NOTIFY changed)
    Q_PROPERTY(QString capacity READ Capacity NOTIFY changed)
    Q_PROPERTY(int totalTrophies READ TotalTrophies NOTIFY changed)
    Q_PROPERTY(QString joinType READ JoinType NOTIFY changed)
    /// Anyone may walk in, without the leaders' approval.
    Q_PROPERTY(bool openToJoin READ IsOpenToJoin NOTIFY changed)
    Q_PROPERTY(QString requiredTrophy READ RequiredTrophy NOTIFY changed)
    /// A PlayerLine, empty while the alliance has no leader.
    Q_PROPERTY(QVariant leader READ LeaderLine NOTIFY changed)
    Q_PROPERTY(bool hasLeader READ HasLeader NOTIFY changed)
    /// "1/4", "3", "0", "2": the members of each group.
    Q_PROPERTY(QStringList groupCounts READ GroupCounts NOTIFY changed)
    Q_PROPERTY(QList<bool> groupsOpen READ GroupsOpen NOTIFY changed)
    /// Members but the leader.
    Q_PROPERTY(int memberCount READ MemberCount NOTIFY changed)
    Q_PROPERTY(int rank READ Rank NOTIFY changed)
    Q_PROPERTY(QString rankTitle READ RankTitle NOTIFY changed)
    /// Pending requests to join, for those who may approve them; 0 for the others.
    Q_PROPERTY(int requestCount READ RequestCount NOTIFY changed)
    /// "+N" of those requests, whatever N; empty at none.
    Q_PROPERTY(QString requestNotice READ RequestNotice NOTIFY changed)
    Q_PROPERTY(bool canChangeSettings READ CanChangeSettings NOTIFY changed)
    Q_PROPERTY(bool canApprove READ CanApprove NOTIFY changed)
    Q_PROPERTY(bool canSendLetter READ CanSendLetter NOTIFY changed)
    Q_PROPERTY(bool canDelete READ CanDelete NOTIFY changed)
    Q_PROPERTY(bool canLeave READ CanLeave NOTIFY changed)

public:
    enum Tab { Details, Members, Technology, Events, Actions };
    Q_ENUM(Tab)

    explicit AlliancePanel(UIController& hub);
    ~AlliancePanel() override;

    void OpenPanel();

    Q_INVOKABLE void TapMember(const QString& tag);
    Q_INVOKABLE void ToggleGroup(int group);
    Q_INVOKABLE void OpenSettings();
    Q_INVOKABLE void OpenApproval();
    Q_INVOKABLE void SendLetter();
    Q_INVOKABLE void OpenList();
    Q_INVOKABLE void DeleteAlliance();
    Q_INVOKABLE void LeaveAlliance();
    /// The leaderboard and the invitation, which are still to come.
    Q_INVOKABLE void ComingSoon();

    TabState* Tabs() { return &m_tabs; }
    MemberActions* MemberPopup() { return &m_memberActions; }
    BadgeReveal* Reveal() { return &m_reveal; }
    QString Name() const;
    QString Tag() const;
    QString Notice() const;
    QUrl Badge() const;
    int Level() const;
    QString Capacity() const;
    int TotalTrophies() const;
    QString JoinType() const;
    bool IsOpenToJoin() const;
    QString RequiredTrophy() const;
    QVariant LeaderLine() const;
    bool HasLeader() const;
    /// PlayerLines of R4, R3, R2 or R1, by group 0 to 3.
    Q_INVOKABLE CardList* Group(int group) { return group >= 0 && group < 4 ? &m_groups[group] : nullptr; }
    QStringList GroupCounts() const;
    QList<bool> GroupsOpen() const { return m_groupsOpen; }
    int MemberCount() const;
    int Rank() const;
    QString RankTitle() const;
    int RequestCount() const;
    QString RequestNotice() const;
    bool CanChangeSettings() const;
    bool CanApprove() const;
    bool CanSendLetter() const;
    bool CanDelete() const;
    bool CanLeave() const;

signals:
    void changed();

private:
    const Classes::AllianceClass& Alliance() const;
    Enums::AllyRank OwnRank() const;
    /// Open, and its badge faded in.
    bool TakesTaps() const { return IsOpen() && m_reveal.IsReady(); }
    /// Lays the groups out as the server lists them, newest first; with `keepOrder` the rows on show keep their
    /// places, and one that joins or changes rank comes at the end of its group.
    void Fill(bool keepOrder);
    void Deny();
    Task<> Delete();
    Task<> Leave();
    void CallBackMemberState(bool ok);

    UIController& m_hub;
    Services& m_services;
    TabState m_tabs{5, this};
    /// The marker's slide to a new tab; no other tab is taken before it ends.
    static constexpr std::chrono::milliseconds kTabSwitch{200};
    Clock::Duration m_switchEnds{};
    MemberActions m_memberActions;
    BadgeReveal m_reveal;
    CardList m_groups[4]{CardList(this), CardList(this), CardList(this), CardList(this)};
    /// The tags of each group's rows, top to bottom.
    QStringList m_shown[4];
    QList<bool> m_groupsOpen{true, true, true, true};
    PendingRequest m_leave;
    PendingRequest m_remove;
};
