/*
 * Hands the page and the store scheme from the settings to the platform, and turns a failure into
 * a warning toast.
 */
#include "menu/shell/Market.h"

#include "core/Literals.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "ui/Services.h"
#include "ui/feedback/ToastController.h"

bool OpenMarket(Services& services, const QUrl& page)
{
    if (services.platform.OpenStorePage(page, services.settings.storeScheme))
        return true;
    services.toasts.AddToast(ToastController::Type::Warning, u"برنامه مایکت روی دستگاه شما نصب و یا بروز نیست"_s);
    return false;
}
