#pragma once

#include "core/Markup.h"
#include "wire/records/Shop.h"

#include <chrono>

/// The lines that the shop's items say, built from their records.
namespace ShopText {

/// The pack's value, "1,200 الماس": also its name in the confirmation.
Markup ValueLine(const Classes::ShopProducts& pack);
/// The line under a pack's value: its bonus, and on a gem pack before the first paid one, half its value as a gift.
Markup GiftLine(const Classes::ShopProducts& pack, bool firstPurchase);
/// A timed banner's line: "اتمام طرح پس از : 3 ساعت و 5 دقیقه", or that it has ended once nothing is left.
Markup ExpiryLine(std::chrono::seconds left);
/// A supply's limit by its size and period: "محدودیت روزانه : 3 / 2" or "پیشنهاد ویژه (روزانه)".
Markup LimitLine(const Classes::SupplyProducts& supply);
/// The free gift's caption while it waits: "دریافت مجدد پس از 02:59:59", small enough for its button.
Markup GiftWaitLine(std::chrono::seconds left);
/// The claimable gift's caption, as small as the wait beside it.
Markup GiftClaimLine();

} // namespace ShopText
