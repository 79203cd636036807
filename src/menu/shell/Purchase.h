#pragma once

#include "core/Task.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ResultTable.h"
#include "ui/rewards/ButtonController.h"
#include "wire/Words.h"

#include <QJsonArray>
#include <QMap>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

class CurrencyLow;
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
    /// Unknown, or a price of 0, for what is not paid in coins, gems or energy.
    Words::Currency currency = Words::Currency::Unknown;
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
    /// What the overlay says; its usual words when empty.
    QString overlayText = {};
    QString method = {};
    QJsonArray arguments = {};
    /// Logged as the request goes out; none when empty.
    QString analyticsEvent = {};
    QMap<QString, QString> analyticsParameters = {};

    /// The common order: one request, held with the overlay until its answer, paid with `price` in `currency`.
    static PurchaseOrder Held(PendingRequest& hold, const QString& method, const QJsonArray& arguments,
                              Words::Currency currency = Words::Currency::Unknown, int price = 0)
    {
        return {.currency = currency, .price = price, .hold = &hold, .method = method, .arguments = arguments};
    }
};

/// The one way to buy in the menu: the balance rule, the price button's looks, the request, the answer of a short
/// balance and the count of the status bar down to what was paid. Made once with the menu; a screen that sells
/// takes it in its constructor.
class Purchase : public QObject
{
    Q_OBJECT

public:
    Purchase(UIController& hub, CurrencyLow& currencyLow);

    enum class Outcome {
        Sent,
        /// The player had too little, and was told so.
        Short,
        /// The player said no.
        Declined,
        /// An earlier purchase still awaits its answer.
        Busy,
    };

    /// What the answer of a paid request leads to, beyond its toast.
    enum class Answer {
        /// Nothing but the toast, if any.
        None,
        Done,
        CoinsShort,
        GemsShort,
        /// Refused with a toast that names the thing; the screen writes it.
        Refused,
        /// The server no longer knows the thing: the screen rebuilds from the catalogue.
        Rebuild,
        /// The thing can no longer be bought.
        NotForSale,
    };
    using Table = ResultTable<Answer>;

    /// Whether `currency` is paid from the account: coins, gems and energy.
    static bool IsHeld(Words::Currency currency);
    /// Whether the account can pay `price` in `currency`: coins, gems or energy. Nothing is paid in any other
    /// currency, nor in one that no one listed; a price of 0 or less is always paid.
    static bool CanPay(const Classes::User& user, Words::Currency currency, int price);

    /// The row of "CoinLow" or "GemLow" in a paid request's table: no toast of its own, and the short currency's
    /// answer, which `ShortOf` names.
    static Table::Row ShortRow(Words::Currency currency);
    /// The rows of the words that a paid request's family shares with the others: "Successful" is done, "CoinLow"
    /// and "GemLow" are short. Its own switch sends those three here.
    template <typename Family>
    static Table::Row PaidRow(Family word)
    {
        if (word == Family::CoinLow)
            return ShortRow(Words::Currency::Coin);
        if (word == Family::GemLow)
            return ShortRow(Words::Currency::Gem);
        return {ToastController::Type::Successful, {}, 4, Answer::Done};
    }
    /// The one table of a family's switch; a word that it does not list shows nothing.
    template <auto RowOf>
    static const Table& TableOf()
    {
        static const Table table{RowOf, &Table::Silent};
        return table;
    }
    /// The currency that "CoinLow" or "GemLow" says is short; Unknown for any other answer.
    static Words::Currency ShortOf(Answer answer);

    /// Colours of every price button: purple, grey when disabled, purple when short.
    static void Init(ButtonController& button);

    /// Runs an order to its request. Start it in the screen's WhileShown() scope.
    Task<Outcome> Buy(PurchaseOrder order);

    /// Offers `price` in `currency`. Short of it, the button shows the low look and its tap offers the shop, and
    /// `confirmed` runs once the player takes the offer; otherwise a tap runs `buy`. `shortCaption` is the caption
    /// of the low look, when it differs.
    void Offer(ButtonController& button, const QString& caption, int price, Words::Currency currency,
               ButtonController::Action buy, ButtonController::Action confirmed, const QString& shortCaption = {});

    /// Offers the shop for `currency`, as a short balance does; `confirmed` runs if the player takes it.
    void OfferShop(Words::Currency currency, ButtonController::Action confirmed = {});

    /// The answer to "CoinLow" or "GemLow": the status bar counts to the balance that the server sent, over a
    /// second, and then the shop is offered; `confirmed` runs if the player takes it.
    Task<> AnswerShort(Words::Currency currency, ButtonController::Action confirmed);

    /// Counts the status bar's counter of `currency` to the account's balance: the one way a screen shows what it
    /// took.
    void CountPaid(Words::Currency currency, std::chrono::milliseconds duration);

private:
    UIController& m_hub;
    CurrencyLow& m_currencyLow;
};
