#include "menu/scenarios/EntryPrice.h"

#include "core/Literals.h"
#include "menu/UIController.h"
#include "session/PlayerInfo.h"
#include "ui/rewards/CurrencyLow.h"

bool EnsureCanPay(UIController& hub, const Classes::ScenarioPrize& price)
{
    const Classes::User& user = hub.services.player.u();
    const QString lacking = user.Coin < price.Coin         ? u"Coin"_s
                            : user.Lifes.Life < price.Life ? u"Life"_s
                            : user.Gem < price.Gem         ? u"Gem"_s
                                                           : QString();
    if (!lacking.isEmpty())
        hub.Find<CurrencyLow>()->ShowLowCurrency(lacking);
    return lacking.isEmpty();
}
