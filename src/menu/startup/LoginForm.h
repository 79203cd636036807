#pragma once

#include "menu/shell/CodeLock.h"
#include "menu/startup/SignInForm.h"
#include "ui/feedback/PendingRequest.h"

#include <optional>

namespace Classes {
struct CallBackResult;
}

/// Signs an existing account in with a phone number and a one-time code.
class LoginForm : public SignInForm
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the start-up screen")
    Q_PROPERTY(QString phone READ Phone WRITE SetPhone NOTIFY entriesChanged)
    Q_PROPERTY(QString code READ Code WRITE SetCode NOTIFY entriesChanged)
    Q_PROPERTY(Markup codeHint READ CodeHint NOTIFY entriesChanged)
    Q_PROPERTY(bool canRequestCode READ CanRequestCode NOTIFY countdownChanged)
    Q_PROPERTY(Markup submitCaption READ SubmitCaption NOTIFY countdownChanged)
    Q_PROPERTY(Markup resendCaption READ ResendCaption NOTIFY countdownChanged)

public:
    enum Step { RulesStep = kRulesStep, PhoneStep, CodeStep };
    Q_ENUM(Step)

    explicit LoginForm(Services& services);

    Q_INVOKABLE void SubmitPhone();
    Q_INVOKABLE void SubmitCode();
    Q_INVOKABLE void ReSendOtp();
    Q_INVOKABLE void BackToPhone();
    /// Empties the code field and takes input again, after the server has refused a code.
    void RefreshOtpView();

    QString Phone() const { return m_phone; }
    void SetPhone(const QString& phone);
    QString Code() const { return m_code; }
    void SetCode(const QString& code);
    Markup CodeHint() const;
    bool CanRequestCode() const { return m_codeLock.SecondsLeft() == 0 && !m_request.IsPending(); }
    Markup SubmitCaption() const;
    Markup ResendCaption() const;

signals:
    void entriesChanged();
    void countdownChanged();

private:
    void ClearEntries() override;
    void RequestCode(const QString& phone);
    void ResultOtpSend(const Classes::CallBackResult& answer);
    Markup WithCountdown(const QString& caption, const QString& size = {}) const;

    QString m_phone;
    QString m_code;
    /// The number as the server echoed it, which is what it expects back with the code.
    QString m_sentTo;
    PendingRequest m_request;
    CodeLock m_codeLock;
    /// The countdown was started by an early tap on resend, whose seconds then stand out larger.
    bool m_isResendHeldBack = false;
};
