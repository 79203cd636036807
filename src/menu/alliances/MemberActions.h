#pragma once

#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PopupManager.h"
#include "wire/records/Alliance.h"

class UIController;

/// What an officer may do to one member: see his profile, promote, demote or kick him. An action holds the popup
/// until its answer, which closes it.
class MemberActions : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the alliance's screen")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QStringList actions READ Actions NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)

public:
    explicit MemberActions(UIController& hub, QObject* parent = nullptr);
    ~MemberActions() override;

    void OpenFor(const Classes::AllianceMember& member);
    /// "profile", "promote", "demote" or "kick".
    Q_INVOKABLE void Act(const QString& action);

    /// Empty while closed.
    const QString& MemberTag() const { return m_tag; }
    QString Name() const { return m_name; }
    QStringList Actions() const { return m_actions; }
    bool IsBusy() const { return m_request.IsPending(); }

signals:
    void changed();

private:
    UIController& m_hub;
    QString m_tag;
    QString m_name;
    QStringList m_actions;
    PendingRequest m_request;
};
