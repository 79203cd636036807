#include "menu/shell/Purchase.h"

#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/feedback/ToastController.h"
#include "ui/rewards/CurrencyLow.h"

bool Purchase::CanPay(const Classes::User& user, Words::Currency currency, int price)
{
    if (price <= 0)
        return true;
    switch (currency) {
    case Words::Currency::Coin:
        return user.Coin >= price;
    case Words::Currency::Gem:
        return user.Gem >= price;
    case Words::Currency::Life:
        return user.Lifes.Life >= price;
    case Words::Currency::Unknown:
    case Words::Currency::Free:
    case Words::Currency::Toman:
    case Words::Currency::Event:
        break;
    }
    return false;
}

bool Purchase::CanPay(const Classes::User& user, const QString& currency, int price)
{
    return CanPay(user, Words::Of<Words::Currency>(currency), price);
}

Task<Purchase::Outcome> Purchase::Buy(UIController& hub, PurchaseOrder order)
{
    Services& services = hub.services;
    if (order.hold && order.hold->IsPending())
        co_return Outcome::Busy;

    if (order.checkBalance && !CanPay(services.player.u(), order.currency, order.price)) {
        if (order.whenShort == PurchaseOrder::WhenShort::Warn)
            services.toasts.AddToast(ToastController::Type::Warning, CurrencyLow::TitleOf(order.currency));
        else if (CurrencyLow* currencyLow = hub.Find<CurrencyLow>())
            currencyLow->ShowLowCurrency(order.currency, std::move(order.afterShop));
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

    if (order.hold && order.overlay)
        order.hold->Begin();
    else if (order.hold)
        order.hold->BeginQuietly();
    services.connection.Send(order.method, order.arguments);
    if (!order.analyticsEvent.isEmpty())
        services.platform.LogEvent(order.analyticsEvent, order.analyticsParameters);
    co_return Outcome::Sent;
}
