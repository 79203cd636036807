/*
 * Collects the device permissions for voice chat one at a time and then opens the screen the
 * player was heading for; notifications have a separate request. EnsureVoicePermissions explains,
 * AskForPermissions requests, and PermissionResponse takes the answer and calls AskForPermissions
 * again. m_asked and m_isRanked carry the state between request and answer.
 */
#include "menu/prompts/PermissionController.h"

#include "core/Guarded.h"
#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "session/LocalNotifications.h"
#include "ui/feedback/ErrorPopup.h"

using Permission = Platform::Permission;

PermissionController::PermissionController(UIController& hub)
    : QObject(&hub)
    , m_hub(hub)
    , m_platform(hub.services.platform)
{
    connect(&m_platform, &Platform::permissionAnswered, this, &PermissionController::PermissionResponse);
}

std::optional<Permission> PermissionController::MissingForVoice() const
{
    // The order decides what is asked first: with both missing, Bluetooth comes first and the
    // microphone after it is allowed.
    for (const Permission permission : {Permission::BluetoothConnect, Permission::Microphone}) {
        if (!m_platform.HasPermission(permission))
            return permission;
    }
    return std::nullopt;
}

bool PermissionController::IsMicPermissionGranted() const
{
    return !MissingForVoice();
}

bool PermissionController::IsNotifPermissionGranted() const
{
    return m_platform.HasPermission(Permission::Notifications);
}

bool PermissionController::EnsureVoicePermissions(bool isRanked)
{
    if (IsMicPermissionGranted())
        return true;
    // The caller gets false at once and must not open the screen itself; AskForPermissions does so
    // after the player's consent and the last allowed permission.
    m_hub.services.errorPopup.SetupConfirmPopupWithSa(
        u"درخواست دسترسی"_s,
        u"گفتگو با دیگر بازیکنان در بازی به روش صوتی می باشد، بنابراین نیازست به بازی دسترسی های مورد نیاز که در ادامه درخواست می کند را بدهید، در غیر اینصورت امکان ورود به بازی را نخواهید داشت."_s,
        u"تایید"_s, Guarded(this, [this, isRanked] { AskForPermissions(isRanked); }));
    return false;
}

// Each call requests at most one permission. With both missing it runs three times: it asks for
// Bluetooth, asks for the microphone, then finds nothing missing and opens the screen.
void PermissionController::AskForPermissions(bool isRanked)
{
    // Kept in a member because the answer arrives by signal and does not say which screen was
    // wanted.
    m_isRanked = isRanked;
    m_asked = MissingForVoice();
    if (m_asked)
        m_platform.RequestPermission(*m_asked);
    else
        m_hub.Open(isRanked ? MenuScreen::ScenarioSelector : MenuScreen::FriendlyLobbies);
}

void PermissionController::AskNotifPermissions()
{
    const auto request = Guarded(this, [this] { m_platform.RequestPermission(Permission::Notifications); });
    m_hub.services.errorPopup.SetupConfirmPopupWithSa(
        u"درخواست ارسال نوتیفیکشن"_s,
        u"برای اطلاع دادن به شما هنگام بازشدن صندوقچه ها و ... نیازه که دسترسی ارسال نوتیفیکشن رو به بازی بدی. اگر به این موارد نیازی نداری و نمی خوای دیگه این درخواست رو ببینی، از بخش تنظیمات گزینه ارسال نوتیفیکشن رو غیر فعال کن."_s,
        u"باشه"_s, request, request);
}

void PermissionController::PermissionResponse(Permission permission, Platform::PermissionStatus status)
{
    const bool allowed = status == Platform::PermissionStatus::Allowed;
    // Handled ahead of the m_asked test, which a notification answer cannot pass: MissingForVoice
    // yields just the two voice permissions.
    if (permission == Permission::Notifications && allowed)
        m_hub.services.notifications.SetupNotifications();
    // An empty m_asked differs from any permission, so an answer without an open voice request
    // ends here.
    if (permission != m_asked)
        return;
    // Reset before the next call, which may store a new request in m_asked; a reset afterwards
    // would erase it and its answer would be ignored.
    m_asked.reset();
    if (allowed)
        AskForPermissions(m_isRanked);
}
