/*
 * Runs the settings popup, which owns the system, account and gift-code popups and registers all
 * four with the hub. Web pages and support first pass a check that refuses them with a toast while
 * a room is open.
 */
#include "menu/settings/SettingsPanel.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "core/Settings.h"
#include "menu/UIController.h"
#include "menu/settings/AccountSettings.h"
#include "menu/settings/RedeemCode.h"
#include "menu/settings/SystemSettings.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"

SettingsPanel::SettingsPanel(UIController& hub)
    : PopupManager(hub.services.layers, ViewAt(u"menu/settings/SettingsPanelView.qml"), &hub)
    , m_hub(hub)
    , m_services(hub.services)
    , m_system(std::make_unique<SystemSettings>(hub.services, this))
    , m_account(std::make_unique<AccountSettings>(hub.services, this))
    , m_giftCode(std::make_unique<RedeemCode>(hub, this))
{
    hub.Register(
        MenuScreen::Settings, [this] { Open(); }, this);
    hub.Register(
        MenuScreen::SystemSettings, [this] { m_system->OpenPanel(); }, m_system.get());
    hub.Register(
        MenuScreen::AccountSettings, [this] { m_account->OpenPanel(); }, m_account.get());
    hub.Register(
        MenuScreen::GiftCode, [this] { m_giftCode->OpenPanel(); }, m_giftCode.get());
}

SettingsPanel::~SettingsPanel() = default;

QString SettingsPanel::Version() const
{
    return u"Game Version: [%1]"_s.arg(m_services.settings.appVersion);
}

bool SettingsPanel::HasInstagram() const
{
    return !m_services.settings.instagramPage.isEmpty();
}

bool SettingsPanel::HasTelegram() const
{
    return !m_services.settings.telegramPage.isEmpty();
}

// Ignores players whose rank is "Gamer". For others, two taps less than 400 ms apart send the
// request: taps at 1000 and 1300 ms do, taps at 1000 and 1400 ms do not, as the comparison is
// strict. Before the first tap m_lastClick is empty, so a single tap only records its time.
void SettingsPanel::ADButtonAction()
{
    if (m_services.player.u().Rank == u"Gamer")
        return;
    const auto now = m_services.clock.Elapsed();
    if (m_lastClick && now < *m_lastClick + kDoubleTap)
        m_services.connection.Send("ADWork", {});
    m_lastClick = now;
}

bool SettingsPanel::MayLeaveGame()
{
    if (!m_hub.IsRoomOpen())
        return true;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_services.toasts.AddToast(ToastController::Type::Warning,
                               u"زمانی که اتاق انتظار بازی پنهان شده، نمی توانید وارد این بخش شوید"_s);
    return false;
}

void SettingsPanel::OpenPage(const QUrl& page)
{
    // The room is checked first, so its toast appears even when no page is set; an empty address
    // is then dropped silently.
    if (MayLeaveGame() && !page.isEmpty())
        m_services.platform.OpenWebPage(page);
}

void SettingsPanel::OpenInstagram()
{
    OpenPage(m_services.settings.instagramPage);
}

void SettingsPanel::OpenTelegram()
{
    OpenPage(m_services.settings.telegramPage);
}

void SettingsPanel::SupportButton()
{
    // Support opens through the connection rather than as a web page, so it makes the room check
    // itself instead of going through OpenPage.
    if (MayLeaveGame())
        m_services.connection.OpenSupport();
}

// Changes no setting; it only tells the player that Persian is the one language supported.
void SettingsPanel::LanguageButton()
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_services.toasts.AddToast(ToastController::Type::Warning, u"در حال حاضر تنها از زبان فارسی پشتیبانی می شود"_s);
}
