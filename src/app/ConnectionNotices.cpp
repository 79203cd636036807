/*
 * Turns signals of the connection and orders from the server into error pages, popups, sounds and
 * toasts. The constructor makes all the connections and router rows at once, and from then on the
 * object only reacts. A lost connection and a server's order to disconnect both lead to the error
 * panel, whose shown signal ends voice and marks the player as disconnected; a login from another
 * device goes to a popup instead.
 */
#include "app/ConnectionNotices.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/SceneLoader.h"
#include "ui/Services.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ResultTable.h"
#include "ui/feedback/ToastController.h"
#include "ui/feedback/WaitingController.h"
#include "voice/VoiceManager.h"
#include "wire/Message.h"

using Failure = Authorization::Failure;
using Toast = ToastController::Type;

namespace {

const QString kNetworkError = u"خطای شبکه"_s;

/// A wrong clock fails the certificate check, which looks just like no network.
Markup ClockOrNetworkAdvice()
{
    const auto gold = [](const QString& text) {
        return Markup::StringFont(Markup::FromTags(text), Markup::Fonts::AlataRegular, u"#F4D487"_s);
    };
    // Says in Persian that the cause may be a clock not set to automatic or a missing internet
    // connection, and that a clock set by hand can be put back to automatic in the device's
    // settings. The gold parts name the clock settings and the automatic mode.
    return Markup::FromTags(u"<size=25>این خطا ممکن است به دلیل تنظیم نبودن تاریخ و ساعت دستگاه شما روی حالت خودکار "
                            "و یا عدم اتصال به اینترنت باشد<br>اگر "_s) +
           gold(u"تنظیمات ساعت و تاریخ "_s) +
           Markup::FromTags(u"دستگاه خود را به حالت دستی تغییر داده اید، با رفتن به منوی تنظیمات دستگاهتان <br>"
                            "در بخش تاریخ و ساعت، آن را روی حالت "_s) +
           gold(u"تنظیم خودکار "_s) + Markup::FromTags(u"قرار دهید"_s);
}

} // namespace

ConnectionNotices::ConnectionNotices(Services& services)
    : m_services(services)
{
    FollowConnection();
    RegisterDisconnectOrders();
    RegisterToasts();
}

void ConnectionNotices::FollowConnection()
{
    connect(&m_services.connection, &Authorization::failed, this, [this](Failure failure) {
        m_services.waiting.DeActive();
        // The error page, which ends voice, waits for as long as a popup is up.
        m_services.voice.ChangeSelfMicState(true);
        const bool isStartingUp = m_services.scenes.ActiveScene() == SceneLoader::Scene::Bridge;
        // The clock advice is for failures that may come from the clock: an unreachable
        // configuration in any scene, but a lost hub only in the start-up scene. HubLost in the
        // menu, for example, gets the plain network error.
        if (failure == Failure::ConfigurationUnreachable || (failure == Failure::HubLost && isStartingUp))
            m_services.errorPanel.SetUpError(kNetworkError, ClockOrNetworkAdvice());
        else
            m_services.errorPanel.ShowNetworkError();
    });
    connect(&m_services.connection, &Authorization::supportRequested, this,
            [this] { m_services.sounds.PlaySound(DataSound::ButtonClick); });
    connect(&m_services.connection, &Authorization::supportUnavailable, this, [this](const QString& sentence) {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        m_services.toasts.AddToast(ToastController::Type::Warning, sentence);
    });
    // Tied to the page being shown rather than to a failure, so that it also covers the pages that
    // the server's orders bring up.
    connect(&m_services.errorPanel, &ErrorPanel::shown, this, [this] {
        m_services.voice.EndVoiceService();
        m_services.player.SetPlayerState(PlayerInfo::PlayerState::Disconnect);
    });
}

void ConnectionNotices::RegisterDisconnectOrders()
{
    const auto showPage = [this](const char* target, const QString& title, const QString& details) {
        // Title and details are captured by copy because the row runs long after this function has
        // returned.
        m_services.router.On(target, *this, [=, this](const Message&) {
            m_services.connection.CloseConnection();
            m_services.errorPanel.SetUpError(title, details);
        });
    };
    showPage("Error", u"خطای سرور"_s, u"سرور با مشکلی روبرو شد و ارتباط شما قطع شد، لطفاً دوباره متصل شوید"_s);
    showPage("duplicate_connection", u"اتصال تکراری"_s,
             u"حساب شما اتصال دیگری به سرور دارد و این ارتباط قطع شد، لطفاً دوباره متصل شوید"_s);

    // Another device has logged in to the account. This path uses the popup and not the error
    // panel, so the panel's shown handler does not run for it and voice has to be ended here.
    m_services.router.On("Odl", *this, [this](const Message&) {
        m_services.connection.CloseConnection();
        m_services.voice.EndVoiceService();
        // Given to the popup twice, so whichever of its two callbacks runs, the application quits.
        // It captures the platform alone, which outlives the client, and so does not depend on
        // this object.
        const auto quit = [&platform = m_services.platform] { platform.Quit(); };
        m_services.errorPopup.Insist(
            {u"ورود به حساب"_s,
             u"دستگاه دیگری وارد حساب شما شد. در صورتی که خودتان نبوده اید، با دستگاهی که حساب "
             "را با آن ساخته اید وارد بخش تنظیمات شده و کد امنیتی حساب را تازه سازی کنید."_s,
             u"تایید"_s, quit, quit});
    });
}

void ConnectionNotices::RegisterToasts()
{
    Router& router = m_services.router;
    // The message itself is not read: the toast follows the player's flag as it stands now, so
    // whatever updates the flag for this message must run before this row. The texts say that
    // admin mode was turned on or off.
    router.On("ADWork", *this, [this](const Message&) {
        if (m_services.player.adm())
            m_services.toasts.AddToast(Toast::Successful, u"حالت ادمین روشن شد"_s);
        else
            m_services.toasts.AddToast(Toast::Warning, u"حالت ادمین خاموش شد"_s);
    });
    // The server supplies the sentence, which is shown as a warning whatever it says.
    router.On("ResultAdCB", *this,
              [this](const Message& message) { m_services.toasts.AddToast(Toast::Warning, message.Personal(0)); });
    router.On("ResultReportPlayer", *this, [this](const Message& message) { OnReportResult(message); });
}

void ConnectionNotices::OnReportResult(const Message& message)
{
    // Reports are sent from the menu and from a table, so the answer is told here, in whichever scene.
    ResultText::Reports().Show(m_services.toasts, message.Personal(0));
}
