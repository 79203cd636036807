/*
 * Brings the bundles named by the server up to date, then loads the menu or rejoins a running
 * game. The list's answer fills the names and flags, and then one chain of coroutines held in
 * m_flow runs catalogue, download and hand-over, so the list has to be read before a step starts.
 * A closed connection clears that chain. A failed step ends its coroutine and leaves a popup whose
 * buttons start a new chain.
 */
#include "menu/startup/BundleCheck.h"

#include "assets/BundleStore.h"
#include "core/Clock.h"
#include "core/Guarded.h"
#include "menu/startup/LoadingBar.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/SceneLoader.h"
#include "ui/Services.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/WaitingController.h"
#include "voice/VoiceManager.h"
#include "wire/Answers.h"
#include "wire/Message.h"

namespace {
// Eleven looks half a second apart give the voice service about 5.5 seconds at most.
constexpr int kVoiceLooks = 11;
constexpr auto kVoiceLookInterval = 500ms;
const QString kRetryCaption = u"تلاش مجدد"_s;
} // namespace

BundleCheck::BundleCheck(Services& services, LoadingBar& bar)
    : m_services(services)
    , m_bar(bar)
{
    services.router.On("ResultGetAssetBundlesData", *this,
                       [this](const Message& message) { StartCheckingBundles(message); });
    connect(&services.connection, &Authorization::closed, this, [this] { m_flow.Clear(); });
    connect(&services.bundles, &BundleStore::progress, this, [this](qint64 done, qint64 inAll) {
        // A total of zero is skipped, so the bar is not asked for a share of nothing.
        if (inAll > 0)
            m_bar.SetBBar(done, inAll);
    });
}

void BundleCheck::Request()
{
    m_services.connection.Send("GetAssetBundlesData");
}

void BundleCheck::StartCheckingBundles(const Message& message)
{
    m_flow.Clear();
    const auto result = Words::Of<Answers::BundleList>(message.Personal(0));
    if (result == Answers::BundleList::ErrorGetBundles)
        ReportMissingList();
    // Also ends the error case, once its popup has been asked for.
    if (result != Answers::BundleList::Successful)
        return;

    const auto groups = message.Personal<QList<Classes::BundlesData>>(1);
    m_isInGame = message.Personal(2) == u"True";
    // Field 7 is read only for a player in a game; otherwise the flag is false.
    m_isReferee = m_isInGame && message.Personal(7) == u"True";
    m_services.player.SetBundlesData(groups);
    m_allBundleNames.clear();
    for (const Classes::BundlesData& group : groups)
        m_allBundleNames += group.Bundles;
    m_flow.Start(CheckCatalog());
}

Task<> BundleCheck::CheckCatalog()
{
    m_bar.FirstInItBundleBar(u"بررسی منابع"_s, 0);
    m_bar.FillUp(2s);
    // A server without bundles need not serve a catalogue.
    if (!m_allBundleNames.isEmpty()) {
        const bool isCurrent = co_await m_services.bundles.UpdateCatalog();
        if (!isCurrent) {
            m_bar.FirstInItBundleBar(m_bar.Text(), 0);
            OfferRetry(Retry(&BundleCheck::CheckCatalog));
            co_return;
        }
    }
    // The glide takes as long as the wait that opens DownloadBundles, so the bar is full before
    // byte counts replace it.
    m_bar.FillUp(500ms);
    co_await DownloadBundles();
}

Task<> BundleCheck::DownloadBundles()
{
    co_await m_services.clock.Wait(500ms);
    // With nothing missing the bar is left as it stands, and Download is still awaited.
    if (const qint64 missing = m_services.bundles.MissingBytes(m_allBundleNames); missing > 0)
        m_bar.SetBBar(0, missing);

    const bool isComplete = co_await m_services.bundles.Download(m_allBundleNames);
    if (!isComplete) {
        // By way of the catalogue: the failure may be a file that the server has since replaced.
        OfferRetry(Retry(&BundleCheck::CheckCatalog));
        co_return;
    }

    m_services.player.RefreshActiveChamp();
    if (m_isInGame)
        co_await RejoinGame();
    else
        m_services.scenes.LoadMenuFromBridge();
}

Task<> BundleCheck::RejoinGame()
{
    VoiceManager& voice = m_services.voice;
    if (!voice.IsInitialized()) {
        // The hold lives in this block, so it ends before the popup below is raised.
        const auto busy = m_services.waiting.Hold(u"در حال تلاش برای اتصال به سرویس صوتی"_s);
        for (int look = 0; look < kVoiceLooks && !voice.IsInitialized(); ++look)
            co_await m_services.clock.Wait(kVoiceLookInterval);
    }

    if (voice.IsInitialized()) {
        voice.ReConnectFromFirst(m_isReferee);
        co_return;
    }
    // The catalogue has passed by now, so the retry begins at the download and comes back here
    // through m_isInGame.
    const auto retry = Retry(&BundleCheck::DownloadBundles);
    m_services.errorPopup.Insist(
        {u"عدم اتصال به سرویس صوتی"_s,
         u"لطفا از یک اینترنت با وضعیت پایدار استفاده کرده و همچنین ساعت و تاریخ دستگاهتان باید در حالت خودکار باشد"_s,
         kRetryCaption, retry, retry});
}

std::function<void()> BundleCheck::Retry(Step step)
{
    // The step is called at the press, not when the popup is built, so every press that finds a
    // connection gets a new coroutine. Without a connection the press starts nothing.
    return Guarded(this, [this, step] {
        if (m_services.connection.IsConnected())
            m_flow.Restart((this->*step)());
    });
}

void BundleCheck::OfferRetry(const std::function<void()>& confirm, const std::function<void()>& cancel)
{
    m_services.errorPopup.Insist({u"خطای دریافت منابع"_s,
                                  u"هنگام دریافت منابع مشکلی به وجود آمده است، لطفا کمی صبر کرده و دوباره تلاش کنید"_s,
                                  kRetryCaption, confirm, cancel ? cancel : confirm});
}

// There is no way on without the list, so dismissing the popup only brings it back.
void BundleCheck::ReportMissingList()
{
    if (m_services.connection.IsConnected())
        OfferRetry(Guarded(this, [this] { Request(); }), Guarded(this, [this] { ReportMissingList(); }));
}
