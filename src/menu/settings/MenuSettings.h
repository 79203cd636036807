#pragma once

#include <QObject>

#include <memory>

class AccountSettings;
class SettingsPanel;
class UIController;

/// The settings as the menu offers them: the gear's popup, with rows for the account and the referral beside the
/// system settings.
class MenuSettings : public QObject
{
    Q_OBJECT

public:
    explicit MenuSettings(UIController& hub);
    ~MenuSettings() override;

private:
    std::unique_ptr<SettingsPanel> m_panel;
    std::unique_ptr<AccountSettings> m_account;
};
