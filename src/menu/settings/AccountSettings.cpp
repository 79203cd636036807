/*
 * Presents the account as ready-made rich text, with one changed signal for all its properties.
 * The phone number is copied from the player's record at the first opening and afterwards replaced
 * only by ShowLinkedPhone. That copy decides the security level, the masked phone line and whether
 * the registration panel may open, while the other texts are read from the player and the settings
 * on each call.
 */
#include "menu/settings/AccountSettings.h"

#include "core/Literals.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "menu/settings/PhoneRegistration.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"

AccountSettings::AccountSettings(Services& services, QObject* parent)
    : PopupManager(services.layers, ViewAt(u"menu/settings/AccountSettingsView.qml"), parent)
    , m_services(services)
    , m_phoneRegistration(std::make_unique<PhoneRegistration>(services, *this, this))
{
}

// Defined here, where PhoneRegistration is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
AccountSettings::~AccountSettings() = default;

void AccountSettings::OpenMobileRegisterPanel()
{
    // An account with a linked phone has nothing to register, so the call does nothing.
    if (!HasPhone())
        m_phoneRegistration->OpenPanel();
}

void AccountSettings::OpenPanel()
{
    // Filled once; afterwards only a linked phone changes it.
    if (!std::exchange(m_isFilled, true)) {
        m_phone = m_services.player.u().Phone;
        emit changed();
    }
    Open();
}

void AccountSettings::ShowLinkedPhone(const QString& phone)
{
    // Also marks the page as filled, so that a first opening after this does not overwrite the new
    // number with the one in the player's record.
    m_isFilled = true;
    m_phone = phone;
    emit changed();
}

Markup AccountSettings::UserTagId() const
{
    return Markup::FromTags(u"کد شناسایی :<br>"_s) +
           Markup::StringFont(Markup::Plain(m_services.player.u().Tag.toUpper()), Markup::Fonts::Lilita, u"#FFE326"_s);
}

Markup AccountSettings::SignType() const
{
    using Mode = PlayerInfo::LoginMode;
    switch (m_services.player.loginMode()) {
    case Mode::PhoneNumber:
        return Markup::FromTags(u"نحوه ورود به حساب :<br><color=#FFE326>ورود با حساب ووسکهولد</color>"_s);
    case Mode::Device:
        return Markup::FromTags(u"نحوه ورود به حساب :<br><color=#FFE326>ورود با دستگاه</color>"_s);
    // Any login mode other than the two above reads as a guest.
    default:
        return Markup::FromTags(u"نحوه ورود به حساب :<br>ورود مهمان"_s);
    }
}

Markup AccountSettings::SecurityLevel() const
{
    return HasPhone() ? Markup::FromTags(u"<color=#47D134>امنیت حساب : قوی</color>"_s)
                      : Markup::FromTags(u"<color=#FF6A00>امنیت حساب : ضعیف</color>"_s);
}

Markup AccountSettings::UserDevice() const
{
    // The account counts as connected to this device only when its Did equals the device id in the
    // settings.
    return m_services.player.u().Did == m_services.settings.deviceId
               ? Markup::FromTags(u"متصل به دستگاه فعلی"_s)
               : Markup::FromTags(u"<color=#FFE326>متصل به دستگاهی دیگر</color>"_s);
}

Markup AccountSettings::PhoneConnectStatus() const
{
    // Without a phone there is nothing to mask, and the line stays empty.
    if (!HasPhone())
        return {};
    const QString masked = Utility::PhoneStringSecurity(m_phone, 4, 5, u"*****"_s, true);
    return Markup::FromTags(u"متصل به "_s) + Markup::StringFont(Markup::Plain(masked), Markup::Fonts::Lilita);
}
