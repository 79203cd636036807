/*
 * Sets up buttons that carry a price and deals with a balance that is too low. Offer decides from
 * the player's current account whether a tap buys or leads to the low-currency popup, while
 * AnswerShort opens that same popup after the status bar has counted to the account's amount.
 */
#include "menu/shell/PriceButtons.h"

#include "core/Clock.h"
#include "core/Literals.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "session/PlayerInfo.h"
#include "ui/rewards/CurrencyLow.h"

#include <QPointer>

namespace PriceButtons {

namespace {

} // namespace

const Table& Shared()
{
    static const Table table{
        {
            {u"CoinLow"_s, {ToastController::Type::Warning, {}, 4, Answer::CoinsShort}},
            {u"GemLow"_s, {ToastController::Type::Warning, {}, 4, Answer::GemsShort}},
        },
        &Table::Silent,
    };
    return table;
}

void Init(ButtonController& button)
{
    using Colors = ButtonController::ButtonColors;
    button.InitButton(Colors::Purple, Colors::Purple);
}

void Offer(ButtonController& button, UIController& hub, const QString& caption, int price, const QString& currency,
           ButtonController::Action buy, ButtonController::Action confirmed, const QString& shortCaption)
{
    const QString& shown = currency;
    const QString amount = QString::number(price);
    // Decided once per call: when the balance or the price changes, Offer has to be called again.
    if (Purchase::CanPay(hub.services.player.u(), currency, price)) {
        button.SetActiveButton(std::move(buy), caption, amount, shown);
        return;
    }
    // The button may keep this action longer than the menu lives, so the hub is held by a
    // QPointer, which turns null when it is destroyed. The currency is copied into the lambda for
    // the same reason.
    QPointer<UIController> menu(&hub);
    const auto offerShop = [menu, shown, confirmed = std::move(confirmed)] {
        if (CurrencyLow* popup = menu ? menu->Find<CurrencyLow>() : nullptr)
            popup->ShowLowCurrency(shown, confirmed);
    };
    button.SetLowCurrencyButton(offerShop, shortCaption.isEmpty() ? caption : shortCaption, amount, shown);
}

// Takes the currency by value to keep it across the wait. The hub is a reference and must live
// until the popup is shown.
Task<> AnswerShort(UIController& hub, QString currency, ButtonController::Action confirmed)
{
    constexpr std::chrono::seconds kCount{1};
    // Count and wait share one second, so the popup comes as the counter finishes.
    CountPaid(hub, currency, kCount);
    co_await hub.services.clock.Wait(kCount);
    if (CurrencyLow* popup = hub.Find<CurrencyLow>())
        popup->ShowLowCurrency(currency, std::move(confirmed));
}

// Counts to the amount the account holds now, so the account must be updated before this call.
void CountPaid(UIController& hub, const QString& currency, std::chrono::milliseconds duration)
{
    const Classes::User& u = hub.services.player.u();
    StatusBar& status = hub.Status();
    switch (Words::Of<Words::Currency>(currency)) {
    case Words::Currency::Coin:
        return status.CounterTot(*status.Coin(), u.Coin, duration);
    case Words::Currency::Gem:
        return status.CounterTot(*status.Gem(), u.Gem, duration);
    case Words::Currency::Life:
        return status.CounterTot(*status.Life(), u.Lifes.Life, duration);
    case Words::Currency::Unknown:
    case Words::Currency::Free:
    case Words::Currency::Toman:
    case Words::Currency::Event:
        // Nothing was taken from a counter.
        return;
    }
}

} // namespace PriceButtons
