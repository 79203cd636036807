/*
 * Sets up buttons that carry a price and handles a balance that is too low. Offer compares the
 * player's balance with the price and gives the button either the purchase or a way to the low
 * currency popup. AnswerShort reaches the same popup later, after CountPaid has set the status bar
 * counting.
 */
#include "menu/PriceButtons.h"

#include "core/Clock.h"
#include "core/Literals.h"
#include "menu/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "session/PlayerInfo.h"
#include "ui/rewards/CurrencyLow.h"

#include <QPointer>

namespace PriceButtons {

namespace {

bool CanPay(const Classes::User& user, const QString& currency, int price)
{
    // A balance equal to the price is enough. Any currency other than "Coin" is checked against
    // gems.
    return currency == u"Coin" ? user.Coin >= price : user.Gem >= price;
}

/// What the button shows: "Gem" for any currency that is not coins.
QString Shown(const QString& currency)
{
    return currency == u"Coin" ? currency : u"Gem"_s;
}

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
    // Reduced to "Coin" or "Gem" once, so the check, the button and the popup agree.
    const QString shown = Shown(currency);
    const QString amount = QString::number(price);
    // The balance is read only at this call, so the button needs a new Offer when the balance or
    // price changes.
    if (CanPay(hub.services.player.u(), shown, price)) {
        button.SetActiveButton(std::move(buy), caption, amount, shown);
        return;
    }
    // The action may run after the menu is gone, so it holds a guarded pointer and then does
    // nothing.
    QPointer<UIController> menu(&hub);
    const auto offerShop = [menu, shown, confirmed = std::move(confirmed)] {
        if (CurrencyLow* popup = menu ? menu->Find<CurrencyLow>() : nullptr)
            popup->ShowLowCurrency(shown, confirmed);
    };
    button.SetLowCurrencyButton(offerShop, shortCaption.isEmpty() ? caption : shortCaption, amount, shown);
}

// The currency is taken by value because it is used after the wait; the hub is a reference and
// must still exist then.
Task<> AnswerShort(UIController& hub, QString currency, ButtonController::Action confirmed)
{
    constexpr std::chrono::seconds kCount{1};
    CountPaid(hub, currency, kCount);
    // Waits as long as the counter runs, so the popup follows the count.
    co_await hub.services.clock.Wait(kCount);
    if (CurrencyLow* popup = hub.Find<CurrencyLow>())
        popup->ShowLowCurrency(currency, std::move(confirmed));
}

void CountPaid(UIController& hub, const QString& currency, std::chrono::milliseconds duration)
{
    const Classes::User& u = hub.services.player.u();
    StatusBar& status = hub.Status();
    if (currency == u"Coin")
        status.CounterTot(*status.Coin(), u.Coin, duration);
    else
        status.CounterTot(*status.Gem(), u.Gem, duration);
}

} // namespace PriceButtons
