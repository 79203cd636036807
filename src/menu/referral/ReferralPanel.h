#pragma once

#include "core/Markup.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PopupManager.h"

class UIController;
struct Services;

namespace Classes {
struct CallBackResult;
}

/// Takes the code of whoever invited the player, while his level is still low enough. Once it has closed, the
/// start-up no longer offers it.
class ReferralPanel : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QString code READ Code WRITE SetCode NOTIFY changed)
    Q_PROPERTY(bool pending READ IsPending NOTIFY changed)
    Q_PROPERTY(Markup details READ Details NOTIFY changed)

public:
    static constexpr qsizetype kShortest = 6;

    explicit ReferralPanel(UIController& hub, QObject* parent = nullptr);

    void OpenPanel(Action closeAction = {});
    Q_INVOKABLE void ConfirmAction();

    QString Code() const { return m_code; }
    void SetCode(const QString& code);
    bool IsPending() const { return m_request.IsPending(); }
    Markup Details() const;

signals:
    void changed();

private:
    void ResultReferralCode(const Classes::CallBackResult& reply);

    Services& m_services;
    PendingRequest m_request;
    QString m_code;
};
