/*
 * Builds the shop's Persian captions as `Markup` from product records and remaining times. The
 * functions keep no state and do not call one another, so a countdown gets its next text by
 * calling again with the time left. Numbers get a font of their own within the sentence. Those
 * with a sign, slash or colon also stand between U+2066 and U+2069, which keep them reading left
 * to right inside right-to-left text.
 */
#include "menu/shop/ShopText.h"

#include "core/Durations.h"
#include "core/Literals.h"
#include "core/Text.h"

namespace ShopText {

Markup ValueLine(const Classes::ShopProducts& pack)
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
    // Whatever is neither gems nor coins ends here and reads as energy, without grouping: 1200
    // stays 1200.
    return line(false, u" انرژی"_s);
}

Markup GiftLine(const Classes::ShopProducts& pack, bool firstPurchase)
{
    const Markup bonus = Markup::Plain(pack.Bonus);
    if (pack.ProductType != Words::ProductType::Gem || !firstPurchase)
        return bonus;
    // A value of 1200 gives +600. With a bonus present the two are joined by an "and"; without one
    // the gift stands alone, so that the line does not start with the joining word.
    const Markup gift = Markup::StringFont(u"\u2066+"_s + Utility::GroupDigits(pack.ProductValue / 2) + u"\u2069"_s,
                                           Markup::Fonts::PlayGold) +
                        u" الماس هدیه"_s;
    return pack.Bonus.isEmpty() ? gift : bonus + u" و "_s + gift;
}

Markup ExpiryLine(std::chrono::seconds left)
{
    if (left <= std::chrono::seconds::zero())
        return Markup::Plain(u"طرح تخفیفی به پایان رسید"_s);
    // Both parts are rounded down and the seconds dropped: 11,140 s gives 3 hours, and the 340 s
    // left over give 5 minutes. At exactly 2 hours the minutes are 0, so the hour part leaves out
    // its "and".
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

Markup LimitLine(const Classes::SupplyProducts& supply)
{
    // Stays monthly for a mode that is neither daily nor weekly, since `Unknown` changes nothing
    // below.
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

Markup GiftWaitLine(std::chrono::seconds left)
{
    const Markup clock =
        Markup::StringFont(u"\u2066"_s + Durations::ClockText(left, true) + u"\u2069"_s, Markup::Fonts::PlayGold);
    // The size tag opens and closes in separate pieces, so both must stay around the text between
    // them.
    return Markup::FromTags(u"<size=20>"_s) + u"دریافت مجدد پس از "_s + clock + Markup::FromTags(u"</size>"_s);
}

Markup GiftClaimLine()
{
    return Markup::FromTags(u"<size=20>دریافت هدیه</size>"_s);
}

} // namespace ShopText
