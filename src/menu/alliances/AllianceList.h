#pragma once

#include "core/Scope.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/kit/CardList.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/Alliance.h"
#include "wire/records/Reply.h"

#include <QPointF>

class RewardBursts;
class UIController;
struct Services;

/// The alliances that the server offers, filtered by name or tag, with the chosen one's details and the way in:
/// joining an open alliance at once, or asking an officer of one that approves its members.
class AllianceList : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    /// Cards of the alliances that match the search.
    Q_PROPERTY(CardList* rows READ Rows CONSTANT)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(QString search READ Search WRITE SetSearch NOTIFY changed)
    /// The chosen alliance's card; empty while there is none.
    Q_PROPERTY(QVariant selected READ Selected NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ HasSelection NOTIFY changed)
    Q_PROPERTY(bool canJoin READ CanJoin NOTIFY changed)
    Q_PROPERTY(QString joinCaption READ JoinCaption NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    /// The centre of the join button on the stage, told by the view: a first join's gift flies from there.
    Q_PROPERTY(QPointF origin MEMBER m_origin NOTIFY originChanged)

public:
    /// Rows stay this long after a close, so that a quick return shows them without asking again.
    static constexpr std::chrono::seconds kKeepRows{10};

    AllianceList(UIController& hub, RewardBursts& bursts);
    ~AllianceList() override;

    void OpenPanel();
    Q_INVOKABLE void Select(const QString& id);
    Q_INVOKABLE void Join();

    CardList* Rows() { return &m_rows; }
    bool IsLoading() const { return m_loading; }
    QString Search() const { return m_search; }
    void SetSearch(const QString& text);
    QVariant Selected() const;
    bool HasSelection() const { return Find(m_selected) != nullptr; }
    bool CanJoin() const;
    QString JoinCaption() const;
    bool IsBusy() const { return m_join.IsPending(); }

signals:
    void changed();
    void originChanged();

private:
    void Fill(QList<Classes::AllianceListDto> alliances);
    void Show(CardList::Entrance entrance = CardList::Entrance::AtOnce);
    void CallBackJoin(const Classes::CallBackResult& result);
    /// What the join paid, a first one's gift, flies to the coins' counter.
    void FlyGift();
    const Classes::AllianceListDto* Find(const QString& id) const;
    Task<> ForgetRows();

    Services& m_services;
    RewardBursts& m_bursts;
    CardList m_rows{this};
    QList<Classes::AllianceListDto> m_alliances;
    QString m_search;
    QString m_selected;
    PendingRequest m_join;
    Scope m_forget;
    bool m_loading = false;
    bool m_created = false;
    QPointF m_origin;
    /// The coins that the account held when the join was asked for.
    int m_coinsBefore = 0;
};
