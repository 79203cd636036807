/*
 * Signals from the voice manager become waiting notices, error panels and popups here. The two
 * rejoin signals lead further: a ready one reloads the running game through the scene loader, and
 * a failed one offers to try again or quit.
 */
#include "app/VoiceNotices.h"

#include "core/Literals.h"
#include "platform/Platform.h"
#include "session/PlayerInfo.h"
#include "session/SceneLoader.h"
#include "ui/Services.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/ErrorPopup.h"
#include "voice/VoiceManager.h"

VoiceNotices::VoiceNotices(Services& services)
    : m_services(services)
{
    const VoiceManager* voice = &services.voice;
    // A notice lasts as long as its guard in m_waiting. If a second wait starts before the first
    // has ended, its hold is taken before the assignment replaces the old guard.
    connect(voice, &VoiceManager::waitingStarted, this,
            [this](const QString& text, bool weakNetwork) { m_waiting = m_services.waiting.Hold(text, weakNetwork); });
    connect(voice, &VoiceManager::waitingEnded, this, [this] { m_waiting.reset(); });
    connect(voice, &VoiceManager::connectionFailed, this,
            [this](const QString& title, const QString& details) { m_services.errorPanel.SetUpError(title, details); });
    connect(voice, &VoiceManager::matchAbandoned, this, [this](const QString& title, const QString& details) {
        m_services.errorPopup.SetUpErrorPopup(title, details);
    });
    connect(voice, &VoiceManager::rejoinReady, this, &VoiceNotices::LoadRunningGame);
    connect(voice, &VoiceManager::rejoinFailed, this, &VoiceNotices::OfferRejoin);
}

void VoiceNotices::LoadRunningGame(bool isReferee)
{
    // The scenario is the one that the player's record holds as its target. Passing true marks a
    // reconnect, which cuts the music without a fade and makes the table send "ReconnectingGame".
    const auto scenario = m_services.player.targetScenario();
    if (isReferee)
        m_services.scenes.RefereeLoadGameScene(scenario, true);
    else
        m_services.scenes.LoadGameScene(scenario, true);
}

void VoiceNotices::OfferRejoin(bool isReferee)
{
    // Insisted on: without it the player would be left on the start-up screen with nothing to tap.
    m_services.errorPopup.Insist({
        .title = u"خطای اتصال به سرویس صوتی!"_s,
        .details =
            u"شما یک بازی ناتمام و در حال اجرا دارید، اما به دلیل خطای اتصال به سرویس صوتی، امکان بازگرداندن شما "
            "به بازی میسر نبود. از کلید زیر برای تلاش دوباره استفاده کنید"_s,
        .btnTitle = u"تلاش مجدد"_s,
        .confirmAction = [&voice = m_services.voice, isReferee] { voice.ReConnectFromFirst(isReferee); },
        .cancelAction = [&platform = m_services.platform] { platform.Quit(); },
    });
}
