#include "menu/shop/PanelShop.h"

#include "audio/DataSound.h"
#include "core/Await.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Durations.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "menu/home/Notices.h"
#include "menu/rewards/MenuRewards.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "menu/treasures/PanelTreasureUnlock.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "ui/feedback/ToastController.h"
#include "ui/rewards/ClaimableRewards.h"
#include "ui/rewards/RewardBursts.h"
#include "wire/Answers.h"
#include "wire/CPrefs.h"
#include "wire/Json.h"
#include "wire/Message.h"
#include "wire/WireError.h"

#include <QPointer>

using Toast = ToastController::Type;

namespace {

const QString kWait = u"لطفا منتظر بمانید"_s;
const QString kRewardsTitle = u"جوایز قابل دریافت"_s;
const QString kVideoTrouble = u"مشکلی به وجود اومده... لطفا چند دقیقه بعد دوباره تلاش کنید"_s;
const QString kRetryLater = u"خطا... لطفا چند لحظه بعد دوباره تلاش کنید"_s;
const QString kRestart = u"خطا، لطفا بازی را بسته و مجددا اجرا کنید"_s;
const QString kNextGift = u"NextClaimGift"_s;
constexpr int kVideoTries = 3;

/// What an answer to a purchase does to the item, besides its toast.
enum class Effect { Release, CoinsShort, GemsShort, Bought, GiftClaimed, SoldOut, Unknown, NamedRefusal };

ResultRow<Effect> ShopRow(Answers::Shopping word)
{
    using enum Answers::Shopping;
    switch (word) {
    case CoinLow:
        return {Toast::Warning, u"سکه های شما کافی نیست"_s, 4, Effect::CoinsShort};
    case GemLow:
        return {Toast::Warning, u"الماس های شما کافی نیست"_s, 4, Effect::GemsShort};
    case SuccessfulPurchase:
        return {Toast::Successful, u"عملیات خرید موفقیت آمیز"_s, 4, Effect::Bought};
    case ClaimFreeGift:
        return {Toast::Successful, {}, 4, Effect::GiftClaimed};
    case AlreadyPurchased:
        return {Toast::Warning, u"موجودی این بسته تمام شده"_s, 4, Effect::SoldOut};
    case DuplicateTheme:
    case DuplicateInInventory:
        return {Toast::Warning, {}, 4, Effect::NamedRefusal};
    case DuplicateSticker:
        return {Toast::Warning, u"استیکر انتخابی قبلا خریداری شده"_s, 4, Effect::Release};
    case CantFindTheme:
    case CantFindFrame:
        return {Toast::Warning, kRetryLater, 4, Effect::Release};
    case WrongProductType:
        return {Toast::Warning, u"نوع بسته نامعتبر است، لطفا بازی را بسته و مجددا اجرا کنید"_s, 4, Effect::Release};
    case DisabledProduct:
        return {Toast::Warning, u"در حال حاضر، خرید بسته انتخابی متوقف شده"_s, 4, Effect::Release};
    case EmptyShopData:
    case Error:
        return {Toast::Warning, kRestart, 4, Effect::Release};
    case CantFindProduct:
        return {Toast::LowLevelError, u"شناسه بسته نامعتبر است، لطفا بازی را بسته و مجددا اجرا کنید"_s, 4,
                Effect::Unknown};
    case Unknown:
        break;
    }
    return {};
}

const ResultTable<Effect>& ShopResults()
{
    static const ResultTable<Effect> table{&ShopRow, &ResultTable<Effect>::Silent};
    return table;
}

QString IdOf(const Classes::PurchasedProductData& product)
{
    switch (product.ProductType) {
    case Words::ProductType::Banner:
        return product.SupplyBanners.Id;
    case Words::ProductType::Supply:
        return product.SupplyProducts.Id;
    case Words::ProductType::Gem:
    case Words::ProductType::Coin:
    case Words::ProductType::Life:
    case Words::ProductType::Unknown:
        break;
    }
    return product.ShopProducts.Id;
}

/// The request that buys `product`: the store, the kind and the id.
QStringList RequestOf(const QString& store, const Classes::PurchasedProductData& product)
{
    return {store, Words::Text(product.ProductType), IdOf(product)};
}

template <class Item>
const Item* FindById(const QList<Item>& items, const QString& id)
{
    const auto found = std::ranges::find(items, id, &Item::Id);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

PanelShop::PanelShop(UIController& hub, Purchase& purchase, MenuRewards& rewards, PanelTreasureUnlock& chests)
    : PanelManager(hub.services.layers, ViewAt(u"menu/shop/ShopView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_purchase(purchase)
    , m_rewards(rewards)
    , m_chests(chests)
    , m_bannerDeadline(hub.services.clock)
    , m_giftDeadline(hub.services.clock)
    , m_request(hub.services, {u"ResultShoppingStore"_s, u"ResultCollectRewardWeek"_s})
{
    hub.RegisterWith(
        MenuScreen::Shop, [this](const QVariant& tab) { OpenPanel(tab.toInt()); }, this);
    m_tabs.veto = [this](int) { return m_loading; };
    connect(&m_request, &PendingRequest::pendingChanged, this, &PanelShop::changed);
    connect(&m_request, &PendingRequest::abandoned, this, [this] { Release(true); });
    connect(&m_giftDeadline, &Deadline::ticked, this, &PanelShop::giftTicked);
    connect(&m_bannerDeadline, &Deadline::ticked, this, &PanelShop::bannerTicked);
    connect(&m_bannerDeadline, &Deadline::reached, this, &PanelShop::changed);
    connect(&m_giftDeadline, &Deadline::reached, this, &PanelShop::UpdateGift);
    connect(this, &Layer::closed, this, [this] {
        m_carousel.Clear();
        m_services.platform.LogEvent(u"shop_panel"_s, {{u"type"_s, u"close"_s}});
        // A quick return finds the items as they were; a later one builds them from the account again.
        m_services.clock.After(m_keep, kKeep, [this] { m_built = false; });
    });

    Router& router = m_services.router;
    router.On("ResultShoppingStore", *this, [this](const Message& message) {
        CallBackShoppingStore(message.Personal<Classes::ShoppingCallBack>(0));
    });
    router.On("ResultCollectRewardWeek", *this, [this](const Message& message) {
        CallBackCollectRewardWeek(message.Personal<Classes::CallBackResult>(0));
    });
}

PanelShop::~PanelShop()
{
    Retire();
}

void PanelShop::OpenPanel(int tab)
{
    m_services.connection.Send("CheckUserSchedules");
    const bool reopened = Layer::IsShown();
    Open();
    m_services.platform.LogEvent(u"shop_panel"_s, {{u"type"_s, u"open"_s}});
    m_keep.Clear();
    if (reopened || m_built) {
        if (!reopened)
            m_carousel.Restart(Carousel());
        m_tabs.Show(tab);
        if (!reopened && tab != Special)
            LogTab(tab);
        return;
    }
    m_loading = true;
    emit changed();
    WhileShown().Start([](PanelShop* self, int tab) -> Task<> {
        co_await self->Build();
        self->m_tabs.Show(tab);
        if (tab != Special)
            self->LogTab(tab);
    }(this, tab));
}

Task<> PanelShop::Build()
{
    co_await m_services.clock.Wait(500ms);
    m_shop = m_services.player.ShopData();
    m_banners.clear();
    const QDateTime now = m_services.clock.Now();
    for (const Classes::SupplyBanners& banner : std::as_const(m_shop.SupplyBanners)) {
        if (IsOnShow(banner, now))
            m_banners.append(banner);
    }
    for (const Classes::SupplyBanners& banner : std::as_const(m_shop.FixedBanners)) {
        if (banner.State)
            m_banners.append(banner);
    }
    m_loading = false;
    m_built = true;
    UpdateGift();
    ShowBanner(0);
    m_carousel.Restart(Carousel());
}

bool PanelShop::IsOnShow(const Classes::SupplyBanners& banner, const QDateTime& now)
{
    return !banner.Expiry || (!banner.Purchased && now.secsTo(Dates::Parse(banner.ExpireDate)) >= 5);
}

bool PanelShop::HasEnded(const Classes::SupplyBanners& banner) const
{
    return banner.Expiry && !banner.Purchased && m_services.clock.Now() >= Dates::Parse(banner.ExpireDate);
}

Markup PanelShop::ExpiryLine(std::chrono::seconds left)
{
    if (left <= std::chrono::seconds::zero())
        return Markup::Plain(u"طرح تخفیفی به پایان رسید"_s);
    const auto hours = std::chrono::floor<std::chrono::hours>(left);
    const auto minutes = std::chrono::floor<std::chrono::minutes>(left - hours).count();
    Markup line = Markup::Plain(u"اتمام طرح پس از : "_s);
    if (hours.count() >= 1)
        line += Markup::StringFont(int(hours.count()), Markup::Fonts::Lilita) +
                Markup::Plain(minutes > 0 ? u" ساعت و "_s : u" ساعت"_s);
    if (minutes >= 1)
        line += Markup::StringFont(int(minutes), Markup::Fonts::Lilita) + Markup::Plain(u" دقیقه"_s);
    return line;
}

QList<Classes::OverallRewards> PanelShop::BannerRewards(const Classes::SupplyBanners& banner)
{
    const Classes::SupplyChampionThemesData& champion = banner.ChampionReward;
    QList<Classes::OverallRewards> tiles;
    if (!champion.ChampionNameFa.isEmpty())
        tiles.append({.RewardNameFa = u"قهرمان "_s + champion.ChampionNameFa,
                      .ImageType = Words::ImageType::Bundle,
                      .Image = champion.ChampionNameEn + u"/Card/Main"_s});
    if (!champion.ThemeNameFa.isEmpty())
        tiles.append({.RewardNameFa = u"تم "_s + champion.ThemeNameFa,
                      .ImageType = Words::ImageType::Bundle,
                      .Image = u"FullBody/"_s + champion.ChampionNameEn + u'_' + champion.ThemeNameEn});
    return tiles + banner.RewardsList;
}

Task<> PanelShop::Carousel()
{
    while (m_banners.size() > 1) {
        co_await m_services.clock.Wait(kBannerPeriod);
        ShowBanner((m_bannerIndex + 1) % int(m_banners.size()));
    }
}

void PanelShop::NextBanner()
{
    if (m_banners.size() < 2)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    ShowBanner((m_bannerIndex + 1) % int(m_banners.size()));
    m_carousel.Restart(Carousel());
}

StatusBar* PanelShop::Status() const
{
    return &m_hub.Status();
}

bool PanelShop::HasLegacyLists() const
{
    return m_services.settings.legacyPackLists && m_hub.IsRegistered(MenuScreen::PackLists);
}

void PanelShop::OpenLegacyLists()
{
    if (HasLegacyLists())
        m_hub.Open(MenuScreen::PackLists);
}

void PanelShop::ShowBanner(int index)
{
    m_bannerIndex = std::clamp(index, 0, std::max(0, int(m_banners.size()) - 1));
    const Classes::SupplyBanners* banner = m_banners.isEmpty() ? nullptr : &m_banners.at(m_bannerIndex);
    if (banner && banner->Expiry && !banner->Purchased)
        m_bannerDeadline.RunUntil(Dates::Parse(banner->ExpireDate));
    else
        m_bannerDeadline.Stop();
    emit changed();
}

void PanelShop::LogTab(int tab) const
{
    static const QStringList names{u"view_tab_special"_s, u"view_tab_gems"_s, u"view_tab_coins"_s,
                                   u"view_tab_energy"_s};
    if (tab >= 0 && tab < names.size())
        m_services.platform.LogEvent(u"shop_panel"_s, {{u"type"_s, names.at(tab)}});
}

void PanelShop::Buy(const QString& productType, const QString& id)
{
    if (!IsOpen() || m_loading || m_request.IsPending() || m_dead.contains(id))
        return;
    const Words::ProductType type = Words::Of<Words::ProductType>(productType);
    Classes::PurchasedProductData product{.ProductType = type};
    Words::Currency currency = Words::Currency::Unknown;
    QString price;
    Markup name;
    const QList<Classes::ShopProducts>* packs = nullptr;
    switch (type) {
    case Words::ProductType::Banner: {
        const Classes::SupplyBanners* banner = FindById(m_banners, id);
        if (!banner || banner->Purchased || HasEnded(*banner))
            return;
        product.SupplyBanners = *banner;
        currency = banner->CurrencyType;
        price = banner->Currency;
        break;
    }
    case Words::ProductType::Supply: {
        const Classes::SupplyProducts* supply = FindById(m_shop.SupplyProducts, id);
        if (!supply || supply->Available <= 0)
            return;
        product.SupplyProducts = *supply;
        if (supply->CurrencyType == Words::Currency::Free) {
            if (m_gift != Gift::Waiting && m_gift != Gift::Received)
                WhileShown().Start(WatchVideo(*supply));
            return;
        }
        currency = supply->CurrencyType;
        price = supply->Currency;
        name = SupplyName(*supply);
        break;
    }
    case Words::ProductType::Gem:
        packs = &m_shop.GemProducts;
        break;
    case Words::ProductType::Coin:
        packs = &m_shop.CoinProducts;
        break;
    case Words::ProductType::Life:
        packs = &m_shop.LifeProducts;
        break;
    case Words::ProductType::Unknown:
        return;
    }
    if (packs) {
        const Classes::ShopProducts* pack = FindById(*packs, id);
        if (!pack || !pack->State)
            return;
        product.ShopProducts = *pack;
        currency = pack->CurrencyType;
        price = pack->Currency;
        name = ValueLine(*pack);
    }
    if (currency == Words::Currency::Toman)
        return RefuseMoney();
    if (!Purchase::IsHeld(currency))
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    WhileShown().Start(Order(product, currency, Utility::ToLatinDigits(price).toInt(), name));
}

void PanelShop::RefuseMoney() const
{
    if (const QString refusal = m_services.platform.Lacks(Platform::Service::Payments); !refusal.isEmpty())
        m_services.toasts.AddToast(Toast::Warning, refusal);
}

Task<> PanelShop::Order(Classes::PurchasedProductData product, Words::Currency currency, int price, Markup name)
{
    const QStringList request = RequestOf(m_services.settings.storeName, product);
    const Analytics item = AnalyticsOf(product);
    const bool banner = product.ProductType == Words::ProductType::Banner;
    PurchaseOrder order{
        .currency = currency,
        .price = price,
        // The server alone judges a banner's price.
        .checkBalance = !banner,
        .whenShort = PurchaseOrder::WhenShort::Warn,
        .hold = &m_request,
        .method = u"ShoppingInStore"_s,
        .arguments = {m_services.connection.PersonalJson(request)},
        .analyticsEvent = u"shop_panel"_s,
        .analyticsParameters = {{u"type"_s, u"purchase"_s}, {u"item_type"_s, item.type}, {u"item_name"_s, item.name}}};
    // Gems are spent only on a second word; coins at once.
    if (currency == Words::Currency::Gem) {
        const Markup amount = Markup::StringFont(Utility::ToLatinDigits(QString::number(price)),
                                                 Markup::Fonts::AlataRegular, u"#F4D487"_s);
        order.confirmation = ErrorPopup::Request{
            .title = u"تایید خرید"_s,
            .details = banner ? u"آیا از پرداخت "_s + amount + u" الماس ، بابت خرید این محصول اطمینان دارید؟"_s
                              : u"آیا از پرداخت "_s + amount + u" الماس ، برای خرید "_s + name + u" اطمینان دارید ؟"_s,
            .btnTitle = u"تایید"_s,
            .isSilence = product.ProductType == Words::ProductType::Supply};
    }
    m_underPurchase = product;
    m_busyId = IdOf(product);
    emit changed();
    const Purchase::Outcome outcome = co_await m_purchase.Buy(std::move(order));
    if (outcome == Purchase::Outcome::Short) {
        const QString low = currency == Words::Currency::Gem ? u"gem_low"_s : u"coin_low"_s;
        m_services.platform.LogEvent(u"shop_panel"_s,
                                     {{u"type"_s, low}, {u"item_type"_s, item.type}, {u"item_name"_s, item.name}});
        ShowTabOf(currency);
    }
    if (outcome != Purchase::Outcome::Sent)
        Release(true);
}

void PanelShop::ShowTabOf(Words::Currency currency)
{
    const int tab = currency == Words::Currency::Gem ? Gems : currency == Words::Currency::Life ? Energy : Coins;
    m_tabs.Show(tab);
    LogTab(tab);
}

PanelShop::Analytics PanelShop::AnalyticsOf(const Classes::PurchasedProductData& product)
{
    if (product.ProductType == Words::ProductType::Banner)
        return {u"banner"_s, product.SupplyBanners.SupplyNameEn};
    if (product.ProductType == Words::ProductType::Supply)
        return {u"special_supply"_s, product.SupplyProducts.SupplyNameEn};
    const Classes::ShopProducts& pack = product.ShopProducts;
    const QString type = Words::Text(pack.ProductType);
    return {type + u"_pack"_s, u"%1_%2"_s.arg(pack.ProductValue).arg(type)};
}

Task<> PanelShop::WatchVideo(Classes::SupplyProducts gift)
{
    m_underPurchase = Classes::PurchasedProductData{.ProductType = gift.ProductType, .SupplyProducts = gift};
    m_busyId = gift.Id;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (m_gift == Gift::FirstClaim)
        m_services.platform.LogEvent(
            u"shop_panel"_s,
            {{u"type"_s, u"purchase"_s}, {u"item_type"_s, u"free_gift"_s}, {u"item_name"_s, gift.SupplyNameEn}});
    m_request.Begin(kWait);
    emit changed();
    for (int attempt = 1;; ++attempt) {
        m_videoEnd.reset();
        QPointer<PanelShop> self(this);
        m_services.platform.ShowRewardedVideo([self](Platform::VideoEnd how) {
            if (self) {
                self->m_videoEnd = how;
                emit self->videoEnded();
            }
        });
        const auto ended = [this] { return m_videoEnd.has_value(); };
        const bool happened = co_await Until(this, &PanelShop::videoEnded, ended, ShownToken());
        if (!happened)
            co_return Release(true);
        switch (*m_videoEnd) {
        case Platform::VideoEnd::Rewarded:
            co_return Send(*m_underPurchase);
        case Platform::VideoEnd::Skipped:
            m_services.toasts.AddToast(Toast::Warning,
                                       u"برای دریافت جایزه، باید ویدئو را به صورت کامل مشاهده نمایید"_s);
            co_return Release(true);
        case Platform::VideoEnd::NotReady:
            if (attempt < kVideoTries) {
                co_await m_services.clock.Wait(2s);
                continue;
            }
            m_services.toasts.AddToast(Toast::Warning, kVideoTrouble);
            co_return Release(true);
        case Platform::VideoEnd::Unsupported: {
            const QString refusal = m_services.platform.Lacks(Platform::Service::RewardedVideos);
            m_services.toasts.AddToast(Toast::Warning, refusal.isEmpty() ? kVideoTrouble : refusal);
            co_return Release(true);
        }
        case Platform::VideoEnd::Failed:
            qDebug("The rewarded video failed");
            co_return Release(true);
        }
    }
}

void PanelShop::Send(const Classes::PurchasedProductData& product)
{
    const QStringList request = RequestOf(m_services.settings.storeName, product);
    m_request.Begin(kWait);
    m_services.connection.Send(u"ShoppingInStore"_s, {m_services.connection.PersonalJson(request)});
    m_hub.UpdateNotice();
}

void PanelShop::CallBackShoppingStore(const Classes::ShoppingCallBack& callBack)
{
    const Classes::PurchasedProductData& product = callBack.ProductData;
    const Effect effect = ShopResults().Show(m_services.toasts, callBack.ServerMessage);
    switch (effect) {
    case Effect::CoinsShort:
    case Effect::GemsShort: {
        const Words::Currency currency = effect == Effect::GemsShort ? Words::Currency::Gem : Words::Currency::Coin;
        m_purchase.CountPaid(currency, 1s);
        ShowTabOf(currency);
        break;
    }
    case Effect::Bought:
        m_services.sounds.PlaySound(DataSound::ThrowingSpear);
        switch (product.ProductType) {
        case Words::ProductType::Supply:
            ReplaceSupply(product.SupplyProducts);
            break;
        case Words::ProductType::Banner:
            ReplaceBanner(product.SupplyBanners);
            break;
        case Words::ProductType::Gem:
            RecordGemPack(product.ShopProducts);
            break;
        case Words::ProductType::Coin:
        case Words::ProductType::Life:
        case Words::ProductType::Unknown:
            break;
        }
        WhileShown().Start(Present(callBack.Rewards, callBack.TreasureRewards, 3s));
        break;
    case Effect::GiftClaimed:
        m_services.store.Set(kNextGift, Dates::Format(m_services.clock.Now().addSecs(
                                            std::chrono::duration_cast<std::chrono::seconds>(kGiftWait).count())));
        ReplaceSupply(product.SupplyProducts);
        WhileShown().Start(Present(callBack.Rewards, callBack.TreasureRewards, 0ms));
        break;
    case Effect::SoldOut:
        if (product.ProductType == Words::ProductType::Banner)
            ReplaceBanner(product.SupplyBanners);
        else
            ReplaceSupply(product.SupplyProducts);
        break;
    case Effect::Unknown:
        if (m_underPurchase)
            m_dead.append(IdOf(*m_underPurchase));
        break;
    case Effect::NamedRefusal: {
        const QString name = m_underPurchase ? m_underPurchase->SupplyProducts.SupplyNameFa : QString();
        const bool theme = Words::Of<Answers::Shopping>(callBack.ServerMessage) == Answers::Shopping::DuplicateTheme;
        const QString rest = theme ? u" قبلا خریداری شده"_s
                                   : u" قبلا خریداری شده و تا پایان یافتن اعتبار آن امکان خرید مجدد وجود ندارد"_s;
        m_services.toasts.AddToast(Toast::Warning, name + rest);
        break;
    }
    case Effect::Release:
        break;
    }
    Release(true);
}

Task<> PanelShop::Present(QList<Classes::OverallRewards> rewards, QList<Classes::TreasuresAndRewards> treasures,
                          Clock::Duration count)
{
    // The account already holds the rewards: the counters show the price paid, and the rest flies in.
    QList<Classes::OverallRewards> arriving = rewards;
    for (const Classes::TreasuresAndRewards& chest : std::as_const(treasures))
        arriving += chest.Rewards;
    m_hub.Status().CountToAccount(count, treasures.isEmpty() ? rewards : arriving);

    // Chests open on their own panel, with their rewards, in place of the list.
    if (!treasures.isEmpty()) {
        QPointer<PanelShop> self(this);
        m_chests.SetupTreasures(treasures, [self] {
            if (self) {
                self->m_services.connection.Send("CheckUserSchedules");
                self->m_flows.Start(self->Settle());
            }
        });
        co_return;
    }
    if (!rewards.isEmpty())
        co_await m_rewards.Claimable().Claim(std::move(rewards), kRewardsTitle);
    m_services.connection.Send("CheckUserSchedules");
    m_flows.Start(Settle());
}

Task<> PanelShop::Settle()
{
    co_await m_rewards.Bursts().Settled();
    // Whatever was not collected, or did not fly, is counted now.
    m_hub.Status().CountToAccount(500ms);
}

Task<> PanelShop::ClaimWeek(QList<Classes::OverallRewards> rewards, QList<Classes::TreasuresAndRewards> treasures)
{
    if (!rewards.isEmpty()) {
        const bool collected = co_await m_rewards.Claimable().Claim(std::move(rewards), kRewardsTitle);
        Q_UNUSED(collected)
    }
    m_services.connection.Send("CheckUserSchedules");
    if (treasures.isEmpty())
        co_return m_flows.Start(Settle());
    co_await m_services.clock.Wait(500ms);
    QPointer<PanelShop> self(this);
    m_chests.SetupTreasures(treasures, [self] {
        if (self)
            self->m_flows.Start(self->Settle());
    });
}

void PanelShop::ReplaceSupply(const Classes::SupplyProducts& supply)
{
    for (Classes::SupplyProducts& each : m_shop.SupplyProducts) {
        if (!supply.Id.isEmpty() && each.Id == supply.Id)
            each = supply;
    }
    Classes::UserShopData shop = m_services.player.ShopData();
    shop.SupplyProducts = m_shop.SupplyProducts;
    m_services.player.SetShopData(shop);
    UpdateGift();
}

void PanelShop::RecordGemPack(const Classes::ShopProducts& pack)
{
    // The server now counts it among the payments, and gives no further first-purchase gift.
    if (!IsFirstPurchase(m_shop.PaymentsHistory))
        return;
    m_shop.PaymentsHistory.append(
        {.PackType = Words::ProductType::Gem, .PackId = pack.Id, .IsPaid = true, .IsReceived = true});
    Classes::UserShopData shop = m_services.player.ShopData();
    shop.PaymentsHistory = m_shop.PaymentsHistory;
    m_services.player.SetShopData(shop);
    emit changed();
}

void PanelShop::ReplaceBanner(const Classes::SupplyBanners& banner)
{
    // A bought banner stays on show, read as sold out, until the shop is built again.
    Classes::SupplyBanners bought = banner;
    bought.Purchased = true;
    for (QList<Classes::SupplyBanners>* list : {&m_banners, &m_shop.SupplyBanners, &m_shop.FixedBanners}) {
        for (Classes::SupplyBanners& each : *list) {
            if (!banner.Id.isEmpty() && each.Id == banner.Id)
                each = bought;
        }
    }
    Classes::UserShopData shop = m_services.player.ShopData();
    shop.SupplyBanners = m_shop.SupplyBanners;
    shop.FixedBanners = m_shop.FixedBanners;
    m_services.player.SetShopData(shop);
    ShowBanner(m_bannerIndex);
}

void PanelShop::Release(bool)
{
    m_underPurchase.reset();
    m_busyId.clear();
    m_request.End();
    emit changed();
}

PanelShop::GiftState PanelShop::GiftOf(const Classes::SupplyProducts& gift, const QString& nextClaim,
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
    if (!next.isValid() || now >= next)
        return {Gift::Claimable};
    return {Gift::Waiting};
}

void PanelShop::UpdateGift()
{
    const auto gift =
        std::ranges::find(m_shop.SupplyProducts, Words::Currency::Free, &Classes::SupplyProducts::CurrencyType);
    const QString stored = m_services.store.Get(kNextGift);
    const GiftState state =
        gift == m_shop.SupplyProducts.end() ? GiftState{Gift::Received} : GiftOf(*gift, stored, m_services.clock.Now());
    m_gift = state.gift;
    if (state.forget && !stored.isEmpty())
        m_services.store.Delete(kNextGift);
    if (m_gift == Gift::Waiting)
        m_giftDeadline.RunUntil(Dates::Parse(stored));
    else
        m_giftDeadline.Stop();
    emit changed();
}

QString PanelShop::GiftWait() const
{
    return u"دریافت مجدد پس از "_s + Durations::ClockText(m_giftDeadline.Left(), true);
}

void PanelShop::ClaimDay(int day)
{
    if (!IsOpen() || m_loading || m_request.IsPending())
        return;
    const QDateTime today = Dates::Parse(m_services.player.Today());
    if (DayState(day, m_services.player.u().URewardWeek, today) != u"today")
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_request.Begin(kWait);
    const QStringList request{QString::number(day)};
    m_services.connection.Send(u"CollectRewardWeek"_s, {m_services.connection.PersonalJson(request)});
}

void PanelShop::CallBackCollectRewardWeek(const Classes::CallBackResult& callBack)
{
    switch (Words::Of<Answers::WeekReward>(callBack.Result)) {
    case Answers::WeekReward::RewardClaimed: {
        m_services.sounds.PlaySound(DataSound::ThrowingSpear);
        QList<Classes::OverallRewards> rewards;
        try {
            rewards.append(Json::Read<Classes::OverallRewards>(callBack.Data));
        } catch (const WireError&) {
            // The account already holds it; only the tile is missing.
        }
        WhileShown().Start(ClaimWeek(rewards, callBack.TreasureRewards));
        m_hub.UpdateNotice();
        break;
    }
    case Answers::WeekReward::Error:
        switch (Words::Of<Answers::WeekRefusal>(callBack.Data)) {
        case Answers::WeekRefusal::Renew:
            m_services.toasts.AddToast(Toast::Warning, u"جوایز روز قبل رو نگرفتی و باید از نو شروع کنی!"_s);
            break;
        case Answers::WeekRefusal::AlreadyCollected:
            m_services.toasts.AddToast(Toast::Warning, u"جوایز روز "_s +
                                                           Utility::NumberConverter(callBack.Data2.toInt()) +
                                                           u" رو قبلا دریافت کردی!"_s);
            break;
        case Answers::WeekRefusal::Unknown:
            m_services.toasts.AddToast(Toast::LowLevelError, kRetryLater);
            break;
        }
        break;
    case Answers::WeekReward::Unknown:
        break;
    }
    emit changed();
}

int PanelShop::FeaturedBadge() const
{
    const auto& supplies = m_services.player.ShopData().SupplyProducts;
    const auto gift = std::ranges::find(supplies, Words::Currency::Free, &Classes::SupplyProducts::CurrencyType);
    return gift == supplies.end() ? 0 : std::max(0, gift->Available);
}

bool PanelShop::WeeklyBadge() const
{
    return Notices::IsWeeklyRewardDue(m_services.player.u().URewardWeek, m_services.player.Today());
}

QVariantMap PanelShop::Item(Words::ProductType type, const QString& id, Words::Currency currency, const QString& price,
                            bool soldOut) const
{
    const bool money = currency == Words::Currency::Toman;
    const bool sold = Purchase::IsHeld(currency);
    const QString caption = soldOut ? (type == Words::ProductType::Banner ? u"خریداری شده"_s : u"فروخته شد"_s)
                            : money ? Utility::GroupDigits(Utility::ToLatinDigits(price).toLongLong()) + u" تومان"_s
                                    : u"خرید"_s;
    return {{u"type"_s, Words::Text(type)},
            {u"id"_s, id},
            {u"currency"_s, sold && !soldOut ? Words::Text(currency) : QString()},
            {u"price"_s, sold ? price : QString()},
            {u"caption"_s, caption},
            // A price in money is tapped to hear that this device cannot take it.
            {u"buyable"_s, !soldOut && (sold || money) && !m_dead.contains(id)},
            {u"soldOut"_s, soldOut},
            {u"free"_s, false},
            {u"busy"_s, !m_busyId.isEmpty() && m_busyId == id}};
}

QVariantList PanelShop::Banners() const
{
    QVariantList list;
    for (const Classes::SupplyBanners& banner : m_banners) {
        QVariantMap item =
            Item(Words::ProductType::Banner, banner.Id, banner.CurrencyType, banner.Currency, banner.Purchased);
        item.insert(u"record"_s, QVariant::fromValue(banner));
        item.insert(u"rewards"_s, QVariant::fromValue(BannerRewards(banner)));
        item.insert(u"timed"_s, banner.Expiry);
        item.insert(u"ended"_s, HasEnded(banner));
        list.append(item);
    }
    return list;
}

QVariantList PanelShop::Supplies() const
{
    static const QHash<Gift, QString> giftCaptions{{Gift::Received, u"دریافت شده"_s},
                                                   {Gift::Claimable, u"دریافت هدیه"_s},
                                                   {Gift::FirstClaim, u"دریافت هدیه"_s},
                                                   {Gift::Waiting, {}}};
    QVariantList list;
    for (const Classes::SupplyProducts& supply : m_shop.SupplyProducts) {
        const bool free = supply.CurrencyType == Words::Currency::Free;
        QVariantMap item =
            Item(Words::ProductType::Supply, supply.Id, free ? Words::Currency::Unknown : supply.CurrencyType,
                 supply.Currency, supply.Available <= 0);
        item.insert(u"record"_s, QVariant::fromValue(supply));
        item.insert(u"name"_s, QVariant::fromValue(SupplyName(supply)));
        item.insert(u"limit"_s, QVariant::fromValue(LimitLine(supply)));
        item.insert(u"small"_s, supply.Size == Words::SupplySize::Small);
        const bool discounted = !supply.OldCurrency.isEmpty() && supply.Discount >= 1 && supply.Available >= 1;
        item.insert(u"oldPrice"_s, discounted ? supply.OldCurrency : QString());
        item.insert(u"free"_s, free);
        if (free) {
            item.insert(u"waiting"_s, m_gift == Gift::Waiting);
            item.insert(u"caption"_s, giftCaptions.value(m_gift));
            item.insert(u"buyable"_s, m_gift == Gift::Claimable || m_gift == Gift::FirstClaim);
        }
        list.append(item);
    }
    return list;
}

QVariantList PanelShop::Packs(const QList<Classes::ShopProducts>& packs) const
{
    const bool first = IsFirstPurchase(m_shop.PaymentsHistory);
    QVariantList list;
    for (const Classes::ShopProducts& pack : packs) {
        if (!pack.State)
            continue;
        QVariantMap item = Item(pack.ProductType, pack.Id, pack.CurrencyType, pack.Currency, false);
        item.insert(u"record"_s, QVariant::fromValue(pack));
        item.insert(u"name"_s, QVariant::fromValue(ValueLine(pack)));
        item.insert(u"gift"_s, QVariant::fromValue(GiftLine(pack, first)));
        const qlonglong old = Utility::ToLatinDigits(pack.OldCurrency).toLongLong();
        item.insert(u"oldPrice"_s, pack.OldCurrency.isEmpty() ? QString() : Utility::GroupDigits(old));
        // The sparkle's place on the picture; one number alone places nothing.
        item.insert(u"fx"_s, pack.FxPos.size() >= 2 ? QVariantList{pack.FxPos[0], pack.FxPos[1]} : QVariantList{});
        list.append(item);
    }
    return list;
}

Markup PanelShop::ValueLine(const Classes::ShopProducts& pack)
{
    const auto line = [&pack](bool grouped, const QString& unit) {
        const QString value = grouped ? Utility::GroupDigits(pack.ProductValue) : QString::number(pack.ProductValue);
        return Markup::StringFont(value, Markup::Fonts::PlayGold) + unit;
    };
    switch (pack.ProductType) {
    case Words::ProductType::Gem:
        return line(true, u" الماس"_s);
    case Words::ProductType::Coin:
        return line(true, u" سکه"_s);
    case Words::ProductType::Life:
    case Words::ProductType::Banner:
    case Words::ProductType::Supply:
    case Words::ProductType::Unknown:
        break;
    }
    return line(false, u" انرژی"_s);
}

Markup PanelShop::GiftLine(const Classes::ShopProducts& pack, bool firstPurchase)
{
    const Markup bonus = Markup::Plain(pack.Bonus);
    if (pack.ProductType != Words::ProductType::Gem || !firstPurchase)
        return bonus;
    const Markup gift = Markup::StringFont(u"\u2066+"_s + Utility::GroupDigits(pack.ProductValue / 2) + u"\u2069"_s,
                                           Markup::Fonts::PlayGold) +
                        u" الماس هدیه"_s;
    return pack.Bonus.isEmpty() ? gift : bonus + u" و "_s + gift;
}

bool PanelShop::IsFirstPurchase(const QList<Classes::PaymentsHistory>& payments)
{
    return std::ranges::none_of(payments, [](const Classes::PaymentsHistory& payment) {
        return payment.PackType == Words::ProductType::Gem && payment.IsPaid && payment.IsReceived;
    });
}

Markup PanelShop::LimitLine(const Classes::SupplyProducts& supply)
{
    QString period = u"ماهیانه"_s;
    switch (supply.Mode) {
    case Words::SupplyMode::Daily:
        period = u"روزانه"_s;
        break;
    case Words::SupplyMode::Weekly:
        period = u"هفتگی"_s;
        break;
    case Words::SupplyMode::Unknown:
        break;
    }
    if (supply.Size != Words::SupplySize::Small)
        return Markup::Plain(u"پیشنهاد ویژه ("_s + period + u")"_s);
    const QString counts = u"\u2066%1 / %2\u2069"_s.arg(supply.Limit).arg(supply.Available);
    return u"محدودیت "_s + period + u" : "_s + Markup::StringFont(counts, Markup::Fonts::PlayGold);
}

Markup PanelShop::SupplyName(const Classes::SupplyProducts& supply) const
{
    if (!supply.TypeName.contains(u"Frame"))
        return Markup::Plain(supply.SupplyNameFa);
    const QList<Classes::Frames>& frames = supply.TypeName.contains(u"AvatarFrame")
                                               ? m_services.player.AvatarFramesList()
                                               : m_services.player.ChatFramesList();
    const auto frame = std::ranges::find(frames, supply.SupplyNameEn, &Classes::Frames::Name);
    // A frame the catalogue does not know, or without a duration, goes by its name alone.
    if (frame == frames.end() || frame->Time.isEmpty())
        return Markup::Plain(supply.SupplyNameFa);
    return Markup::Plain(supply.SupplyNameFa + u" "_s) +
           Markup::StringFont(frame->Time.first(), Markup::Fonts::Lilita) + u" روزه"_s;
}

QString PanelShop::DayState(int day, const QList<Classes::URewardWeek>& week, const QDateTime& today)
{
    const auto claimed = [](const Classes::URewardWeek& each) { return !each.ReceivedData.isEmpty(); };
    const auto own = std::ranges::find(week, day, &Classes::URewardWeek::DayNumber);
    if (own == week.end())
        return u"unlisted"_s;
    if (claimed(*own))
        return u"received"_s;
    const auto first = std::ranges::find_if_not(week, claimed);
    const auto last = std::ranges::find_if(week.rbegin(), week.rend(), claimed);
    const bool anyClaimed = last != week.rend();
    if (first != week.end() && first->DayNumber == day) {
        const qint64 since = anyClaimed ? Dates::Parse(last->ReceivedData).msecsTo(today) : 0;
        if (!anyClaimed || since >= 24 * 3600 * 1000LL)
            return u"today"_s;
    }
    if (anyClaimed && day <= 7 && day == last->DayNumber + 1)
        return u"tomorrow"_s;
    return u"later"_s;
}

QVariantList PanelShop::WeekDays() const
{
    const Classes::User& u = m_services.player.u();
    const QDateTime today = Dates::Parse(m_services.player.Today());
    QVariantList list;
    for (const Classes::RofwClass& day : m_services.player.RofwItems()) {
        const QString state = DayState(day.DayNumber, u.URewardWeek, today);
        const QString tag = state == u"today"      ? u"جایزه امروز"_s
                            : state == u"tomorrow" ? u"جایزه روز بعد"_s
                                                   : QString();
        list.append(QVariantMap{{u"day"_s, day.DayNumber},
                                {u"title"_s, u"روز "_s + Utility::NumberConverter(day.DayNumber)},
                                {u"record"_s, QVariant::fromValue(day)},
                                {u"state"_s, state},
                                {u"tag"_s, tag},
                                // The days 4 to 6 hang their tags below.
                                {u"tagBelow"_s, day.DayNumber >= 4 && day.DayNumber <= 6},
                                {u"busy"_s, m_request.IsPending()}});
    }
    return list;
}
