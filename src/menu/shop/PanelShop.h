#pragma once

#include "menu/Purchase.h"
#include "platform/Platform.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/kit/Deadline.h"
#include "ui/kit/TabState.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/Reply.h"
#include "wire/records/Shop.h"

#include <QVariantList>

class UIController;

/// The shop on its four tabs: banners, supplies and the weekly reward first, then gem, coin and energy packs.
/// Everything is bought through one flow, and each item's button is given back by the answer.
class PanelShop : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(TabState* tabs READ Tabs CONSTANT)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    /// Each a map of one item: see Item().
    Q_PROPERTY(QVariantList banners READ Banners NOTIFY changed)
    Q_PROPERTY(int bannerIndex READ BannerIndex NOTIFY changed)
    Q_PROPERTY(Deadline* bannerDeadline READ BannerDeadline CONSTANT)
    Q_PROPERTY(QVariantList supplies READ Supplies NOTIFY changed)
    Q_PROPERTY(QVariantList gemPacks READ GemPacks NOTIFY changed)
    Q_PROPERTY(QVariantList coinPacks READ CoinPacks NOTIFY changed)
    Q_PROPERTY(QVariantList lifePacks READ LifePacks NOTIFY changed)
    /// Each {day, reward, state: "received", "today", "tomorrow" or "later"}.
    Q_PROPERTY(QVariantList weekDays READ WeekDays NOTIFY changed)
    Q_PROPERTY(Deadline* giftDeadline READ GiftDeadline CONSTANT)
    /// The free gifts left to claim, on the special tab's badge; 0 hides it.
    Q_PROPERTY(int featuredBadge READ FeaturedBadge NOTIFY changed)
    /// Today's weekly reward is still to be claimed.
    Q_PROPERTY(bool weeklyBadge READ WeeklyBadge NOTIFY changed)
    /// The id of the item whose answer is awaited; empty while none.
    Q_PROPERTY(QString busyId READ BusyId NOTIFY changed)
    /// The earlier pack lists can be opened: a developer's setting.
    Q_PROPERTY(bool legacyLists READ HasLegacyLists CONSTANT)

public:
    enum Tab { Special, Gems, Coins, Energy };
    Q_ENUM(Tab)

    static constexpr std::chrono::seconds kBannerPeriod{15};
    static constexpr std::chrono::hours kGiftWait{3};
    /// How long the built items outlive a close.
    static constexpr std::chrono::seconds kKeep{10};

    explicit PanelShop(UIController& hub);
    ~PanelShop() override;

    void OpenPanel(int tab);
    Q_INVOKABLE void Buy(const QString& productType, const QString& id);
    Q_INVOKABLE void ClaimDay(int day);
    Q_INVOKABLE void NextBanner();
    Q_INVOKABLE void OpenLegacyLists();
    bool HasLegacyLists() const;

    TabState* Tabs() { return &m_tabs; }
    bool IsLoading() const { return m_loading; }
    QVariantList Banners() const;
    int BannerIndex() const { return m_bannerIndex; }
    Deadline* BannerDeadline() { return &m_bannerDeadline; }
    QVariantList Supplies() const;
    QVariantList GemPacks() const { return Packs(m_shop.GemProducts); }
    QVariantList CoinPacks() const { return Packs(m_shop.CoinProducts); }
    QVariantList LifePacks() const { return Packs(m_shop.LifeProducts); }
    QVariantList WeekDays() const;
    Deadline* GiftDeadline() { return &m_giftDeadline; }
    int FeaturedBadge() const;
    bool WeeklyBadge() const;
    QString BusyId() const { return m_busyId; }

signals:
    void changed();
    void videoEnded();

private:
    /// How analytics name a product.
    struct Analytics
    {
        QString type;
        QString name;
    };
    static Analytics AnalyticsOf(const Classes::PurchasedProductData& product);

    /// What a button does with an item.
    enum class Action { Buy, None, SoldOut };

    Task<> Build();
    Task<> Carousel();
    void ShowBanner(int index);
    Task<> Order(Classes::PurchasedProductData product, QString currency, int price);
    Task<> WatchVideo(Classes::SupplyProducts gift);
    void Send(const Classes::PurchasedProductData& product);
    void CallBackShoppingStore(const Classes::ShoppingCallBack& callBack);
    void CallBackCollectRewardWeek(const Classes::CallBackResult& callBack);
    Task<> Present(QList<Classes::OverallRewards> rewards, QList<Classes::TreasuresAndRewards> treasures);
    Task<> ClaimWeek(QList<Classes::OverallRewards> rewards, QList<Classes::TreasuresAndRewards> treasures);
    void ReplaceSupply(const Classes::SupplyProducts& supply);
    void ReplaceBanner(const Classes::SupplyBanners& banner);
    void CountPaid(const QString& currency, std::chrono::milliseconds duration);
    void Release(bool giveBack);
    void UpdateGift();
    void LogTab(int tab) const;
    QVariantList Packs(const QList<Classes::ShopProducts>& packs) const;
    QVariantMap Item(const QString& type, const QString& id, const QString& currency, const QString& price,
                     bool soldOut) const;
    static bool IsOnShow(const Classes::SupplyBanners& banner, const QDateTime& now);

    UIController& m_hub;
    Services& m_services;
    TabState m_tabs{4, this};
    bool m_loading = false;
    Classes::UserShopData m_shop;
    QList<Classes::SupplyBanners> m_banners;
    int m_bannerIndex = 0;
    Deadline m_bannerDeadline;
    Deadline m_giftDeadline;
    /// The product of the request in flight.
    std::optional<Classes::PurchasedProductData> m_underPurchase;
    /// Items that the server no longer knows, by id: their buttons stay dead.
    QStringList m_dead;
    QString m_busyId;
    std::optional<Platform::VideoEnd> m_videoEnd;
    PendingRequest m_request;
    bool m_built = false;
    Scope m_carousel;
    Scope m_keep;
    Scope m_flows;
};
