#pragma once

#include "core/Scope.h"
#include "menu/alliances/BadgeReveal.h"
#include "menu/alliances/BadgeSelector.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/kit/TextEntry.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/Alliance.h"
#include "wire/records/Reply.h"

class Purchase;
class UIController;
struct Services;

/// One form for founding an alliance and for changing one's own: name, tag, notice, join type, required trophies
/// and badge. Founding costs gems; so does a new name later.
class AllianceForm : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(bool creating READ IsCreating NOTIFY changed)
    Q_PROPERTY(TextEntry* name READ NameEntry CONSTANT)
    Q_PROPERTY(TextEntry* tag READ TagEntry CONSTANT)
    Q_PROPERTY(TextEntry* notice READ NoticeEntry CONSTANT)
    Q_PROPERTY(QString joinType READ JoinTypeLabel NOTIFY changed)
    Q_PROPERTY(int requiredTrophy READ RequiredTrophy NOTIFY changed)
    Q_PROPERTY(QUrl badge READ Badge NOTIFY changed)
    /// Gems to found the alliance, or to rename it; 0 while the name stays.
    Q_PROPERTY(int price READ Price NOTIFY changed)
    /// What a new name would cost, told from the settings' opening.
    Q_PROPERTY(int renamePrice READ RenamePrice NOTIFY changed)
    Q_PROPERTY(BadgeReveal* reveal READ Reveal CONSTANT)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    Q_PROPERTY(BadgeSelector* badges READ Badges CONSTANT)

public:
    static constexpr int kTrophyStep = 100;

    AllianceForm(UIController& hub, Purchase& purchase);
    ~AllianceForm() override;

    /// An empty form, opened by the create-or-join popup.
    void OpenCreate();
    /// The player's alliance as it is; for ranks R4 and R5.
    void OpenSettings();

    Q_INVOKABLE void NextJoinType();
    Q_INVOKABLE void StepTrophies(int step);
    Q_INVOKABLE void ChangeBadge();
    Q_INVOKABLE void Submit();

    bool IsCreating() const { return m_creating; }
    TextEntry* NameEntry() { return &m_name; }
    TextEntry* TagEntry() { return &m_tag; }
    TextEntry* NoticeEntry() { return &m_notice; }
    QString JoinType() const { return m_joinType; }
    QString JoinTypeLabel() const;
    int RequiredTrophy() const { return m_requiredTrophy; }
    QUrl Badge() const;
    int Price() const;
    int RenamePrice() const;
    /// Submitting, or still revealing its badge.
    bool IsBusy() const { return m_submitting.IsBusy() || m_request.IsPending() || !m_reveal.IsReady(); }
    BadgeReveal* Reveal() { return &m_reveal; }
    BadgeSelector* Badges() { return &m_badges; }

signals:
    void changed();

protected:
    // A new alliance's form is left with the room growing away behind it.
    void Dismiss(bool silence) override
    {
        m_creating ? CloseFullScreenWithOutScale(silence) : CloseFullScreen(silence);
    }

private:
    void Reset();
    void FollowBadge();
    /// The first refusal of what was typed, shown; false when all is well.
    bool Refuses(bool checkTag);
    Task<> Create();
    Task<> Change();
    Classes::CreateAllianceData Typed() const;
    void CallBackCreate(const Classes::CallBackResult& result);
    void CallBackChangeData(const Classes::CallBackResult& result);
    Task<> TellApplied(bool paid);
    void CallBackChangeBadge(const Classes::CallBackResult& result);

    Purchase& m_purchase;
    Services& m_services;
    BadgeSelector m_badges;
    BadgeReveal m_reveal;
    TextEntry m_name;
    TextEntry m_tag;
    TextEntry m_notice;
    QString m_joinType;
    int m_requiredTrophy = 0;
    Classes::AllianceBadges m_badge;
    PendingRequest m_request;
    Scope m_submitting;
    Scope m_applied;
    bool m_creating = true;
};
