#pragma once

#include "ui/kit/Deadline.h"
#include "wire/records/Shop.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>

#include <memory>
#include <vector>

class Clock;

/// A supply banner's thumbnail on the home screen, with the time it has left; a tap opens the shop.
class BannerThumb : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home screen")
    Q_PROPERTY(QString id READ Id CONSTANT)
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QUrl picture READ Picture CONSTANT)
    Q_PROPERTY(QString badge READ Badge CONSTANT)
    Q_PROPERTY(bool timed READ IsTimed CONSTANT)
    /// Whole seconds to the banner's end, its hours past a day.
    Q_PROPERTY(Deadline* deadline READ Left CONSTANT)

public:
    BannerThumb(Clock& clock, const Classes::SupplyBanners& banner);

    QString Id() const { return m_banner.Id; }
    QString Name() const { return m_banner.SupplyNameFa; }
    QUrl Picture() const;
    QString Badge() const { return m_banner.BadgeText; }
    bool IsTimed() const { return m_banner.Expiry; }
    Deadline* Left() { return &m_deadline; }

signals:
    /// Its time is up: the thumbnail goes.
    void ended();

private:
    Classes::SupplyBanners m_banner;
    Deadline m_deadline;
};

/// The thumbnails of the banners on offer: those without an end, and the timed ones not bought with a few seconds
/// left. Each goes when its banner ends.
class BannerThumbs : public QObject
{
    Q_OBJECT

public:
    /// A timed banner closer to its end than this gets no thumbnail.
    static constexpr std::chrono::seconds kLeast{5};

    explicit BannerThumbs(Clock& clock, QObject* parent = nullptr);

    void Show(const QList<Classes::SupplyBanners>& banners);
    /// BannerThumb objects.
    QVariantList List() const;

signals:
    void changed();

private:
    Clock& m_clock;
    std::vector<std::unique_ptr<BannerThumb>> m_thumbs;
};
