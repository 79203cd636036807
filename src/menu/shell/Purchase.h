#pragma once

#include "core/Task.h"
#include "ui/feedback/ErrorPopup.h"
#include "wire/Words.h"

#include <QJsonArray>
#include <QMap>

#include <functional>

#include <optional>

class PendingRequest;
class UIController;

namespace Classes {
struct User;
}

/// One thing bought: what it costs, what the player is asked first, and what goes to the server. The variants of
/// the screens are its options: a banner skips the balance check, an offer sends the request alone, a supply
/// confirms silently.
struct PurchaseOrder
{
    /// "Coin", "Gem" or "Life". Empty, or a price of 0, for what is not paid in them.
    QString currency = {};
    int price = 0;
    /// Off where the server alone judges the balance.
    bool checkBalance = true;
    /// What a short balance leads to.
    enum class WhenShort {
        /// The low-currency popup, which offers the shop; `afterShop` runs when the player takes it.
        OfferShop,
        /// Only the warning toast of that currency: the shop's own items, which turn to the tab that sells it.
        Warn,
    } whenShort = WhenShort::OfferShop;
    std::function<void()> afterShop = {};
    /// Asked first, when given; its own actions run too.
    std::optional<ErrorPopup::Request> confirmation = {};
    /// Held from the request until its answer; a purchase is refused while it is held. None when null.
    PendingRequest* hold = nullptr;
    /// With the busy overlay, or only the hold.
    bool overlay = true;
    QString method = {};
    QJsonArray arguments = {};
    /// Logged as the request goes out; none when empty.
    QString analyticsEvent = {};
    QMap<QString, QString> analyticsParameters = {};
};

namespace Purchase {

enum class Outcome {
    Sent,
    /// The player had too little, and was told so.
    Short,
    /// The player said no.
    Declined,
    /// An earlier purchase still awaits its answer.
    Busy,
};

/// Whether the account can pay `price` in `currency`: coins, gems or energy. Nothing is paid in any other currency,
/// nor in one that no one listed; a price of 0 or less is always paid.
bool CanPay(const Classes::User& user, Words::Currency currency, int price);
/// The same for a currency as the server spells it.
bool CanPay(const Classes::User& user, const QString& currency, int price);

/// Runs an order to its request. Start it in the screen's WhileShown() scope.
Task<Outcome> Buy(UIController& hub, PurchaseOrder order);

} // namespace Purchase
