/*
 * Runs the shop: it copies the account's shop data, gives the view its lists of banners, supplies
 * and packs, and follows an item from tap to reward. Buy checks the tapped item and starts Order,
 * or WatchVideo for the free gift. The server's answer reaches CallBackShoppingStore, which
 * updates the lists and the account, starts the reward display and frees the item through Release.
 * Between request and answer, m_underPurchase and m_busyId remember the item, and m_request keeps
 * a second purchase out. The tabs appear only after Build, or after a short wait when recent items
 * are reused.
 */
#include "menu/shop/PanelShop.h"

#include "assets/Art.h"
#include "audio/DataSound.h"
#include "core/Await.h"
#include "core/Clock.h"
#include "core/Color.h"
#include "core/Dates.h"
#include "core/Durations.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "menu/home/Notices.h"
#include "menu/rewards/MenuRewards.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "menu/shop/ShopText.h"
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
const QString kRetryLater = u"خطا... لطفا چند لحظه بعد دوباره تلاش کنید"_s;
const QString kRestart = u"خطا، لطفا بازی را بسته و مجددا اجرا کنید"_s;

/// What an answer to a purchase does to the item, besides its toast.
enum class Effect { Release, CoinsShort, GemsShort, Bought, GiftClaimed, SoldOut, Unknown, NamedRefusal };

// Gives each answer word its toast and the effect that CallBackShoppingStore then acts on. Words
// that differ only in their text share Release, which does nothing more than free the item.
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
        // The text is left empty because it needs the item's name, which a fixed table cannot
        // know. CallBackShoppingStore writes that toast itself.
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
        // The one word that leads to Effect::Unknown: the id is then listed in m_dead, and the
        // item can no longer be tapped.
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

// A product record has a slot for each family of items, and its type tells which one is filled.
// Packs of all kinds share ShopProducts, which also serves an unknown type.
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

/// A colour that the server gives an item as "#aarrggbb", or empty, which leaves the view's own.
QString ColorOf(const QString& hex)
{
    // Blank text is caught before parsing and an invalid colour after it, so the view gets either
    // a full ARGB name or an empty string.
    const QColor color = hex.trimmed().isEmpty() ? QColor() : Utility::HexToColor(hex);
    return color.isValid() ? color.name(QColor::HexArgb) : QString();
}

template <class Item>
const Item* FindById(const QList<Item>& items, const QString& id)
{
    // The pointer leads into the list itself and lasts only until that list changes, so callers
    // copy the item before they start anything that waits. An id that is not found gives null.
    const auto found = std::ranges::find(items, id, &Item::Id);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

// The hold is made for two answers, the purchase's and the weekly reward's, and m_week is handed
// the same one. A purchase is therefore refused for as long as a weekly claim keeps it pending.
PanelShop::PanelShop(UIController& hub, Purchase& purchase, MenuRewards& rewards, PanelTreasureUnlock& chests)
    : PanelManager(hub.services.layers, ViewAt(u"menu/shop/ShopView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_purchase(purchase)
    , m_rewards(rewards)
    , m_chests(chests)
    , m_bannerDeadline(hub.services.clock)
    , m_request(hub.services, {u"ResultShoppingStore"_s, u"ResultCollectRewardWeek"_s})
    , m_week(hub.services, m_request)
    , m_gift(hub.services)
{
    DismissGrowing();
    hub.RegisterWith(
        MenuScreen::Shop, [this](const QVariant& tab) { OpenPanel(tab.toInt()); }, this);
    // Tabs cannot be picked before the pages are up, nor during a switch: after one at 10 s, the
    // next pick counts from 10 s plus kTabSwitch.
    m_tabs.veto = [this](int) { return !m_pagesShown || m_services.clock.Elapsed() < m_switchEnds; };
    connect(&m_tabs, &TabState::picked, this, [this] { m_services.sounds.PlaySound(DataSound::ButtonClick); });
    connect(&m_tabs, &TabState::changed, this, [this] {
        // A signal for the tab already shown must not start a new switch period. HidePages relies
        // on this when it resets the tabs.
        if (m_tabs.Current() == m_shownTab)
            return;
        m_shownTab = m_tabs.Current();
        m_switchEnds = m_services.clock.Elapsed() + kTabSwitch;
    });
    connect(&m_request, &PendingRequest::pendingChanged, this, &PanelShop::changed);
    // Without this the item would stay marked as busy after its request has been given up.
    connect(&m_request, &PendingRequest::abandoned, this, [this] { Release(true); });
    connect(&m_gift, &VideoGift::changed, this, &PanelShop::changed);
    connect(
        &m_week, &WeeklyDays::claimed, this,
        [this](const QList<Classes::OverallRewards>& rewards, const QList<Classes::TreasuresAndRewards>& treasures) {
            WhileShown().Start(ClaimWeek(rewards, treasures));
            m_hub.UpdateNotice();
        });
    // A tick refreshes the countdown alone. Reaching the end refreshes everything, since the
    // banner then loses its price as well.
    connect(&m_bannerDeadline, &Deadline::ticked, this, &PanelShop::bannerTicked);
    connect(&m_bannerDeadline, &Deadline::reached, this, &PanelShop::changed);
    // The pages go as closing begins, not when it has ended, so the next opening starts from the
    // first tab with nothing shown.
    connect(this, &Layer::stateChanged, this, [this] {
        if (CurrentState() == State::Closing)
            HidePages();
    });
    connect(this, &Layer::closed, this, [this] {
        m_carousel.Clear();
        m_services.platform.LogEvent(u"shop_panel"_s, {{u"type"_s, u"close"_s}});
        // A quick return finds the items as they were; a later one builds them from the account again.
        m_services.clock.After(m_keep, kKeep, [this] { m_built = false; });
    });

    Router& router = m_services.router;
    // Answers both ways of sending a purchase: Order's through Purchase, and the gift's through
    // Send.
    router.On("ResultShoppingStore", *this, [this](const Message& message) {
        CallBackShoppingStore(message.Personal<Classes::ShoppingCallBack>(0));
    });
    router.On("ResultCollectRewardWeek", *this,
              [this](const Message& message) { m_week.Answer(message.Personal<Classes::CallBackResult>(0)); });
}

PanelShop::~PanelShop()
{
    Retire();
}

void PanelShop::OpenPanel(int tab)
{
    m_services.connection.Send("CheckUserSchedules");
    // Has to be read before Open(), after which the panel would count as shown in any case.
    const bool reopened = Layer::IsShown();
    Open();
    m_services.platform.LogEvent(u"shop_panel"_s, {{u"type"_s, u"open"_s}});
    // Stops the timer that the last closing started; otherwise it would mark the items as stale
    // while the shop is in use again.
    m_keep.Clear();
    // The panel is already up, so only the tab changes: no build, no wait and no restart of the
    // carousel.
    if (reopened) {
        ShowPages(tab);
        return;
    }
    const bool built = m_built;
    // Items that are still fresh need only their carousel. Otherwise m_loading makes Buy refuse
    // taps until Build has filled the lists.
    if (built)
        m_carousel.Restart(Carousel());
    else
        m_loading = true;
    emit changed();
    // The lambda captures nothing and takes its values as parameters. A coroutine copies
    // parameters into its own frame, while captures would vanish with the temporary lambda at the
    // first wait.
    WhileShown().Start([](PanelShop* self, int tab, bool built) -> Task<> {
        if (built)
            co_await self->m_services.clock.Wait(500ms);
        else
            co_await self->Build();
        // Both branches have waited 500 ms by now, as Build has a wait of its own, so the pages
        // come in at the same pace either way.
        self->ShowPages(tab);
        if (tab != Special)
            self->LogTab(tab);
    }(this, tab, built));
}

void PanelShop::ShowPages(int tab)
{
    // The first page comes in slowly; another comes as a switch from the first, and so does every later switch.
    m_pageFade = tab == Special ? 500ms : kTabSwitch;
    // The signals are sent one by one on purpose of order: the view must learn the length of the
    // fade before the flag that starts it, and the usual length is put back only after the tab has
    // been chosen.
    emit changed();
    m_pagesShown = true;
    emit changed();
    m_tabs.Show(tab);
    m_pageFade = kTabSwitch;
    emit changed();
}

void PanelShop::HidePages()
{
    // A fade of zero is announced first, so the pages vanish at once.
    m_pageFade = 0ms;
    emit changed();
    m_pagesShown = false;
    emit changed();
    // Set ahead of the reset, so the changed handler sees no switch and m_switchEnds is left
    // alone.
    m_shownTab = Special;
    m_tabs.Reset(Special);
}

Task<> PanelShop::Build()
{
    co_await m_services.clock.Wait(500ms);
    // This is the panel's own copy. ReplaceSupply, ReplaceBanner and RecordGemPack change it and
    // write the changed lists back to the account.
    m_shop = m_services.player.ShopData();
    m_banners.clear();
    const QDateTime now = m_services.clock.Now();
    // Supply banners are chosen by their time left and fixed ones by their State. The fixed ones
    // follow behind, which is also the order of the carousel.
    for (const Classes::SupplyBanners& banner : std::as_const(m_shop.SupplyBanners)) {
        if (IsOnShow(banner, now))
            m_banners.append(banner);
    }
    for (const Classes::SupplyBanners& banner : std::as_const(m_shop.FixedBanners)) {
        if (banner.State)
            m_banners.append(banner);
    }
    // Both flags are set before ShowBanner emits changed, so the view redraws with complete lists
    // and loading over.
    m_loading = false;
    m_built = true;
    m_gift.Update(m_shop.SupplyProducts);
    ShowBanner(0);
    m_carousel.Restart(Carousel());
}

bool PanelShop::IsOnShow(const Classes::SupplyBanners& banner, const QDateTime& now)
{
    // A banner without an expiry always passes. A timed one must be unbought with five seconds
    // left: ending at 12:00:05, it is taken at 12:00:00 and left out at 12:00:01. The test runs
    // only while building, so a banner that ends later stays in the list and is handled by
    // HasEnded.
    return !banner.Expiry || (!banner.Purchased && now.secsTo(Dates::Parse(banner.ExpireDate)) >= 5);
}

bool PanelShop::IsPriced(const Classes::SupplyBanners& banner) const
{
    // An untimed, free or ended banner has no price to tap. Buy asks this again, so a banner that
    // ran out since it was drawn is refused.
    return banner.Expiry && banner.CurrencyType != Words::Currency::Free && !HasEnded(banner);
}

Markup PanelShop::BannerExpiry() const
{
    return ShopText::ExpiryLine(m_bannerDeadline.Left());
}

// For an end at 12:00:10 this is still false at 12:00:08 sharp and true from the next moment on. A
// bought banner does not end; it goes on reading as bought.
bool PanelShop::HasEnded(const Classes::SupplyBanners& banner) const
{
    // Under two seconds left is too little to buy in.
    return banner.Expiry && !banner.Purchased && m_services.clock.Now().addSecs(2) > Dates::Parse(banner.ExpireDate);
}

QVariantList PanelShop::BannerRewards(const Classes::SupplyBanners& banner)
{
    const auto tile = [](const Classes::OverallRewards& reward, const QUrl& picture) {
        return QVariantMap{{u"reward"_s, QVariant::fromValue(reward)}, {u"picture"_s, picture}};
    };
    // The champion and the theme come in a record of their own, outside RewardsList, so tiles with
    // just a name and a picture are made for them. They stand ahead of the listed rewards, and a
    // banner may have both, one or neither.
    const Classes::SupplyChampionThemesData& champion = banner.ChampionReward;
    QVariantList tiles;
    if (!champion.ChampionNameFa.isEmpty())
        tiles.append(
            tile({.RewardNameFa = u"قهرمان "_s + champion.ChampionNameFa}, Art::ChampionCard(champion.ChampionNameEn)));
    if (!champion.ThemeNameFa.isEmpty())
        tiles.append(tile({.RewardNameFa = u"تم "_s + champion.ThemeNameFa},
                          Art::ChampionTheme(champion.ChampionNameEn, champion.ThemeNameEn)));
    for (const Classes::OverallRewards& reward : banner.RewardsList)
        tiles.append(tile(reward, Art::Reward(reward.ImageType, reward.Image)));
    return tiles;
}

Task<> PanelShop::Carousel()
{
    // With three banners the index runs 0, 1, 2, 0. With one or none the loop ends at once, so
    // callers may restart it without checking the list.
    while (m_banners.size() > 1) {
        co_await m_services.clock.Wait(kBannerPeriod);
        ShowBanner((m_bannerIndex + 1) % int(m_banners.size()));
    }
}

void PanelShop::NextBanner()
{
    // A lone banner has no next one, and a tap during a fade is dropped so that fades do not pile
    // up.
    if (m_banners.size() < 2 || m_services.clock.Elapsed() < m_bannerFadeEnds)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    ShowBanner((m_bannerIndex + 1) % int(m_banners.size()));
    // Starts the period afresh, so the banner that the player turned to stays for its full time.
    m_carousel.Restart(Carousel());
}

StatusBar* PanelShop::Status() const
{
    return &m_hub.Status();
}

bool PanelShop::HasLegacyLists() const
{
    // The setting alone is not enough: without a registered screen, opening the lists would do
    // nothing.
    return m_services.settings.legacyPackLists && m_hub.IsRegistered(MenuScreen::PackLists);
}

void PanelShop::OpenLegacyLists()
{
    if (HasLegacyLists())
        m_hub.Open(MenuScreen::PackLists);
}

void PanelShop::ShowBanner(int index)
{
    // With three banners an index of 5 becomes 2, and with none the result is 0. The inner max
    // keeps the upper bound from falling to -1, as std::clamp requires it not to be below the
    // lower one.
    const int shown = std::clamp(index, 0, std::max(0, int(m_banners.size()) - 1));
    // Only a real change of banner starts a fade. Showing the same index again, as ReplaceBanner
    // does, merely refreshes it.
    if (std::exchange(m_bannerIndex, shown) != shown)
        m_bannerFadeEnds = m_services.clock.Elapsed() + kBannerFade;
    const Classes::SupplyBanners* banner = m_banners.isEmpty() ? nullptr : &m_banners.at(m_bannerIndex);
    // Only a timed banner that is not yet bought counts down. For the others the deadline must be
    // stopped, or the previous banner's would keep ticking.
    if (banner && banner->Expiry && !banner->Purchased)
        m_bannerDeadline.RunUntil(Dates::Parse(banner->ExpireDate));
    else
        m_bannerDeadline.Stop();
    emit changed();
}

void PanelShop::LogTab(int tab) const
{
    // In the order of the tabs, because the tab's number is the index. Any other number logs
    // nothing.
    static const QStringList names{u"view_tab_special"_s, u"view_tab_gems"_s, u"view_tab_coins"_s,
                                   u"view_tab_energy"_s};
    if (tab >= 0 && tab < names.size())
        m_services.platform.LogEvent(u"shop_panel"_s, {{u"type"_s, names.at(tab)}});
}

void PanelShop::Buy(const QString& productType, const QString& id)
{
    // The view sends only a type and an id, possibly from an older drawing, so everything is
    // checked again here against the panel's own lists.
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
        // Looked up among the banners on show rather than in the shop data, so one that Build left
        // out cannot be bought.
        const Classes::SupplyBanners* banner = FindById(m_banners, id);
        if (!banner || banner->Purchased || !IsPriced(*banner))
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
        // The free gift leaves the method here: its tap either starts the video or does nothing,
        // and never reaches the price handling below.
        if (supply->CurrencyType == Words::Currency::Free) {
            if (m_gift.IsClaimable())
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
    // Still null for a banner or a supply, which have filled in their price already.
    if (packs) {
        const Classes::ShopProducts* pack = FindById(*packs, id);
        if (!pack || !pack->State)
            return;
        product.ShopProducts = *pack;
        currency = pack->CurrencyType;
        price = pack->Currency;
        name = ShopText::ValueLine(*pack);
    }
    // Has to come before the IsHeld test, which is false for money too and would end the tap
    // without telling the player anything.
    if (currency == Words::Currency::Toman)
        return RefuseMoney();
    if (!Purchase::IsHeld(currency))
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // The price arrives as text, and toInt does not read Persian digits, so they are turned into
    // Latin ones first: "۵۰۰" becomes 500.
    WhileShown().Start(Order(product, currency, Utility::ToLatinDigits(price).toInt(), name));
}

void PanelShop::RefuseMoney() const
{
    // The toast carries the platform's own words for what it lacks. An empty answer shows none.
    if (const QString refusal = m_services.platform.Lacks(Platform::Service::Payments); !refusal.isEmpty())
        m_services.toasts.AddToast(Toast::Warning, refusal);
}

// The parameters are taken by value because this coroutine goes on after Buy has returned and its
// locals are gone.
Task<> PanelShop::Order(Classes::PurchasedProductData product, Words::Currency currency, int price, Markup name)
{
    const QStringList request = RequestOf(m_services.settings.storeName, product);
    // Worked out before the first wait, as the same pair is logged both with the purchase and with
    // a short balance.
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
    // Marked ahead of the call, so the item reads as busy while the question is still up. Each
    // outcome but Sent takes the mark off again below.
    m_underPurchase = product;
    m_busyId = IdOf(product);
    emit changed();
    const Purchase::Outcome outcome = co_await m_purchase.Buy(std::move(order));
    // Purchase has shown the warning toast by now, as the order asked for Warn. What is left is to
    // log it and turn to the tab that sells the missing currency.
    if (outcome == Purchase::Outcome::Short) {
        const QString low = currency == Words::Currency::Gem ? u"gem_low"_s : u"coin_low"_s;
        m_services.platform.LogEvent(u"shop_panel"_s,
                                     {{u"type"_s, low}, {u"item_type"_s, item.type}, {u"item_name"_s, item.name}});
        ShowTabOf(currency);
    }
    // After Sent the item stays marked until the answer arrives or the request is abandoned; both
    // end in Release.
    if (outcome != Purchase::Outcome::Sent)
        Release(true);
}

void PanelShop::ShowTabOf(Words::Currency currency)
{
    // Anything other than gems and energy leads to the coins tab.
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
    // A pack has no name of its own, so one is put together from its value and type: 500 with the
    // type text "Gem" gives the name "500_Gem" and the type "Gem_pack".
    const Classes::ShopProducts& pack = product.ShopProducts;
    const QString type = Words::Text(pack.ProductType);
    return {type + u"_pack"_s, u"%1_%2"_s.arg(pack.ProductValue).arg(type)};
}

Task<> PanelShop::WatchVideo(Classes::SupplyProducts gift)
{
    m_underPurchase = Classes::PurchasedProductData{.ProductType = gift.ProductType, .SupplyProducts = gift};
    m_busyId = gift.Id;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // The hold starts with the video and not with the request, so nothing else can be bought while
    // it plays.
    m_request.Begin(kWait);
    emit changed();
    const bool watched = co_await m_gift.Watch(gift, ShownToken());
    if (watched)
        co_return Send(*m_underPurchase);
    // A video that was not watched to its end frees the item, and the server is not asked for the
    // gift.
    Release(true);
}

void PanelShop::Send(const Classes::PurchasedProductData& product)
{
    // Goes around Purchase, since a gift needs neither a balance check nor a question, but sends
    // the same method and the same three values as Order.
    const QStringList request = RequestOf(m_services.settings.storeName, product);
    m_request.Begin(kWait);
    m_services.connection.Send(u"ShoppingInStore"_s, {m_services.connection.PersonalJson(request)});
    m_hub.UpdateNotice();
}

void PanelShop::CallBackShoppingStore(const Classes::ShoppingCallBack& callBack)
{
    const Classes::PurchasedProductData& product = callBack.ProductData;
    // Show puts up the toast of the word's row and returns its effect, so the switch deals only
    // with what comes after the toast.
    const Effect effect = ShopResults().Show(m_services.toasts, callBack.ServerMessage);
    switch (effect) {
    case Effect::CoinsShort:
    case Effect::GemsShort: {
        const Words::Currency currency = effect == Effect::GemsShort ? Words::Currency::Gem : Words::Currency::Coin;
        // The server found less than the price. The counter first runs to the account's balance,
        // so the player sees the real figure as the tab turns.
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
        // These packs have neither stock nor a first-purchase history to update; what they bring
        // appears through Present.
        case Words::ProductType::Coin:
        case Words::ProductType::Life:
        case Words::ProductType::Unknown:
            break;
        }
        WhileShown().Start(Present(callBack.Rewards, callBack.TreasureRewards, 3s));
        break;
    case Effect::GiftClaimed:
        m_gift.Claimed();
        ReplaceSupply(product.SupplyProducts);
        // A gift takes nothing from the counters, so they get no time to count, unlike the three
        // seconds after a paid item.
        WhileShown().Start(Present(callBack.Rewards, callBack.TreasureRewards, 0ms));
        break;
    case Effect::SoldOut:
        if (product.ProductType == Words::ProductType::Banner)
            ReplaceBanner(product.SupplyBanners);
        else
            ReplaceSupply(product.SupplyProducts);
        break;
    case Effect::Unknown:
        // The id that was asked for is used, so the mark does not depend on the answer carrying a
        // record. Build does not clear the list, so the item stays off when the shop is built
        // again.
        if (m_underPurchase)
            m_dead.append(IdOf(*m_underPurchase));
        break;
    case Effect::NamedRefusal: {
        // Read from the item under purchase, which is still there because Release runs only at the
        // end.
        const QString name = m_underPurchase ? m_underPurchase->SupplyProducts.SupplyNameFa : QString();
        // Two words share this effect, so the word is read once more to choose the ending: a theme
        // is owned for good, while other items can be bought again after they run out.
        const bool theme = Words::Of<Answers::Shopping>(callBack.ServerMessage) == Answers::Shopping::DuplicateTheme;
        const QString rest = theme ? u" قبلا خریداری شده"_s
                                   : u" قبلا خریداری شده و تا پایان یافتن اعتبار آن امکان خرید مجدد وجود ندارد"_s;
        m_services.toasts.AddToast(Toast::Warning, name + rest);
        break;
    }
    case Effect::Release:
        break;
    }
    // Every effect ends here, and it has to be last, since the cases above still read
    // m_underPurchase.
    Release(true);
}

Task<> PanelShop::Present(QList<Classes::OverallRewards> rewards, QList<Classes::TreasuresAndRewards> treasures,
                          Clock::Duration count)
{
    // The account already holds the rewards: the counters show the price paid, and the rest flies in.
    QList<Classes::OverallRewards> arriving = rewards;
    for (const Classes::TreasuresAndRewards& chest : std::as_const(treasures))
        arriving += chest.Rewards;
    // If 500 gems bought 1000 coins, the gem counter falls by 500 now, while the coin counter
    // leaves the 1000 out until they fly in.
    m_hub.Status().CountToAccount(count, treasures.isEmpty() ? rewards : arriving);

    // Chests open on their own panel, with their rewards, in place of the list.
    if (!treasures.isEmpty()) {
        // The chests' panel calls back later, when the shop may already be destroyed. The QPointer
        // is null by then, and the callback does nothing.
        QPointer<PanelShop> self(this);
        m_chests.SetupTreasures(treasures, [self] {
            if (self) {
                self->m_services.connection.Send("CheckUserSchedules");
                self->m_flows.Start(self->Settle());
            }
        });
        // The callback does the settling in this case. Going on would count the chests' rewards
        // before the chests are opened.
        co_return;
    }
    if (!rewards.isEmpty())
        co_await m_rewards.Claimable().Claim(std::move(rewards), kRewardsTitle);
    m_services.connection.Send("CheckUserSchedules");
    // Started in m_flows and not in WhileShown(), so the final count is not bound to the shop
    // staying on screen.
    m_flows.Start(Settle());
}

Task<> PanelShop::Settle()
{
    // Waits for the rewards still in flight, or the count below would run ahead of them.
    co_await m_rewards.Bursts().Settled();
    // Whatever was not collected, or did not fly, is counted now.
    m_hub.Status().CountToAccount(500ms);
}

Task<> PanelShop::ClaimWeek(QList<Classes::OverallRewards> rewards, QList<Classes::TreasuresAndRewards> treasures)
{
    if (!rewards.isEmpty()) {
        // The flow goes on whether or not the player collected, because Settle counts in what was
        // left.
        const bool collected = co_await m_rewards.Claimable().Claim(std::move(rewards), kRewardsTitle);
        Q_UNUSED(collected)
    }
    m_services.connection.Send("CheckUserSchedules");
    // With no chests to open, nothing will call back, so the settling starts right away.
    if (treasures.isEmpty())
        co_return m_flows.Start(Settle());
    // Leaves a short pause between the list of rewards and the chests. Unlike in Present, a week
    // can show both, one after the other.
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
        // An answer without a record has an empty id, which must not match an item that has none
        // either.
        if (!supply.Id.isEmpty() && each.Id == supply.Id)
            each = supply;
    }
    // Takes the account's present data and changes this one list, so whatever else has changed
    // there since Build is not overwritten by the panel's older copy.
    Classes::UserShopData shop = m_services.player.ShopData();
    shop.SupplyProducts = m_shop.SupplyProducts;
    m_services.player.SetShopData(shop);
    // The gift is one of the supplies, so its state has to be worked out again from the new list.
    m_gift.Update(m_shop.SupplyProducts);
}

void PanelShop::RecordGemPack(const Classes::ShopProducts& pack)
{
    // The server now counts it among the payments, and gives no further first-purchase gift.
    if (!IsFirstPurchase(m_shop.PaymentsHistory))
        return;
    // The entry has the type and the two flags that IsFirstPurchase looks for, so the packs stop
    // promising the first-purchase gift at once.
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
    // The three lists hold separate copies of the banner: the first is what the view shows, and
    // the other two go back to the account.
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
    // The index stays the same. The call stops the countdown of a banner that is now bought, and
    // refreshes the view.
    ShowBanner(m_bannerIndex);
}

void PanelShop::Release(bool)
{
    // The item is cleared before End(), so if that signals a change of the hold, the view no
    // longer finds a busy item.
    m_underPurchase.reset();
    m_busyId.clear();
    m_request.End();
    emit changed();
}

int PanelShop::FeaturedBadge() const
{
    // Read from the account and not from m_shop, so the badge is right even before the shop has
    // first been built.
    const auto& supplies = m_services.player.ShopData().SupplyProducts;
    const auto gift = std::ranges::find(supplies, Words::Currency::Free, &Classes::SupplyProducts::CurrencyType);
    // Counts the first free supply in the list. Without one, or with a negative stock, the badge
    // is 0.
    return gift == supplies.end() ? 0 : std::max(0, gift->Available);
}

// Fills in what banners, supplies and packs have in common. The callers then add their own fields,
// and overwrite those that follow another rule, such as "buyable" for banners and gifts.
QVariantMap PanelShop::Item(Words::ProductType type, const QString& id, Words::Currency currency, const QString& price,
                            bool soldOut) const
{
    const bool money = currency == Words::Currency::Toman;
    const bool sold = Purchase::IsHeld(currency);
    // Sold out wins over everything. A price in money is written into the caption itself, while
    // one in coins, gems or energy goes into its own field beside the plain word for buying.
    const QString caption = soldOut ? (type == Words::ProductType::Banner ? u"خریداری شده"_s : u"فروخته شد"_s)
                            : money ? Utility::GroupDigits(Utility::ToLatinDigits(price).toLongLong()) + u" تومان"_s
                                    : u"خرید"_s;
    // "busy" also asks for a non-empty m_busyId; otherwise an item without an id would look busy
    // whenever no purchase is running.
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
        // Only a timed banner that is still on names a price; the others are shown, not sold, here.
        const bool priced = IsPriced(banner);
        // A bought banner keeps the place of its price, where the caption now says that it is
        // bought.
        item.insert(u"priced"_s, priced || banner.Purchased);
        // Item looks at the currency alone, so a banner that is untimed or has ended must be
        // switched off here.
        if (!priced)
            item.insert(u"buyable"_s, false);
        item.insert(u"record"_s, QVariant::fromValue(banner));
        item.insert(u"rewards"_s, BannerRewards(banner));
        item.insert(u"colors"_s, QVariantMap{{u"frame"_s, ColorOf(banner.FrontFrameColor)},
                                             {u"shadow"_s, ColorOf(banner.ShadowColor)},
                                             {u"effect"_s, ColorOf(banner.EffectColor)}});
        item.insert(u"timed"_s, banner.Expiry);
        item.insert(u"ended"_s, HasEnded(banner));
        list.append(item);
    }
    return list;
}

QVariantList PanelShop::Supplies() const
{
    using Gift = VideoGift::Gift;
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
        item.insert(u"limit"_s, QVariant::fromValue(ShopText::LimitLine(supply)));
        item.insert(u"small"_s, supply.Size == Words::SupplySize::Small);
        // The old price appears only with a discount of at least 1 and with stock left, so a
        // sold-out supply shows none even if its discount still stands.
        const bool discounted = !supply.OldCurrency.isEmpty() && supply.Discount >= 1 && supply.Available >= 1;
        item.insert(u"oldPrice"_s, discounted ? supply.OldCurrency : QString());
        item.insert(u"free"_s, free);
        item.insert(u"colors"_s, QVariantMap{{u"background"_s, ColorOf(supply.BdColor)},
                                             {u"topGlow"_s, ColorOf(supply.TopGlowColor)},
                                             {u"botGlow"_s, ColorOf(supply.BotGlowColor)},
                                             {u"button"_s, ColorOf(supply.ButtonColor)}});
        // To Item a gift looks like something that cannot be paid for, hence not buyable. The
        // state of the gift decides here instead, by the same IsClaimable that Buy asks.
        if (free) {
            item.insert(u"waiting"_s, m_gift.State() == VideoGift::Gift::Waiting);
            item.insert(u"caption"_s, giftCaptions.value(m_gift.State()));
            // Drawn in place of the caption.
            if (m_gift.IsClaimable())
                item.insert(u"line"_s, QVariant::fromValue(ShopText::GiftClaimLine()));
            item.insert(u"buyable"_s, m_gift.IsClaimable());
            // The claim is a video: its icon stands where a price's currency would.
            item.insert(u"video"_s, m_gift.IsClaimable());
        }
        list.append(item);
    }
    return list;
}

QVariantList PanelShop::Packs(const QList<Classes::ShopProducts>& packs) const
{
    // Depends on the payments and not on the pack, so one answer serves the whole list.
    const bool first = IsFirstPurchase(m_shop.PaymentsHistory);
    QVariantList list;
    for (const Classes::ShopProducts& pack : packs) {
        // A pack that is switched off is left out entirely, and Buy refuses it by the same field.
        if (!pack.State)
            continue;
        QVariantMap item = Item(pack.ProductType, pack.Id, pack.CurrencyType, pack.Currency, false);
        item.insert(u"record"_s, QVariant::fromValue(pack));
        item.insert(u"name"_s, QVariant::fromValue(ShopText::ValueLine(pack)));
        item.insert(u"gift"_s, QVariant::fromValue(ShopText::GiftLine(pack, first)));
        // An empty text turns into 0 here, so the next line tests the text itself and does not
        // show a price of 0.
        const qlonglong old = Utility::ToLatinDigits(pack.OldCurrency).toLongLong();
        item.insert(u"oldPrice"_s, pack.OldCurrency.isEmpty() ? QString() : Utility::GroupDigits(old));
        // The sparkle's place on the picture; one number alone places nothing.
        item.insert(u"fx"_s, pack.FxPos.size() >= 2 ? QVariantList{pack.FxPos[0], pack.FxPos[1]} : QVariantList{});
        list.append(item);
    }
    return list;
}

bool PanelShop::IsFirstPurchase(const QList<Classes::PaymentsHistory>& payments)
{
    // Only a gem payment that was both paid and received uses up the first purchase. An empty
    // history, a coin pack or a payment still under way leaves it open.
    return std::ranges::none_of(payments, [](const Classes::PaymentsHistory& payment) {
        return payment.PackType == Words::ProductType::Gem && payment.IsPaid && payment.IsReceived;
    });
}

Markup PanelShop::SupplyName(const Classes::SupplyProducts& supply) const
{
    if (!supply.TypeName.contains(u"Frame"))
        return Markup::Plain(supply.SupplyNameFa);
    // Any other type with "Frame" in its name is looked up among the chat frames.
    const QList<Classes::Frames>& frames = supply.TypeName.contains(u"AvatarFrame")
                                               ? m_services.player.AvatarFramesList()
                                               : m_services.player.ChatFramesList();
    // Matched by the English name, which serves as the key; the Persian one is only for display.
    const auto frame = std::ranges::find(frames, supply.SupplyNameEn, &Classes::Frames::Name);
    // A frame the catalogue does not know, or without a duration, goes by its name alone.
    if (frame == frames.end() || frame->Time.isEmpty())
        return Markup::Plain(supply.SupplyNameFa);
    // With 30 as the first entry of Time, the name is followed by "30 روزه", a frame for thirty
    // days.
    return Markup::Plain(supply.SupplyNameFa + u" "_s) +
           Markup::StringFont(frame->Time.first(), Markup::Fonts::Lilita) + u" روزه"_s;
}
