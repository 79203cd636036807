#pragma once

#include "ui/layers/PopupManager.h"

#include "ui/feedback/ToastController.h"

Q_MOC_INCLUDE("menu/UIController.h")

class AccountSettings;
class RedeemCode;
class SystemSettings;
class UIController;
struct Services;

/// The gear's popup: the way to the system settings and the account, the version, the makers' pages, support and
/// the language; for staff, two quick taps on the version switch the server's admin mode.
class SettingsPanel : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(UIController* hub READ Hub CONSTANT)
    Q_PROPERTY(QString version READ Version CONSTANT)
    Q_PROPERTY(bool hasInstagram READ HasInstagram CONSTANT)
    Q_PROPERTY(bool hasTelegram READ HasTelegram CONSTANT)

public:
    /// Two taps on the staff button closer than this are one double tap.
    static constexpr std::chrono::milliseconds kDoubleTap{400};

    explicit SettingsPanel(UIController& hub);
    ~SettingsPanel() override;

    Q_INVOKABLE void ADButtonAction();
    Q_INVOKABLE void OpenInstagram();
    Q_INVOKABLE void OpenTelegram();
    Q_INVOKABLE void SupportButton();
    Q_INVOKABLE void LanguageButton();

    UIController* Hub() const { return &m_hub; }
    QString Version() const;
    bool HasInstagram() const;
    bool HasTelegram() const;

private:
    /// False, with a toast, while the match room is up: leaving the game then would drop the player from it.
    bool MayLeaveGame();
    void OpenPage(const QUrl& page);

    UIController& m_hub;
    Services& m_services;
    std::optional<std::chrono::milliseconds> m_lastClick;
    std::unique_ptr<SystemSettings> m_system;
    std::unique_ptr<AccountSettings> m_account;
    std::unique_ptr<RedeemCode> m_giftCode;
};
