/*
 * Tests the three amounts of a price in a fixed order and returns at the first shortfall, so one
 * call makes at most one shop offer.
 */
#include "menu/scenarios/EntryPrice.h"

#include "menu/shell/Purchase.h"
#include "wire/records/Scenarios.h"

#include <utility>

bool EnsureCanPay(Purchase& purchase, const Classes::User& user, const Classes::ScenarioPrize& price)
{
    using enum Words::Currency;
    for (const auto& [currency, amount] :
         {std::pair{Coin, price.Coin}, std::pair{Life, price.Life}, std::pair{Gem, price.Gem}}) {
        if (!Purchase::CanPay(user, currency, amount)) {
            purchase.OfferShop(currency);
            return false;
        }
    }
    return true;
}
