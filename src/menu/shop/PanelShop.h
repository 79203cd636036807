#pragma once

#include "core/Clock.h"
#include "menu/shell/Purchase.h"
#include "menu/shop/VideoGift.h"
#include "menu/shop/WeeklyDays.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/kit/Deadline.h"
#include "ui/kit/TabState.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/Account.h"
#include "wire/records/Reply.h"
#include "wire/records/Shop.h"

#include <QVariantList>

class MenuRewards;
class PanelTreasureUnlock;
class StatusBar;
class UIController;

/// The shop on its four tabs: banners, supplies and the weekly reward first, then gem, coin and energy packs.
/// Everything is bought through one flow, and each item's button is given back by the answer.
class PanelShop : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(TabState* tabs READ Tabs CONSTANT)
    Q_PROPERTY(StatusBar* status READ Status CONSTANT)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    /// The tab's page is on show: from a moment after the opening until the close begins.
    Q_PROPERTY(bool pagesShown READ ArePagesShown NOTIFY changed)
    /// How long a page fades in or out; told before the page moves.
    Q_PROPERTY(int pageFadeMs READ PageFadeMs NOTIFY changed)
    /// Each a map of one item: see Item().
    Q_PROPERTY(QVariantList banners READ Banners NOTIFY changed)
    Q_PROPERTY(int bannerIndex READ BannerIndex NOTIFY changed)
    Q_PROPERTY(Deadline* bannerDeadline READ BannerDeadline CONSTANT)
    /// The time left of the banner on show, or that it has ended.
    Q_PROPERTY(Markup bannerExpiry READ BannerExpiry NOTIFY bannerTicked)
    Q_PROPERTY(QVariantList supplies READ Supplies NOTIFY changed)
    Q_PROPERTY(QVariantList gemPacks READ GemPacks NOTIFY changed)
    Q_PROPERTY(QVariantList coinPacks READ CoinPacks NOTIFY changed)
    Q_PROPERTY(QVariantList lifePacks READ LifePacks NOTIFY changed)
    Q_PROPERTY(WeeklyDays* week READ Week CONSTANT)
    Q_PROPERTY(VideoGift* gift READ Gift CONSTANT)
    /// The free gifts left to claim, on the special tab's badge; 0 hides it.
    Q_PROPERTY(int featuredBadge READ FeaturedBadge NOTIFY changed)
    /// The id of the item whose answer is awaited; empty while none.
    Q_PROPERTY(QString busyId READ BusyId NOTIFY changed)
    /// The earlier pack lists can be opened: a developer's setting.
    Q_PROPERTY(bool legacyLists READ HasLegacyLists CONSTANT)

public:
    enum Tab { Special, Gems, Coins, Energy };
    Q_ENUM(Tab)

    static constexpr std::chrono::seconds kBannerPeriod{15};
    /// How long the built items outlive a close.
    static constexpr std::chrono::seconds kKeep{10};
    /// The pages' cross-fade, during which the tabs take no taps.
    static constexpr std::chrono::milliseconds kTabSwitch{200};
    /// The banners' cross-fade, during which the next banner is not asked for again.
    static constexpr std::chrono::milliseconds kBannerFade{500};

    /// A banner's reward tiles, each {reward, picture}: its champion and theme first, by name, then its rewards.
    static QVariantList BannerRewards(const Classes::SupplyBanners& banner);
    /// True while no gem pack was ever paid for and received.
    static bool IsFirstPurchase(const QList<Classes::PaymentsHistory>& payments);

    PanelShop(UIController& hub, Purchase& purchase, MenuRewards& rewards, PanelTreasureUnlock& chests);
    ~PanelShop() override;

    void OpenPanel(int tab);
    /// `productType` is an item's `type`: the word of its `Words::ProductType`.
    Q_INVOKABLE void Buy(const QString& productType, const QString& id);
    Q_INVOKABLE void NextBanner();
    Q_INVOKABLE void OpenLegacyLists();
    bool HasLegacyLists() const;

    TabState* Tabs() { return &m_tabs; }
    StatusBar* Status() const;
    bool IsLoading() const { return m_loading; }
    bool ArePagesShown() const { return m_pagesShown; }
    int PageFadeMs() const { return int(m_pageFade.count()); }
    QVariantList Banners() const;
    int BannerIndex() const { return m_bannerIndex; }
    Deadline* BannerDeadline() { return &m_bannerDeadline; }
    Markup BannerExpiry() const;
    QVariantList Supplies() const;
    QVariantList GemPacks() const { return Packs(m_shop.GemProducts); }
    QVariantList CoinPacks() const { return Packs(m_shop.CoinProducts); }
    QVariantList LifePacks() const { return Packs(m_shop.LifeProducts); }
    WeeklyDays* Week() { return &m_week; }
    VideoGift* Gift() { return &m_gift; }
    int FeaturedBadge() const;
    QString BusyId() const { return m_busyId; }
    /// A supply's name; a frame's with its days.
    Markup SupplyName(const Classes::SupplyProducts& supply) const;

signals:
    void changed();
    void bannerTicked();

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
    /// Brings the tab's page in, and the marker to its tab.
    void ShowPages(int tab);
    /// The close takes the pages away at once and puts the first tab back.
    void HidePages();
    Task<> Carousel();
    void ShowBanner(int index);
    Task<> Order(Classes::PurchasedProductData product, Words::Currency currency, int price, Markup name);
    Task<> WatchVideo(Classes::SupplyProducts gift);
    void Send(const Classes::PurchasedProductData& product);
    void CallBackShoppingStore(const Classes::ShoppingCallBack& callBack);
    Task<> Present(QList<Classes::OverallRewards> rewards, QList<Classes::TreasuresAndRewards> treasures,
                   Clock::Duration count);
    /// Once nothing is in the air, every counter shows the account.
    Task<> Settle();
    Task<> ClaimWeek(QList<Classes::OverallRewards> rewards, QList<Classes::TreasuresAndRewards> treasures);
    void ReplaceSupply(const Classes::SupplyProducts& supply);
    void ReplaceBanner(const Classes::SupplyBanners& banner);
    void RecordGemPack(const Classes::ShopProducts& pack);
    void Release(bool giveBack);
    void LogTab(int tab) const;
    QVariantList Packs(const QList<Classes::ShopProducts>& packs) const;
    QVariantMap Item(Words::ProductType type, const QString& id, Words::Currency currency, const QString& price,
                     bool soldOut) const;
    void RefuseMoney() const;
    /// Turns, silently, to the tab that sells `currency`.
    void ShowTabOf(Words::Currency currency);
    static bool IsOnShow(const Classes::SupplyBanners& banner, const QDateTime& now);
    /// Names a price and can be bought: timed, not free, and not ended.
    bool IsPriced(const Classes::SupplyBanners& banner) const;
    /// A timed banner whose end has come while the shop was up: no longer sold.
    bool HasEnded(const Classes::SupplyBanners& banner) const;

    UIController& m_hub;
    Services& m_services;
    Purchase& m_purchase;
    MenuRewards& m_rewards;
    PanelTreasureUnlock& m_chests;
    TabState m_tabs{4, this};
    int m_shownTab = Special;
    Clock::Duration m_switchEnds{};
    bool m_loading = false;
    bool m_pagesShown = false;
    std::chrono::milliseconds m_pageFade{0};
    Classes::UserShopData m_shop;
    QList<Classes::SupplyBanners> m_banners;
    int m_bannerIndex = 0;
    Clock::Duration m_bannerFadeEnds{};
    Deadline m_bannerDeadline;
    /// The product of the request in flight.
    std::optional<Classes::PurchasedProductData> m_underPurchase;
    /// Items that the server no longer knows, by id: their buttons stay dead.
    QStringList m_dead;
    QString m_busyId;
    PendingRequest m_request;
    WeeklyDays m_week;
    VideoGift m_gift;
    bool m_built = false;
    Scope m_carousel;
    Scope m_keep;
    Scope m_flows;
};
