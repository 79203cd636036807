/*
 * Takes a purchase from the balance check, through an optional question, to the server request,
 * and dresses price buttons by the same balance rule. Buy and Offer both ask CanPay, and a short
 * balance leads to OfferShop, unless the order wants only a warning toast. The account is read
 * here and not written, and the answer to a request is left to the selling screen, which uses
 * ShortRow, ShortOf and AnswerShort for the case where the server finds too little.
 */
#include "menu/shell/Purchase.h"

#include "core/Clock.h"
#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/feedback/ToastController.h"
#include "ui/rewards/CurrencyLow.h"

#include <QPointer>

Purchase::Purchase(UIController& hub, CurrencyLow& currencyLow)
    : m_hub(hub)
    , m_currencyLow(currencyLow)
{
}

bool Purchase::IsHeld(Words::Currency currency)
{
    // There is no default label, so with the usual compiler warning a newly added currency shows
    // up here instead of quietly counting as not held.
    switch (currency) {
    case Words::Currency::Coin:
    case Words::Currency::Gem:
    case Words::Currency::Life:
        return true;
    case Words::Currency::Unknown:
    case Words::Currency::Free:
    case Words::Currency::Toman:
    case Words::Currency::Event:
        break;
    }
    return false;
}

bool Purchase::CanPay(const Classes::User& user, Words::Currency currency, int price)
{
    // Comes before the currency test, so an order with no price passes even with Unknown, its
    // default currency.
    if (price <= 0)
        return true;
    if (!IsHeld(currency))
        return false;
    // The last branch can only mean Life, because IsHeld lets three currencies through. A fourth
    // one added there would be read as energy here.
    const int balance = currency == Words::Currency::Coin  ? user.Coin
                        : currency == Words::Currency::Gem ? user.Gem
                                                           : user.Lifes.Life;
    return balance >= price;
}

Purchase::Table::Row Purchase::ShortRow(Words::Currency currency)
{
    // Only Coin is told apart: any other currency passed in gives GemsShort.
    return {ToastController::Type::Warning,
            {},
            4,
            currency == Words::Currency::Coin ? Answer::CoinsShort : Answer::GemsShort};
}

Words::Currency Purchase::ShortOf(Answer answer)
{
    switch (answer) {
    case Answer::CoinsShort:
        return Words::Currency::Coin;
    case Answer::GemsShort:
        return Words::Currency::Gem;
    case Answer::None:
    case Answer::Done:
    case Answer::Refused:
    case Answer::Rebuild:
    case Answer::NotForSale:
        break;
    }
    return Words::Currency::Unknown;
}

void Purchase::Init(ButtonController& button)
{
    using Colors = ButtonController::ButtonColors;
    button.InitButton(Colors::Purple, Colors::Purple);
}

Task<Purchase::Outcome> Purchase::Buy(PurchaseOrder order)
{
    Services& services = m_hub.services;
    // Tested first, so a tap during a pending request neither warns nor asks again.
    if (order.hold && order.hold->IsPending())
        co_return Outcome::Busy;

    // With 450 coins and a price of 500 the order stops here, before the question and before the
    // hold is taken.
    if (order.checkBalance && !CanPay(services.player.u(), order.currency, order.price)) {
        if (order.whenShort == PurchaseOrder::WhenShort::Warn)
            services.toasts.AddToast(ToastController::Type::Warning, CurrencyLow::TitleOf(Words::Text(order.currency)));
        else
            OfferShop(order.currency, std::move(order.afterShop));
        co_return Outcome::Short;
    }
    if (order.confirmation) {
        ErrorPopup::Request question = *order.confirmation;
        const bool confirmed = co_await services.errorPopup.Ask(std::move(question));
        if (!confirmed)
            co_return Outcome::Declined;
        // Two taps may have asked twice while the dialog was up.
        if (order.hold && order.hold->IsPending())
            co_return Outcome::Busy;
    }

    // The hold is taken right before Send, with no co_await since the last pending check, so no
    // other order can slip in between.
    if (order.hold && order.overlay && !order.overlayText.isEmpty())
        order.hold->Begin(order.overlayText);
    else if (order.hold && order.overlay)
        order.hold->Begin();
    else if (order.hold)
        order.hold->BeginQuietly();
    services.connection.Send(order.method, order.arguments);
    if (!order.analyticsEvent.isEmpty())
        services.platform.LogEvent(order.analyticsEvent, order.analyticsParameters);
    // Sent means only that the request went out; its answer is not awaited here.
    co_return Outcome::Sent;
}

void Purchase::Offer(ButtonController& button, const QString& caption, int price, Words::Currency currency,
                     ButtonController::Action buy, ButtonController::Action confirmed, const QString& shortCaption)
{
    const QString shown = Words::Text(currency);
    const QString amount = QString::number(price);
    // Judged at the moment of the call. After a change of balance or price, Offer has to be called
    // again.
    if (CanPay(m_hub.services.player.u(), currency, price)) {
        button.SetActiveButton(std::move(buy), caption, amount, shown);
        return;
    }
    // The button may outlive this object. The QPointer turns null when it is destroyed, and the
    // tap then does nothing.
    QPointer<Purchase> self(this);
    const auto offerShop = [self, currency, confirmed = std::move(confirmed)] {
        if (self)
            self->OfferShop(currency, confirmed);
    };
    button.SetLowCurrencyButton(offerShop, shortCaption.isEmpty() ? caption : shortCaption, amount, shown);
}

void Purchase::OfferShop(Words::Currency currency, ButtonController::Action confirmed)
{
    m_currencyLow.ShowLowCurrency(Words::Text(currency), std::move(confirmed));
}

Task<> Purchase::AnswerShort(Words::Currency currency, ButtonController::Action confirmed)
{
    constexpr std::chrono::seconds kCount{1};
    CountPaid(currency, kCount);
    // The wait lasts as long as the count, so the shop is offered once the counter has arrived.
    co_await m_hub.services.clock.Wait(kCount);
    OfferShop(currency, std::move(confirmed));
}

void Purchase::CountPaid(Words::Currency currency, std::chrono::milliseconds duration)
{
    const Classes::User& u = m_hub.services.player.u();
    StatusBar& status = m_hub.Status();
    // Each counter runs to what the account holds now, so the account must be updated before this
    // call.
    switch (currency) {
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
