#pragma once

#include "core/Task.h"
#include "ui/feedback/ResultTable.h"
#include "ui/rewards/ButtonController.h"

class UIController;

/// The price button of the champion screens, their themes and reactions, and of anything else bought in coins or
/// gems on the spot: one look for each balance, and one table for the words their answers share.
namespace PriceButtons {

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

/// "CoinLow" and "GemLow"; any other word shows nothing. A screen adds its own rows:
/// `static const Table table{PriceButtons::Shared(), {{u"Successful"_s, {...}}, Table::SupportCode(u"x01"_s)}};`
const Table& Shared();

/// Colours of every price button: purple, grey when disabled, purple when short.
void Init(ButtonController& button);

/// Offers `price` in `currency` ("Coin", "Gem" or "Life"; another cannot be paid). Short of it, the button
/// shows the low look and its tap offers the shop, and `confirmed` runs once the player takes the offer;
/// otherwise a tap runs `buy`. `shortCaption` is the caption of the low look, when it differs.
void Offer(ButtonController& button, UIController& hub, const QString& caption, int price, const QString& currency,
           ButtonController::Action buy, ButtonController::Action confirmed, const QString& shortCaption = {});

/// The answer to "CoinLow" or "GemLow": the status bar counts to the balance that the server sent, over a
/// second, and then the low-currency popup offers the shop; `confirmed` runs if the player takes it.
Task<> AnswerShort(UIController& hub, QString currency, ButtonController::Action confirmed);

/// Counts the status bar's counter of `currency` to the account's balance: the one way a screen shows what it took.
void CountPaid(UIController& hub, const QString& currency, std::chrono::milliseconds duration);

} // namespace PriceButtons
