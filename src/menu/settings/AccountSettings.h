#pragma once

#include "core/Markup.h"
#include "ui/layers/PopupManager.h"

class PhoneRegistration;
struct Services;

/// The account at a glance: its tag, how the player signs in, whether this device owns it, and the linked phone,
/// masked, which is what makes it safe.
class AccountSettings : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(Markup userTagId READ UserTagId NOTIFY changed)
    Q_PROPERTY(Markup signType READ SignType NOTIFY changed)
    Q_PROPERTY(Markup securityLevel READ SecurityLevel NOTIFY changed)
    Q_PROPERTY(Markup userDevice READ UserDevice NOTIFY changed)
    Q_PROPERTY(Markup phoneConnectStatus READ PhoneConnectStatus NOTIFY changed)
    Q_PROPERTY(bool hasPhone READ HasPhone NOTIFY changed)

public:
    explicit AccountSettings(Services& services, QObject* parent = nullptr);
    ~AccountSettings() override;

    void OpenPanel();
    Q_INVOKABLE void OpenMobileRegisterPanel();
    /// A phone was linked to the account: `phone` as the server gave it.
    void ShowLinkedPhone(const QString& phone);

    Markup UserTagId() const;
    Markup SignType() const;
    Markup SecurityLevel() const;
    Markup UserDevice() const;
    Markup PhoneConnectStatus() const;
    bool HasPhone() const { return !m_phone.isEmpty(); }

signals:
    void changed();

private:
    Services& m_services;
    std::unique_ptr<PhoneRegistration> m_phoneRegistration;
    QString m_phone;
    bool m_isFilled = false;
};
