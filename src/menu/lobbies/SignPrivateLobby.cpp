/*
 * Checks a typed password against the chosen lobby and passes it on by the accepted signal, which
 * LobbyEntry turns into a join request. The box does not close itself on success.
 */
#include "menu/lobbies/SignPrivateLobby.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "menu/lobbies/LobbyRefusal.h"
#include "ui/Services.h"
#include "ui/feedback/PendingRequest.h"
#include "wire/Answers.h"
#include "wire/CPrefs.h"

SignPrivateLobby::SignPrivateLobby(Services& services, const PendingRequest& request, QObject* parent)
    : PopupManager(services.layers, ViewAt(u"menu/lobbies/SignPrivateLobbyView.qml"), parent)
    , m_services(services)
    , m_request(request)
{
    connect(this, &Layer::closed, this, [this] { password.clear(); });
}

void SignPrivateLobby::OpenPanel(const Classes::LobbyDisplayInformation& information)
{
    // A copy, so the box keeps its lobby when the browser's list changes underneath it.
    m_lobby = information;
    password.clear();
    emit changed();
    Open(true);
}

void SignPrivateLobby::ConfirmAction()
{
    // The box is still open after accepted, so without this check a second tap would send the
    // request twice.
    if (!IsOpen() || m_request.IsPending())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);

    // Persian digits become Latin before the checks, so ۱۲۳۴ and 1234 give the same digest and the
    // same request.
    const QString digits = Utility::ToLatinDigits(password);
    if (digits.isEmpty())
        m_services.toasts.AddToast(ToastController::Type::Warning, u"رمز عبور لابی را وارد کنید"_s);
    else if (!Utility::IsDigitsOnly(digits))
        m_services.toasts.AddToast(ToastController::Type::Warning, u"رمز عبور لابی فقط شامل اعداد است"_s);
    else if (SecurityCrypto::StringMD5(digits) != m_lobby.LobbyPassword)
        LobbyRefusal::Table().Show(m_services.toasts, Words::Text(Answers::LobbyBarrier::WrongPw));
    else
        emit accepted(m_lobby.RoomId, digits);
}
