/*
 * Declares the gift-code popup: the view writes the code and confirms it, the answer arrives in a
 * private coroutine, and one signal refreshes both the code and the pending state.
 */
#pragma once

#include "core/Task.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PopupManager.h"

class ClaimableRewards;
class UIController;
struct Services;

namespace Classes {
struct CallBackResult;
}

/// A gift code: the server checks it, and its rewards are collected in the rewards popup.
class RedeemCode : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QString code READ Code WRITE SetCode NOTIFY changed)
    Q_PROPERTY(bool pending READ IsPending NOTIFY changed)

public:
    // Measured after trimming: four characters are refused with a toast, five are sent.
    static constexpr qsizetype kShortest = 5;

    RedeemCode(UIController& hub, ClaimableRewards& claimable, QObject* parent = nullptr);

    void OpenPanel();
    Q_INVOKABLE void ConfirmAction();

    QString Code() const { return m_code; }
    void SetCode(const QString& code);
    bool IsPending() const { return m_request.IsPending(); }

signals:
    void changed();

private:
    Task<> ResultGiftCode(Classes::CallBackResult reply);

    // Held by reference and not owned, so both must outlive this popup.
    ClaimableRewards& m_claimable;
    Services& m_services;
    PendingRequest m_request;
    QString m_code;
};
