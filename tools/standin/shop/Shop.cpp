/*
 * Builds the shop and the weekly rewards, and answers purchases and claims. The constructor seeds
 * one catalogue and prices its chests; ShopOf then gives each account its own copy, in which
 * stock, bought banners and the first gem purchase are recorded. ShoppingInStore finds the product
 * in that copy, and its settle step takes the price and credits the gain before the stock changes.
 * Frames take their own path through SellFrame, and CollectRewardWeek works on the days stored in
 * the account. Replies to both requests carry the user, so the client sees the new balances.
 */
#include "standin/shop/Shop.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/content/Downloads.h"
#include "standin/content/Rewards.h"
#include "standin/home/Progress.h"
#include "wire/Json.h"
#include "wire/records/Reply.h"

#include <cmath>

namespace Standin {

namespace {

// The price is kept as text and read back with toInt on sale. A pack whose State is turned off is
// answered as if it did not exist.
Classes::ShopProducts Pack(const QString& id, const QString& type, int value, const QString& currency, int price,
                           const QString& label = {})
{
    return {.Id = id,
            .State = true,
            .Label = label,
            .ProductType = Words::Of<Words::ProductType>(type),
            .Image = u"Shop/"_s + type,
            .ProductValue = value,
            .CurrencyType = Words::Of<Words::Currency>(currency),
            .Currency = QString::number(price)};
}

// Available starts at the limit, and a sale lowers only Available. The English name made from the
// id is a placeholder for chests and frames: Seed replaces it with the name under which the
// catalogue knows them.
Classes::SupplyProducts Supply(const QString& id, const QString& nameFa, const QString& size, const QString& currency,
                               int price, int limit)
{
    return {.Id = id,
            .ProductType = Words::ProductType::Supply,
            .TypeName = u"Treasure"_s,
            .SupplyNameEn = u"Supply"_s + id,
            .SupplyNameFa = nameFa,
            .Mode = Words::SupplyMode::Daily,
            .Size = Words::Of<Words::SupplySize>(size),
            .ImageType = Words::ImageType::Bundle,
            .Image = u"Shop/Supply"_s + id,
            .CurrencyType = Words::Of<Words::Currency>(currency),
            .Limit = limit,
            .Available = limit,
            .Currency = QString::number(price)};
}

// One name gives both the product name and the picture: Starter becomes StarterBanner and
// Banners/Starter.
Classes::SupplyBanners Banner(const QString& id, const QString& name, const QString& nameFa, const QString& currency,
                              int price)
{
    return {.Id = id,
            .State = true,
            .ProductType = Words::ProductType::Banner,
            .SupplyNameEn = name + u"Banner"_s,
            .SupplyNameFa = nameFa,
            .ImageType = Words::ImageType::Bundle,
            .Image = u"Banners/"_s + name,
            .CurrencyType = Words::Of<Words::Currency>(currency),
            .Currency = QString::number(price)};
}

// Used both as the starter banner's Config and as the key under which the constructor registers
// the download, so the two cannot drift apart.
const QString kStarterOffer = u"Offers/Starter/Config"_s;
/// How long after a claim the next weekly day can be claimed.
constexpr std::chrono::seconds kWeekDay = 24h;

/// The popup of the starter banner, as a downloaded description: Base64 of its JSON.
QByteArray StarterOffer()
{
    const Classes::OfferConfig offer{
        .OfferName = u"StarterBanner"_s,
        .BundleKey = u"Offers/Starter"_s,
        .TextTitle = {u"بسته شروع، فقط برای امروز"_s, u"Lilita"_s},
        .TextSubTitle = {u"سکه و انرژی برای اولین بازی‌ها"_s, {}},
        .TextTimer = {{}, u"Lilita"_s},
        .TextButtonBuy = {u"خرید بسته"_s, {}},
        .NeedTimer = true};
    // Base64 works on bytes, so the Persian text is turned into UTF-8 first.
    return Json::Write(offer).toUtf8().toBase64();
}

/// Timed banners end a day and a quarter from the moment the stand-in starts, past the 12 hours a countdown can show.
Classes::UserShopData Seed(const QDateTime& now)
{
    Classes::UserShopData shop;
    Classes::SupplyBanners starter = Banner(u"b1"_s, u"Starter"_s, u"بسته شروع"_s, u"Gem"_s, 15);
    starter.BadgeText = u"ویژه"_s;
    starter.LabelText = u"فقط تا پایان فردا"_s;
    starter.Expiry = true;
    starter.ExpireDate = Dates::Format(now.addSecs(30 * 3600));
    starter.RewardsList = {Reward(Currency::Coin, 600), Reward(Currency::Life, 3)};
    starter.Config = kStarterOffer;
    // The server's own colours for the starter's frame, shadow and glow.
    starter.FrontFrameColor = u"6FD3FF"_s;
    starter.ShadowColor = u"2A7FFF"_s;
    starter.EffectColor = u"6FD3FF80"_s;
    // The price is in Toman, which ShoppingInStore refuses, so this banner is shown but its
    // rewards are not handed out there.
    Classes::SupplyBanners gold = Banner(u"b2"_s, u"Gold"_s, u"بسته طلایی"_s, u"Toman"_s, 89000);
    gold.RewardsList = {Reward(Currency::Coin, 5000), Reward(Currency::Gem, 120)};
    gold.BadgeText = u"پرفروش"_s;
    gold.ChampionReward = {.ChampionNameEn = u"Sohrab"_s,
                           .ChampionNameFa = u"سهراب"_s,
                           .ThemeNameEn = u"Midnight"_s,
                           .ThemeNameFa = u"نیمه‌شب"_s};
    shop.SupplyBanners = {starter};
    shop.FixedBanners = {gold};
    // A frame for as many days as its cheapest time in the frame catalogue.
    Classes::SupplyProducts frame = Supply(u"s3"_s, u"قاب پلاتینی"_s, u"Small"_s, u"Gem"_s, 25, 1);
    // The word Frame in the type sends the sale to SellFrame, and AvatarFrame makes it search the
    // avatar frames rather than the chat frames.
    frame.TypeName = u"AvatarFrame"_s;
    // Has to equal a name in the frame catalogue, or the sale ends with CantFindFrame.
    frame.SupplyNameEn = u"Platinum"_s;
    frame.Mode = Words::SupplyMode::Weekly;
    frame.Image = u"Frames/Platinum"_s;
    // For display: SellFrame charges the 25 gems of Currency and reads neither the discount nor
    // the old price.
    frame.Discount = 20;
    frame.OldCurrency = u"30"_s;
    // The chests are named by their kind; their prices follow from what they hold (PriceChests).
    Classes::SupplyProducts silver = Supply(u"s1"_s, u"صندوق نقره‌ای"_s, u"Small"_s, u"Coin"_s, 0, 2);
    // The link to the chest's contents. PriceChests and the sale both look the chest up by this
    // name, and without a match the price would stay at 0.
    silver.SupplyNameEn = u"SilverTreasure"_s;
    silver.Image = u"Rewards/Icon/SilverTreasure"_s;
    Classes::SupplyProducts golden = Supply(u"s2"_s, u"صندوق طلایی"_s, u"Big"_s, u"Gem"_s, 0, 1);
    golden.SupplyNameEn = u"GoldenTreasure"_s;
    golden.Image = u"Rewards/Icon/GoldenTreasure"_s;
    golden.BdColor = u"4A3312"_s;
    golden.TopGlowColor = u"F4D487"_s;
    golden.BotGlowColor = u"C8892A"_s;
    // The gift keeps its made-up name and its Free currency, so it is neither priced nor treated
    // as a chest. It can be taken three times.
    shop.SupplyProducts = {Supply(u"s0"_s, u"هدیه رایگان"_s, u"Small"_s, u"Free"_s, 0, 3), silver, golden, frame};
    // The first pack is the only one here that sells gems for coins. It alone sets the rate of 400
    // / 10 = 40 coins a gem for chests priced in coins.
    shop.GemProducts = {Pack(u"g1"_s, u"Gem"_s, 10, u"Coin"_s, 400), Pack(u"g2"_s, u"Gem"_s, 50, u"Toman"_s, 49000),
                        Pack(u"g3"_s, u"Gem"_s, 120, u"Toman"_s, 99000, u"پرفروش"_s)};
    shop.GemProducts[2].FxPos = {40, 50};
    shop.GemProducts[2].OldCurrency = u"120000"_s;
    shop.GemProducts[2].Bonus = u"٪۲۰ بیشتر"_s;
    // The two packs priced in gems give 500 / 10 = 50 and 1500 / 25 = 60 coins a gem. The better
    // one, 60, is the rate for chests priced in gems.
    shop.CoinProducts = {Pack(u"c1"_s, u"Coin"_s, 500, u"Gem"_s, 10), Pack(u"c2"_s, u"Coin"_s, 1500, u"Gem"_s, 25),
                         Pack(u"c3"_s, u"Coin"_s, 5000, u"Toman"_s, 59000)};
    shop.LifeProducts = {Pack(u"l1"_s, u"Life"_s, 3, u"Gem"_s, 5), Pack(u"l2"_s, u"Life"_s, 10, u"Gem"_s, 15)};
    return shop;
}

QList<Classes::RofwClass> WeekDays()
{
    QList<Classes::RofwClass> days;
    for (int day = 1; day <= 7; ++day) {
        // Days 3, 6 and 7 give gems: 5, 5 and 30. The others give 50 coins times the day, so 50,
        // 100, 200 and 250 for days 1, 2, 4 and 5.
        const bool gems = day % 3 == 0 || day == 7;
        const int value = day == 7 ? 30 : gems ? 5 : 50 * day;
        days.append({.DayNumber = day,
                     .Image = gems ? u"Rewards/Icon/Gem"_s : u"Rewards/Icon/Coin"_s,
                     .Label = QString::number(value) + (gems ? u" الماس"_s : u" سکه"_s),
                     .RewardType = gems ? u"Gem"_s : u"Coin"_s,
                     .RewardValue = value});
    }
    return days;
}

/// How many coins a gem is worth in the shop, at the best rate of the packs that trade one for the other: gem packs
/// priced in coins when `coinsForGems`, else coin packs priced in gems. Zero without such a pack.
double CoinsPerGem(const Classes::UserShopData& shop, bool coinsForGems)
{
    double best = 0;
    for (const Classes::ShopProducts& pack : coinsForGems ? shop.GemProducts : shop.CoinProducts) {
        const Words::Currency paid = coinsForGems ? Words::Currency::Coin : Words::Currency::Gem;
        const int price = pack.Currency.toInt();
        // Text that is no number reads as 0, so this also keeps such a price out of the division
        // below.
        if (!pack.State || pack.CurrencyType != paid || price <= 0 || pack.ProductValue <= 0)
            continue;
        // Both ways round the result is coins for one gem. The casts keep fractions that integer
        // division would drop.
        const double rate = coinsForGems ? double(price) / pack.ProductValue : double(pack.ProductValue) / price;
        // A buyer of gems looks for the fewest coins a gem; a buyer of coins for the most coins a gem.
        best = best == 0 ? rate : coinsForGems ? std::min(best, rate) : std::max(best, rate);
    }
    return best;
}

/// What a chest holds, in coins or in gems, at the shop's own rates.
double WorthOf(const QList<Classes::OverallRewards>& rewards, Words::Currency currency,
               const Classes::UserShopData& shop)
{
    const bool inCoins = currency == Words::Currency::Coin;
    // Follows the chest's own currency: one priced in coins values gems by what they cost in
    // coins, one priced in gems values coins by what a gem buys.
    const double rate = CoinsPerGem(shop, inCoins);
    double worth = 0;
    for (const Classes::OverallRewards& reward : rewards) {
        const double amount = reward.Value.toDouble();
        // At 40 coins a gem, 100 coins and 5 gems are worth 100 + 200 = 300 coins. At 60, 600
        // coins and 5 gems are worth 10 + 5 = 15 gems. Other kinds of reward add nothing, and
        // without a rate only the chest's own currency counts.
        if (reward.RewardName == u"Coin")
            worth += inCoins ? amount : rate > 0 ? amount / rate : 0;
        else if (reward.RewardName == u"Gem")
            worth += inCoins ? amount * rate : amount;
    }
    return worth;
}

// Points into the list itself, so a sale made through it changes that player's shop. Null when no
// item has the id.
template <class Item>
Item* FindById(QList<Item>& items, const QString& id)
{
    const auto found = std::ranges::find(items, id, &Item::Id);
    return found == items.end() ? nullptr : &*found;
}

bool Pay(Classes::User& user, const QString& currency, int price)
{
    // Any currency but coins and gems has no balance and passes without a charge. That serves
    // Free, and it is why Toman has to be turned away before this is called.
    int* const balance = currency == u"Coin" ? &user.Coin : currency == u"Gem" ? &user.Gem : nullptr;
    if (!balance)
        return true;
    // A failed payment leaves the balance as it was.
    if (*balance < price)
        return false;
    *balance -= price;
    return true;
}

Classes::OverallRewards PackReward(const Classes::ShopProducts& pack)
{
    // Whatever is neither gems nor coins counts as lives, which fits the three pack lists of the
    // shop.
    const Currency currency = pack.ProductType == Words::ProductType::Gem    ? Currency::Gem
                              : pack.ProductType == Words::ProductType::Coin ? Currency::Coin
                                                                             : Currency::Life;
    return Reward(currency, pack.ProductValue);
}

/// Gives the account one unclaimed entry for each day of the week, unless it has them.
void StartWeek(Classes::User& user, const QList<Classes::RofwClass>& days)
{
    // Only the number of entries is compared. Equal numbers keep the claims made so far; a
    // different number throws them away and begins the week anew.
    if (user.URewardWeek.size() == days.size())
        return;
    user.URewardWeek.clear();
    for (const Classes::RofwClass& each : days)
        user.URewardWeek.append(Classes::URewardWeek{each.DayNumber, {}});
}

} // namespace

Shop::Shop(Server& server)
    : catalogue(Seed(server.clock.Now()))
    , m_server(server)
{
    server.Get<Catalogue>().settings.RofwItems = WeekDays();
    // Has to come before the first ShopOf, because accounts copy the catalogue and would keep
    // chests priced at 0.
    PriceChests(catalogue, server.Get<Catalogue>().additional.Treasures);
    server.Get<Downloads>().AddBundle(u"Offers"_s, kStarterOffer, u"offer-starter.txt"_s, StarterOffer);
    server.On(u"ShoppingInStore"_s, this, &Shop::ShoppingInStore);
    server.On(u"CollectRewardWeek"_s, this, &Shop::CollectRewardWeek);
}

void Shop::PriceChests(Classes::UserShopData& shop, const QList<Classes::Treasures>& chests)
{
    for (Classes::SupplyProducts& supply : shop.SupplyProducts) {
        const auto chest = std::ranges::find(chests, supply.SupplyNameEn, &Classes::Treasures::NameEn);
        // The free gift and anything sold for Toman keep the price they were seeded with.
        const bool paid = supply.CurrencyType == Words::Currency::Coin || supply.CurrencyType == Words::Currency::Gem;
        if (chest == chests.end() || !paid)
            continue;
        const double worth = WorthOf(chest->Rewards, supply.CurrencyType, shop);
        // Rounded up, so 10.2 becomes 11 and a chest never costs less than its marked-up worth.
        // The worth comes from the packs and not from the old price, so pricing the same shop
        // twice changes nothing.
        supply.Currency = QString::number(int(std::ceil(worth * kChestMarkup)));
    }
}

Classes::UserShopData& Shop::ShopOf(const Classes::User& user)
{
    auto found = m_shops.find(user.Id);
    if (found == m_shops.end()) {
        // The copy is made on the account's first visit. Later changes to the catalogue do not
        // reach it, nor does a later change of greetWithOffer, which is read only here.
        found = m_shops.insert(user.Id, catalogue);
        for (Classes::SupplyBanners& banner : found->SupplyBanners) {
            if (!greetWithOffer)
                banner.Config.clear();
        }
    }
    return *found;
}

void Shop::ShoppingInStore(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    Classes::UserShopData& shop = ShopOf(user);
    const QStringList order = request.Personal<QStringList>(0);
    // A missing element reads as an empty string, which matches no type below and ends in
    // WrongProductType.
    const QString type = order.value(1);
    const QString id = order.value(2);

    // Filled in step by step by the branches below; the product type is set at once, so refusals
    // name it too.
    Classes::ShoppingCallBack answer{.ProductData = {.ProductType = Words::Of<Words::ProductType>(type)}};
    const auto reply = [&](const QString& word) {
        answer.ServerMessage = word;
        peer.Send(u"ResultShoppingStore"_s, {peer.Personal(answer), peer.Personal(user)});
    };
    // Takes the price, then credits the gain. When it returns false the refusal has already been
    // sent and the caller must only return; when true, the caller still has to update the stock
    // and reply.
    const auto settle = [&](const QString& currency, const QString& price, const QList<Classes::OverallRewards>& gain) {
        // Has to stand before Pay, which would let a currency it does not know through for
        // nothing.
        if (currency == u"Toman")
            return reply(u"WrongProductType"_s), false;
        // Pay can fail only for coins or gems, so whatever is not gems here is a lack of coins.
        if (!Pay(user, currency, price.toInt()))
            return reply(currency == u"Gem" ? u"GemLow"_s : u"CoinLow"_s), false;
        for (const Classes::OverallRewards& reward : gain)
            Credit(user, reward);
        answer.CurrencyType = Words::Of<Words::Currency>(currency);
        answer.Rewards = gain;
        return true;
    };

    if (type == u"Banner") {
        Classes::SupplyBanners* banner = FindById(shop.SupplyBanners, id);
        if (!banner)
            banner = FindById(shop.FixedBanners, id);
        if (!banner)
            return reply(u"CantFindProduct"_s);
        // Copied before the checks so that a refusal also shows the banner, and again after the
        // sale so that the client sees it as bought.
        answer.ProductData.SupplyBanners = *banner;
        if (banner->Purchased)
            return reply(u"AlreadyPurchased"_s);
        if (!settle(Words::Text(banner->CurrencyType), banner->Currency, banner->RewardsList))
            return;
        banner->Purchased = true;
        answer.ProductData.SupplyBanners = *banner;
        return reply(u"SuccessfulPurchase"_s);
    }
    if (type == u"Supply") {
        Classes::SupplyProducts* supply = FindById(shop.SupplyProducts, id);
        if (!supply)
            return reply(u"CantFindProduct"_s);
        answer.ProductData.SupplyProducts = *supply;
        if (supply->Available <= 0)
            return reply(u"AlreadyPurchased"_s);
        // Comes after the stock check, which SellFrame does not repeat.
        if (supply->TypeName.contains(u"Frame"))
            return SellFrame(peer, *supply, answer);
        const bool free = supply->CurrencyType == Words::Currency::Free;
        // A paid supply is the chest that it is named after, opened at once; the gift is a few gems.
        const auto& kinds = m_server.Get<Catalogue>().additional.Treasures;
        const auto chest = std::ranges::find(kinds, supply->SupplyNameEn, &Classes::Treasures::NameEn);
        const bool isChest = !free && chest != kinds.end();
        // The free gift is 2 gems. A paid supply that matches no chest gives coins, twice the
        // number in its price: a price of 25 gives 50 coins.
        const QList gain =
            isChest ? chest->Rewards
                    : QList{Reward(free ? Currency::Gem : Currency::Coin, free ? 2 : supply->Currency.toInt() * 2)};
        if (!settle(Words::Text(supply->CurrencyType), supply->Currency, gain))
            return;
        // Settle has already credited the contents and listed them as plain rewards. They are
        // moved under the chest's name so that the answer does not tell them twice.
        if (isChest) {
            answer.Rewards.clear();
            answer.TreasureRewards = {{chest->NameEn, gain}};
        }
        --supply->Available;
        // Copied again to carry the lowered stock.
        answer.ProductData.SupplyProducts = *supply;
        return reply(free ? u"ClaimFreeGift"_s : u"SuccessfulPurchase"_s);
    }
    QList<Classes::ShopProducts>* packs = type == u"Gem"    ? &shop.GemProducts
                                          : type == u"Coin" ? &shop.CoinProducts
                                          : type == u"Life" ? &shop.LifeProducts
                                                            : nullptr;
    if (!packs)
        return reply(u"WrongProductType"_s);
    Classes::ShopProducts* pack = FindById(*packs, id);
    if (!pack || !pack->State)
        return reply(u"CantFindProduct"_s);
    answer.ProductData.ShopProducts = *pack;
    // The first gem pack comes with half as many again, as its gift line says.
    QList gain{PackReward(*pack)};
    // Any gem pack recorded as paid and received ends the bonus for this account; coin and life
    // packs do not affect it.
    const bool first = pack->ProductType == Words::ProductType::Gem &&
                       std::ranges::none_of(shop.PaymentsHistory, [](const auto& paid) {
                           return paid.PackType == Words::ProductType::Gem && paid.IsPaid && paid.IsReceived;
                       });
    // A pack of 10 gems brings 5 more, as a second reward beside the 10.
    if (first)
        gain.append(Reward(Currency::Gem, pack->ProductValue / 2));
    if (!settle(Words::Text(pack->CurrencyType), pack->Currency, gain))
        return;
    // Recorded only after the payment went through, so a refusal for too few coins does not use up
    // the bonus.
    if (first)
        shop.PaymentsHistory.append(
            {.PackType = Words::ProductType::Gem, .PackId = pack->Id, .IsPaid = true, .IsReceived = true});
    reply(u"SuccessfulPurchase"_s);
}

// Every check comes before the charge, so a refusal costs nothing. The caller's answer is
// completed and sent from here.
void Shop::SellFrame(Peer& peer, Classes::SupplyProducts& supply, Classes::ShoppingCallBack& answer)
{
    Classes::User& user = peer.User();
    const bool isAvatar = supply.TypeName.contains(u"AvatarFrame");
    const Classes::AdditionalData& catalogue = m_server.Get<Catalogue>().additional;
    const QList<Classes::Frames>& frames = isAvatar ? catalogue.AvatarFrames : catalogue.ChatFrames;
    QList<Classes::BubbleTheme>& owned = isAvatar ? user.Frames.CollectedAvatarFrame : user.Frames.CollectedChatFrame;
    const auto frame = std::ranges::find(frames, supply.SupplyNameEn, &Classes::Frames::Name);
    // Copies the supply at the moment of the reply, so a successful sale shows the stock already
    // lowered.
    const auto reply = [&](const QString& word) {
        answer.ServerMessage = word;
        answer.ProductData.SupplyProducts = supply;
        peer.Send(u"ResultShoppingStore"_s, {peer.Personal(answer), peer.Personal(user)});
    };
    // The first entry of Time is read further down, so a frame without any is refused here.
    if (frame == frames.end() || frame->Time.isEmpty())
        return reply(u"CantFindFrame"_s);
    // Compared by name alone, so a frame that is already in the collection is not sold again to
    // extend it.
    if (std::ranges::find(owned, frame->Name, &Classes::BubbleTheme::Name) != owned.end())
        return reply(u"DuplicateInInventory"_s);
    // Anything not priced in gems is charged in coins.
    int* const balance = supply.CurrencyType == Words::Currency::Gem ? &user.Gem : &user.Coin;
    if (*balance < supply.Currency.toInt())
        return reply(supply.CurrencyType == Words::Currency::Gem ? u"GemLow"_s : u"CoinLow"_s);
    *balance -= supply.Currency.toInt();
    // Time holds numbers of days as text; a first entry of 7 lets the frame end seven days from
    // now.
    owned.append({frame->Name, Dates::Format(m_server.clock.Now().addDays(frame->Time.first().toInt()))});
    --supply.Available;
    answer.CurrencyType = supply.CurrencyType;
    reply(u"SuccessfulPurchase"_s);
}

void Shop::CollectRewardWeek(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    // A missing or unreadable day becomes 0, which is no day of the week and is refused below.
    const int day = request.Personal<QStringList>(0).value(0).toInt();
    const QList<Classes::RofwClass>& days = m_server.Get<Catalogue>().settings.RofwItems;
    const auto reply = [&](const QString& result, const QString& data, const QString& data2) {
        peer.Send(u"ResultCollectRewardWeek"_s,
                  {peer.Personal(Classes::CallBackResult{result, data, data2}), peer.Personal(user)});
    };

    // Needed before the search, as a new account has no entries to look through.
    StartWeek(user, days);
    const QDateTime now = m_server.clock.Now();
    const auto claimed = [](const Classes::URewardWeek& each) { return !each.ReceivedData.isEmpty(); };
    // Days are claimed in order, so the last claimed entry is also the latest claim.
    const auto last = std::ranges::find_if(user.URewardWeek.rbegin(), user.URewardWeek.rend(), claimed);
    // The client shows the next day a whole day after the last claim; a day missed beyond that starts over.
    const qint64 since =
        last == user.URewardWeek.rend() ? kWeekDay.count() : Dates::Parse(last->ReceivedData).secsTo(now);
    // After a claim at 10:00 on Monday, the next day is open from 10:00 on Tuesday until just
    // before 10:00 on Wednesday. From then on the week is cleared and this request earns nothing;
    // the following one can claim day 1.
    if (since >= 2 * kWeekDay.count()) {
        for (Classes::URewardWeek& each : user.URewardWeek)
            each.ReceivedData.clear();
        return reply(u"Error"_s, u"Renew"_s, {});
    }
    const auto next = std::ranges::find_if_not(user.URewardWeek, claimed);
    // Also covers a full week, where no entry is left: it stays refused until the two days have
    // passed and the week is cleared. The end test must come first, since the last test reads the
    // entry.
    if (next == user.URewardWeek.end() || since < kWeekDay.count() || next->DayNumber != day)
        return reply(u"Error"_s, u"AlreadyCollected"_s, QString::number(day));

    // Used without a check, so the account's entries must carry the day numbers of this list, as
    // StartWeek gives them.
    const auto offered = std::ranges::find(days, day, &Classes::RofwClass::DayNumber);
    const Classes::OverallRewards reward =
        Reward(offered->RewardType == u"Gem" ? Currency::Gem : Currency::Coin, offered->RewardValue);
    Credit(user, reward);
    // The date is also the mark of a claim: an entry with an empty one is still open.
    next->ReceivedData = Dates::Format(now);
    reply(u"RewardClaimed"_s, Json::Write(reward), QString::number(day));
}

} // namespace Standin
