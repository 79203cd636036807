/*
 * Keeps the state of the shop's free gift and runs the rewarded video that earns it. `Update`
 * derives the state from the supplies and the stored time of the next claim, and starts or stops
 * the countdown to match; when the countdown ends, the gift turns claimable without a new
 * `Update`. `Watch` is a coroutine that returns true after a rewarded video but changes neither
 * the state nor the stored time. `Claimed` stores the next time, and the state follows at the next
 * `Update`.
 */
#include "menu/shop/VideoGift.h"

#include "core/Await.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "menu/shop/ShopText.h"
#include "ui/Services.h"
#include "ui/feedback/ToastController.h"
#include "wire/CPrefs.h"

#include <QPointer>

namespace {

const QString kNextGift = u"NextClaimGift"_s;
const QString kVideoTrouble = u"مشکلی به وجود اومده... لطفا چند دقیقه بعد دوباره تلاش کنید"_s;

} // namespace

VideoGift::VideoGift(Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_deadline(services.clock)
{
    connect(&m_deadline, &Deadline::ticked, this, &VideoGift::ticked);
    connect(&m_deadline, &Deadline::reached, this, [this] {
        if (m_gift == Gift::Waiting) {
            m_gift = Gift::Claimable;
            emit changed();
        }
    });
}

// The order of the tests matters. With `Limit` 3 and `Available` 3 a stored time is dropped even
// if it still lies ahead; with `Available` 2 that time decides; with 0 it is not looked at.
VideoGift::GiftState VideoGift::GiftOf(const Classes::SupplyProducts& gift, const QString& nextClaim,
                                       const QDateTime& now)
{
    if (gift.Available < 1)
        return {Gift::Received};
    // None claimed in this period: the stored wait belongs to an earlier one.
    if (gift.Limit == gift.Available)
        return {Gift::Claimable, true};
    if (nextClaim.trimmed().isEmpty())
        return {Gift::FirstClaim, true};
    const QDateTime next = Dates::Parse(nextClaim);
    // A stored text that cannot be read counts as a wait that is over, since it could never be
    // reached. The very moment of the next claim counts as over too.
    if (!next.isValid() || now >= next)
        return {Gift::Claimable};
    return {Gift::Waiting};
}

void VideoGift::Update(const QList<Classes::SupplyProducts>& supplies)
{
    const auto gift = std::ranges::find(supplies, Words::Currency::Free, &Classes::SupplyProducts::CurrencyType);
    const QString stored = m_services.store.Get(kNextGift);
    const GiftState state =
        gift == supplies.end() ? GiftState{Gift::Received} : GiftOf(*gift, stored, m_services.clock.Now());
    m_gift = state.gift;
    if (state.forget && !stored.isEmpty())
        m_services.store.Delete(kNextGift);
    if (m_gift == Gift::Waiting)
        m_deadline.RunUntil(Dates::Parse(stored));
    else
        m_deadline.Stop();
    emit changed();
}

void VideoGift::Claimed()
{
    const auto wait = std::chrono::duration_cast<std::chrono::seconds>(kWait).count();
    // Adds 10,800 s. An `Update` whose supplies still have `Limit` equal to `Available` would
    // delete this time again, so the supplies must show the claim by then.
    m_services.store.Set(kNextGift, Dates::Format(m_services.clock.Now().addSecs(wait)));
}

Markup VideoGift::WaitLine() const
{
    return ShopText::GiftWaitLine(m_deadline.Left());
}

Task<bool> VideoGift::Watch(Classes::SupplyProducts gift, CancelToken token)
{
    // Stands before the loop, so that asking again for a video does not log the event twice.
    if (m_gift == Gift::FirstClaim)
        m_services.platform.LogEvent(
            u"shop_panel"_s,
            {{u"type"_s, u"purchase"_s}, {u"item_type"_s, u"free_gift"_s}, {u"item_name"_s, gift.SupplyNameEn}});
    for (;;) {
        // Cleared before each showing; otherwise the end of the previous video would satisfy the
        // wait below.
        m_videoEnd.reset();
        // The callback may come after this object is gone; the pointer is null then and the call
        // does nothing. It stores the end before it signals, so that `ended` already holds when
        // the signal is heard.
        QPointer<VideoGift> self(this);
        m_services.platform.ShowRewardedVideo([self](Platform::VideoEnd how) {
            if (self) {
                self->m_videoEnd = how;
                emit self->videoEnded();
            }
        });
        const auto ended = [this] { return m_videoEnd.has_value(); };
        const bool happened = co_await Until(this, &VideoGift::videoEnded, ended, token);
        // The wait was cut short: no toast is shown, and `m_videoEnd` may be empty, so it must not
        // be read.
        if (!happened)
            co_return false;
        switch (*m_videoEnd) {
        case Platform::VideoEnd::Rewarded:
            m_retries = 0;
            co_return true;
        case Platform::VideoEnd::Skipped:
            m_retries = 0;
            m_services.toasts.AddToast(ToastController::Type::Warning,
                                       u"برای دریافت جایزه، باید ویدئو را به صورت کامل مشاهده نمایید"_s);
            co_return false;
        case Platform::VideoEnd::NotReady:
            // The retries are not given back until a video shows, so a claim after they ran out fails at once.
            if (m_retries < kRetries) {
                // Counting from 0, this allows three waits of 2 s, so four requests in all before
                // the toast. The `continue` below belongs to the loop, not to the switch, and asks
                // for the video again.
                ++m_retries;
                const bool waited = co_await m_services.clock.Wait(2s, token);
                if (!waited)
                    co_return false;
                continue;
            }
            m_services.toasts.AddToast(ToastController::Type::Warning, kVideoTrouble);
            co_return false;
        case Platform::VideoEnd::Unsupported: {
            const QString refusal = m_services.platform.Lacks(Platform::Service::RewardedVideos);
            m_services.toasts.AddToast(ToastController::Type::Warning, refusal.isEmpty() ? kVideoTrouble : refusal);
            co_return false;
        }
        case Platform::VideoEnd::Failed:
            m_services.toasts.AddToast(ToastController::Type::Warning, kVideoTrouble);
            co_return false;
        }
    }
}
