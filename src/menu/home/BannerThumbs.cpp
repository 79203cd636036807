/*
 * Keeps a thumbnail object for each banner on offer and drops it when its time is up. Show()
 * rebuilds the whole list; after that a timed BannerThumb reports its own end through ended, and
 * BannerThumbs takes it out. Either way changed is emitted before the old objects are handed to
 * deleteLater.
 */
#include "menu/home/BannerThumbs.h"

#include "assets/Art.h"
#include "core/Clock.h"
#include "core/Dates.h"

BannerThumb::BannerThumb(Clock& clock, const Classes::SupplyBanners& banner)
    : m_banner(banner)
    , m_deadline(clock)
{
    // A banner without an end never starts its deadline, so it never emits ended.
    if (!banner.Expiry)
        return;
    connect(&m_deadline, &Deadline::reached, this, &BannerThumb::ended);
    m_deadline.RunUntil(Dates::Parse(banner.ExpireDate));
}

QUrl BannerThumb::Picture() const
{
    return Art::Banner(m_banner.ImageType, m_banner.Image);
}

BannerThumbs::BannerThumbs(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void BannerThumbs::Show(const QList<Classes::SupplyBanners>& banners)
{
    // The views let go of the old ones before they are deleted.
    std::vector<std::unique_ptr<BannerThumb>> old = std::exchange(m_thumbs, {});
    const QDateTime now = m_clock.Now();
    for (const Classes::SupplyBanners& banner : banners) {
        // With kLeast at 5, a timed banner with 4 seconds left is skipped. One without an end
        // stays even when purchased, as the test below also needs Expiry.
        const bool over = banner.Purchased || now.secsTo(Dates::Parse(banner.ExpireDate)) < kLeast.count();
        if (banner.Expiry && over)
            continue;
        BannerThumb* thumb = m_thumbs.emplace_back(std::make_unique<BannerThumb>(m_clock, banner)).get();
        connect(thumb, &BannerThumb::ended, this, [this, thumb] {
            const auto found = std::ranges::find(m_thumbs, thumb, &std::unique_ptr<BannerThumb>::get);
            if (found == m_thumbs.end())
                return;
            std::unique_ptr<BannerThumb> gone = std::move(*found);
            m_thumbs.erase(found);
            emit changed();
            gone.release()->deleteLater();
        });
    }
    emit changed();
    for (std::unique_ptr<BannerThumb>& each : old)
        each.release()->deleteLater();
}

QVariantList BannerThumbs::List() const
{
    QVariantList list;
    for (const std::unique_ptr<BannerThumb>& thumb : m_thumbs)
        list.append(QVariant::fromValue(thumb.get()));
    return list;
}
