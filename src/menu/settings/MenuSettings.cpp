/*
 * Builds the settings popup and the account popup and registers three screens with the hub, two of
 * them served by the same panel. The panel's callbacks capture the hub by reference, so it has to
 * outlive them.
 */
#include "menu/settings/MenuSettings.h"

#include "core/Literals.h"
#include "menu/settings/AccountSettings.h"
#include "menu/shell/UIController.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/settings/SystemSettings.h"

MenuSettings::MenuSettings(UIController& hub)
    : m_panel(std::make_unique<SettingsPanel>(hub.services, SettingsPanel::Place::Menu, this))
    , m_account(std::make_unique<AccountSettings>(hub.services, this))
{
    m_panel->isRoomOpen = [&hub] { return hub.IsRoomOpen(); };
    m_panel->AddRow({u"account"_s, u"حساب کاربری"_s, u"id-card"_s, [this] { m_account->OpenPanel(); }});
    // Asked once, while this object is built: the referral screen has to be registered before
    // that, or its row is left out.
    if (hub.IsRegistered(MenuScreen::ReferralSettings)) {
        m_panel->AddRow({u"referral"_s, u"دعوت از دوستان"_s, u"conversation"_s,
                         [&hub] { hub.Open(MenuScreen::ReferralSettings); }});
    }
    hub.Register(
        MenuScreen::Settings, [this] { m_panel->Open(); }, m_panel.get());
    hub.Register(
        MenuScreen::SystemSettings, [this] { m_panel->OpenSystemSettings(); }, &m_panel->System());
    hub.Register(
        MenuScreen::AccountSettings, [this] { m_account->OpenPanel(); }, m_account.get());
}

MenuSettings::~MenuSettings() = default;
