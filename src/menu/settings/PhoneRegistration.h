#pragma once

#include "core/Markup.h"
#include "core/Task.h"
#include "menu/shell/CodeLock.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PopupManager.h"

class AccountSettings;
struct Services;

namespace Classes {
struct CallBackResult;
}

/// Links a mobile number to the account in two steps: the number, which the server sends a code to, and the code.
/// A code asked for here or at sign-in holds back a new one on both for two minutes.
class PhoneRegistration : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the account popup")
    Q_PROPERTY(int step READ Step NOTIFY changed)
    Q_PROPERTY(QString phone READ Phone WRITE SetPhone NOTIFY changed)
    Q_PROPERTY(QString code READ Code WRITE SetCode NOTIFY changed)
    Q_PROPERTY(Markup confirmCaption READ ConfirmCaption NOTIFY changed)
    Q_PROPERTY(Markup resendCaption READ ResendCaption NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ CanConfirm NOTIFY changed)
    Q_PROPERTY(bool canResend READ CanResend NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ CanSubmit NOTIFY changed)
    Q_PROPERTY(Markup codeHint READ CodeHint NOTIFY changed)

public:
    enum Steps { PhoneStep, CodeStep };
    Q_ENUM(Steps)

    static constexpr std::chrono::seconds kSendLock{120};
    static constexpr std::chrono::seconds kResendAfter{59};

    PhoneRegistration(Services& services, AccountSettings& account, QObject* parent = nullptr);

    void OpenPanel();
    Q_INVOKABLE void ActionSubmitPhone();
    Q_INVOKABLE void ActionVerifyOtpCode();
    Q_INVOKABLE void ReSendOtp();

    int Step() const { return m_step; }
    QString Phone() const { return m_phone; }
    void SetPhone(const QString& phone);
    QString Code() const { return m_code; }
    void SetCode(const QString& code);
    /// With the seconds left of the lock, when it holds.
    Markup ConfirmCaption() const;
    Markup ResendCaption() const;
    bool CanConfirm() const;
    bool CanResend() const;
    bool CanSubmit() const;
    Markup CodeHint() const;

signals:
    void changed();

protected:
    /// Refused while a request waits for its answer.
    void Dismiss(bool silence) override;

private:
    Task<> ConfirmPhone(QString phone);
    void SendOtp(const QString& phone);
    void ResultSendOtp(const Classes::CallBackResult& answer);
    void ResultVerifyOtpRegisterPhone(const Classes::CallBackResult& answer);
    void Reset();

    Services& m_services;
    AccountSettings& m_account;
    PendingRequest m_request;
    CodeLock m_lock;
    int m_step = PhoneStep;
    QString m_phone;
    QString m_code;
    /// The number that the server answered for: every resend and verification is for it.
    QString m_sentTo;
    bool m_canSubmit = false;
};
