#include "menu/scenarios/EntryPrice.h"

#include "core/Literals.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "session/PlayerInfo.h"
#include "ui/rewards/CurrencyLow.h"

bool EnsureCanPay(UIController& hub, const Classes::ScenarioPrize& price)
{
    const Classes::User& user = hub.services.player.u();
    const QString lacking = !Purchase::CanPay(user, u"Coin"_s, price.Coin)   ? u"Coin"_s
                            : !Purchase::CanPay(user, u"Life"_s, price.Life) ? u"Life"_s
                            : !Purchase::CanPay(user, u"Gem"_s, price.Gem)   ? u"Gem"_s
                                                                             : QString();
    CurrencyLow* currencyLow = hub.Find<CurrencyLow>();
    if (!lacking.isEmpty() && currencyLow)
        currencyLow->ShowLowCurrency(lacking);
    return lacking.isEmpty();
}
