/*
 * Copies a lobby's tag through the platform layer, with a click before it and a success toast
 * after it, whatever the copy did.
 */
#include "menu/browse/LobbyTag.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "platform/Platform.h"
#include "ui/Services.h"
#include "ui/feedback/ToastController.h"

void CopyTagToClipboard(Services& services, const QString& lobbyTag)
{
    services.sounds.PlaySound(DataSound::ButtonClick);
    services.platform.CopyToClipboard(lobbyTag);
    services.toasts.AddToast(ToastController::Type::Successful, u"شناسه لابی کپی شد"_s);
}
