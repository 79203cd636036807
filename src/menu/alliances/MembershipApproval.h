#pragma once

#include "ui/feedback/PendingRequest.h"
#include "ui/kit/CardList.h"
#include "ui/layers/PopupManager.h"
#include "wire/records/Alliance.h"
#include "wire/records/Reply.h"

class UIController;
struct Services;

/// The requests to join the alliance, for its officers to accept or reject one at a time.
class MembershipApproval : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    /// Cards: `line`, a PlayerLine with "accept" and "reject", `trophy` as sent, and `male`.
    Q_PROPERTY(CardList* rows READ Rows CONSTANT)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)

public:
    explicit MembershipApproval(UIController& hub);
    ~MembershipApproval() override;

    void OpenPanel();
    Q_INVOKABLE void Act(const QString& tag, const QString& action);
    Q_INVOKABLE void ShowProfile(const QString& tag);

    CardList* Rows() { return &m_rows; }
    bool IsLoading() const { return m_loading; }
    bool IsBusy() const { return m_decision.IsPending(); }

signals:
    void changed();

private:
    void Fill();
    void CallBackDecision(const Classes::CallBackResult& result);

    UIController& m_hub;
    Services& m_services;
    CardList m_rows{this};
    QList<Classes::MmApprovalDto> m_requests;
    PendingRequest m_decision;
    bool m_loading = false;
};
