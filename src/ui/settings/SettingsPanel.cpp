/*
 * Backs a popup whose buttons lead to the system settings, to rows added by its owner, or out of
 * the game. The web pages and support first pass MayLeaveGame, which refuses with a toast while
 * the room is open. Support then opens directly from the menu, but at a table only after the
 * player confirms. The system settings are one object, made with the panel and reused at each
 * opening.
 */
#include "ui/settings/SettingsPanel.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ToastController.h"
#include "ui/settings/SystemSettings.h"

#include <QVariantMap>

SettingsPanel::SettingsPanel(Services& services, Place place, QObject* parent)
    : PopupManager(services.layers, ViewAt(u"ui/settings/SettingsPanelView.qml"), parent)
    , m_services(services)
    , m_place(place)
    , m_system(std::make_unique<SystemSettings>(services, this))
{
}

// Defined here because the header only forward-declares SystemSettings, and unique_ptr needs the
// complete type to delete it.
SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::AddRow(Row row)
{
    m_rows.push_back(std::move(row));
    emit rowsChanged();
}

QVariantList SettingsPanel::Rows() const
{
    QVariantList rows;
    for (const Row& row : m_rows)
        rows.append(QVariantMap{{u"name"_s, row.name}, {u"text"_s, row.text}, {u"icon"_s, row.icon}});
    return rows;
}

void SettingsPanel::OpenSystemSettings()
{
    m_system->OpenPanel();
}

void SettingsPanel::OpenRow(const QString& name)
{
    // With duplicate names only the first row can open. An unknown name or a row without a
    // callback does nothing.
    const auto row = std::ranges::find(m_rows, name, &Row::name);
    if (row != m_rows.end() && row->open)
        row->open();
}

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

void SettingsPanel::ADButtonAction()
{
    if (m_services.player.u().Rank == Words::AccountRank::Gamer)
        return;
    const auto now = m_services.clock.Elapsed();
    // After a tap at 1000 ms, one at 1399 ms sends the command and one at 1400 ms does not.
    if (m_lastClick && now < *m_lastClick + kDoubleTap)
        m_services.connection.Send("ADWork", {});
    // Kept even after a double tap, so a quick third tap sends the command again.
    m_lastClick = now;
}

bool SettingsPanel::MayLeaveGame()
{
    // An owner that sets no callback is treated as having no open room.
    if (!isRoomOpen || !isRoomOpen())
        return true;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_services.toasts.AddToast(ToastController::Type::Warning,
                               u"زمانی که اتاق انتظار بازی پنهان شده، نمی توانید وارد این بخش شوید"_s);
    return false;
}

void SettingsPanel::OpenPage(const QUrl& page)
{
    // The room is checked first, so the warning appears even when the page is empty.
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
    if (!MayLeaveGame())
        return;
    if (m_place == Place::Menu)
        m_services.connection.OpenSupport();
    else
        WhileShown().Start(AskForSupport());
}

Task<> SettingsPanel::AskForSupport()
{
    ErrorPopup::Request question{
        .title = u"ارتباط با پشتیبانی"_s,
        .details = Markup::Plain(u"به دلیل برخی مسائل امنیتی، در صورت ترک صفحه بازی و ورود به بخش پشتیبانی، ارتباط شما "
                                 u"با بازی قطع خواهد شد و پس از بازگشت باید از کلید اتصال مجدد استفاده کنید تا به "
                                 u"ادامه بازی برگردید."_s),
        .btnTitle = u"تایید و ادامه"_s,
    };
    const bool confirmed = co_await m_services.errorPopup.Ask(question);
    if (confirmed)
        m_services.connection.OpenSupport();
}

void SettingsPanel::LanguageButton()
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_services.toasts.AddToast(ToastController::Type::Warning, u"در حال حاضر تنها از زبان فارسی پشتیبانی می شود"_s);
}
