#pragma once

#include "wire/Record.h"
#include "wire/Words.h"
#include "wire/records/Rewards.h"

namespace Classes {

/// A champion or theme that an offer gives.
struct SupplyChampionThemesData
{
    WIRE_RECORD(SupplyChampionThemesData)
    WIRE_FIELD(QString, ChampionNameEn)
    WIRE_FIELD(QString, ChampionNameFa)
    WIRE_FIELD(QString, ThemeNameEn)
    WIRE_FIELD(QString, ThemeNameFa)
    WIRE_FIELD(Words::Currency, CurrencyType)
    WIRE_FIELD(QString, Currency)
};

/// One offer banner.
struct SupplyBanners
{
    WIRE_RECORD(SupplyBanners)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(bool, State) ///< On offer.
    WIRE_FIELD(bool, Purchased)
    WIRE_FIELD(Words::ProductType, ProductType)
    WIRE_FIELD(QString, SupplyNameEn)
    WIRE_FIELD(QString, SupplyNameFa)
    WIRE_FIELD(QString, Config)
    WIRE_FIELD(Words::ImageType, ImageType)
    WIRE_FIELD(QString, Image)
    WIRE_FIELD(QString, BadgeText)
    WIRE_FIELD(QString, LabelText)
    WIRE_FIELD(bool, Expiry) ///< Whether the offer ends at ExpireDate.
    WIRE_FIELD(QString, ExpireData)
    WIRE_FIELD(QString, ExpireDate)
    WIRE_FIELD(QList<Classes::OverallRewards>, RewardsList)
    WIRE_FIELD(Classes::SupplyChampionThemesData, ChampionReward)
    WIRE_FIELD(Words::Currency, CurrencyType) ///< Free, Gem, Coin or Toman.
    WIRE_FIELD(QString, Currency)             ///< The price, in digits.
    WIRE_FIELD(QString, FrontFrameColor)
    WIRE_FIELD(QString, ShadowColor)
    WIRE_FIELD(QString, EffectColor)
};

/// A label of an offer's popup, in a face that the game's tags name.
struct OfferTextClass
{
    WIRE_RECORD(OfferTextClass)
    WIRE_FIELD(QString, Text)
    WIRE_FIELD(QString, Font)
};

/// How a banner is offered in a popup of its own, from a downloaded description.
struct OfferConfig
{
    WIRE_RECORD(OfferConfig)
    WIRE_FIELD(QString, OfferName) ///< The banner's SupplyNameEn.
    WIRE_FIELD(QString, BundleKey) ///< The picture, with "/Male" or "/Female" when ByGender.
    WIRE_FIELD(Classes::OfferTextClass, TextTitle)
    WIRE_FIELD(Classes::OfferTextClass, TextSubTitle)
    WIRE_FIELD(Classes::OfferTextClass, TextTimer)
    WIRE_FIELD(Classes::OfferTextClass, TextButtonBuy)
    WIRE_FIELD(bool, ByGender)
    WIRE_FIELD(bool, NeedTimer)
};

/// One special supply, limited per period.
struct SupplyProducts
{
    WIRE_RECORD(SupplyProducts)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(Words::ProductType, ProductType)
    WIRE_FIELD(QString, TypeName)
    WIRE_FIELD(QString, SupplyNameEn)
    WIRE_FIELD(QString, SupplyNameFa)
    WIRE_FIELD(QStringList, NeededData)
    WIRE_FIELD(Words::SupplyMode, Mode)
    WIRE_FIELD(Words::SupplySize, Size)
    WIRE_FIELD(Words::ImageType, ImageType)
    WIRE_FIELD(QString, Image)
    WIRE_FIELD(Words::Currency, CurrencyType)
    WIRE_FIELD(int, Limit)
    WIRE_FIELD(int, Available)
    WIRE_FIELD(int, Discount)
    WIRE_FIELD(QString, OldCurrency)
    WIRE_FIELD(QString, Currency)
    WIRE_FIELD(QString, BdColor)
    WIRE_FIELD(QString, TopGlowColor)
    WIRE_FIELD(QString, BotGlowColor)
    WIRE_FIELD(QString, ButtonColor)
};

/// One pack of gems, coins or energy.
struct ShopProducts
{
    WIRE_RECORD(ShopProducts)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(bool, State) ///< On offer.
    WIRE_FIELD(QString, Label)
    WIRE_FIELD(Words::ProductType, ProductType)
    WIRE_FIELD(QString, Image)
    WIRE_FIELD(QString, Bonus)
    WIRE_FIELD(int, ProductValue)
    WIRE_FIELD(Words::Currency, CurrencyType)
    WIRE_FIELD(QString, OldCurrency)
    WIRE_FIELD(QString, Currency)
    WIRE_FIELD(QList<int>, FxPos)
};

/// One past payment.
struct PaymentsHistory
{
    WIRE_RECORD(PaymentsHistory)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, PaymentMethod)
    WIRE_FIELD(Words::ProductType, PackType)
    WIRE_FIELD(QString, PackName)
    WIRE_FIELD(QString, PackId)
    WIRE_FIELD(Words::Currency, CurrencyType)
    WIRE_FIELD(QString, Currency)
    WIRE_FIELD(QString, BuildTime)
    WIRE_FIELD(QString, PaymentTime)
    WIRE_FIELD(QString, ReceivedTime)
    WIRE_FIELD(QString, Token)
    WIRE_FIELD(bool, IsPaid)
    WIRE_FIELD(bool, IsReceived)
};

/// The shop, as one player sees it.
struct UserShopData
{
    WIRE_RECORD(UserShopData)
    WIRE_FIELD(QList<Classes::SupplyBanners>, FixedBanners)
    WIRE_FIELD(QList<Classes::SupplyBanners>, SupplyBanners)
    WIRE_FIELD(QList<Classes::SupplyProducts>, SupplyProducts)
    WIRE_FIELD(QList<Classes::ShopProducts>, GemProducts)
    WIRE_FIELD(QList<Classes::ShopProducts>, CoinProducts)
    WIRE_FIELD(QList<Classes::ShopProducts>, LifeProducts)
    WIRE_FIELD(QList<Classes::PaymentsHistory>, PaymentsHistory)
};

/// The item that a shop action concerned; ProductType says which field is set.
struct PurchasedProductData
{
    WIRE_RECORD(PurchasedProductData)
    WIRE_FIELD(Words::ProductType, ProductType)
    WIRE_FIELD(Classes::SupplyBanners, SupplyBanners)
    WIRE_FIELD(Classes::SupplyProducts, SupplyProducts)
    WIRE_FIELD(Classes::ShopProducts, ShopProducts)
};

/// The reply to a shop action.
struct ShoppingCallBack
{
    WIRE_RECORD(ShoppingCallBack)
    WIRE_FIELD(QString, ServerMessage)
    WIRE_FIELD(Words::Currency, CurrencyType)
    WIRE_FIELD(Classes::PurchasedProductData, ProductData)
    WIRE_FIELD(QList<Classes::OverallRewards>, Rewards)
    WIRE_FIELD(QList<Classes::TreasuresAndRewards>, TreasureRewards)
};

} // namespace Classes
