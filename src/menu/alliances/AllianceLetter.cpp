/*
 * Lets the player write a letter to the alliance and add a notification that may cost gems or
 * coins. Send checks the lengths and starts Post, which packs the title, the text and the choice
 * into one order for the purchase. The answer reaches CallBackSend through the router, and there
 * the popup either closes or stays open for a correction. NotifyPrice is the one source of the
 * price, for the view, the check in Send and the order.
 */
#include "menu/alliances/AllianceLetter.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "core/TextCleaner.h"
#include "menu/alliances/AllianceRules.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "wire/Answers.h"
#include "wire/Message.h"

#include <QJsonArray>
#include <QJsonDocument>

using enum ToastController::Type;
using namespace std::chrono_literals;

namespace {

// What a refusal does to the popup. Stays is the zero value, which a value-initialised Popup
// holds. The rows for faults the player can mend name no outcome, and those he cannot mend by
// editing say Closes.
enum class Popup { Stays, Closes };

const QString kShortText = u"متن نامه خیلی کوتاهه و حداقل باید 50 کارکتر باشه"_s;
const QString kLongText = u"متن نامه خیلی طولانیه و نباید بیش از 600 کارکتر باشه"_s;
const QString kShortTitle = u"عنوان نامه خیلی کوتاهه و حداقل باید 5 کارکتر باشه"_s;
const QString kLongTitle = u"عنوان نامه خیلی طولانیه و نباید بیش از 20 کارکتر باشه"_s;

const ResultTable<Popup>& SendRefusals()
{
    static const ResultTable<Popup> table{
        +[](Answers::AllianceLetter word) -> ResultRow<Popup> {
            using enum Answers::AllianceLetter;
            switch (word) {
            case InvalidData:
                return {LowLevelError, u"خطا... اطلاعات نامعتبر"_s, 4, Popup::Closes};
            // Empty and too short share one sentence, as they do in Send, where an empty text
            // simply has fewer than 50 characters.
            case EmptyLetterMessage:
            case LowLetterMessage:
                return {Warning, kShortText};
            case HighLetterMessage:
                return {Warning, kLongText};
            case EmptyTitle:
            case LowTitle:
                return {Warning, kShortTitle};
            case HighTitle:
                return {Warning, kLongTitle};
            case OpNotFound:
                return {LowLevelError, u"خطا... لطفا بازی را بسته و مجددا اجرا کنید"_s, 4, Popup::Closes};
            case UnauthorizedAccess:
                return {LowLevelError, u"دسترسی غیر مجاز"_s, 4, Popup::Closes};
            case AllianceNotFound:
                return {LowLevelError, u"خطا... اطلاعات اتحاد پیدا نشد"_s, 4, Popup::Closes};
            case InvalidNtfOpt:
                return {Warning, u"خطا... اطلاعات نامعتبر"_s, 4, Popup::Closes};
            case GemLow: // They take the shop or the next sending time instead.
            case CoinLow:
            case LimitTime:
            case Unknown:
                break;
            }
            return {};
        },
        &ResultTable<Popup>::Silent};
    return table;
}

// Serves the title as well as the text.
QString CleanLetter(const QString& typed)
{
    return TextCleaner::Clean(typed, TextCleaner::Variant::Typing);
}

} // namespace

AllianceLetter::AllianceLetter(UIController& hub, Purchase& purchase)
    : PopupManager(hub.services.layers, ViewAt(u"menu/alliances/AllianceLetterView.qml"))
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_title(kTitleLimit, CleanLetter)
    , m_text(kTextLimit, CleanLetter)
    , m_request(hub.services, {u"ResultSendNewAllianceLetter"_s})
{
    hub.Register(MenuScreen::AllianceLetter, [this] { OpenPanel(); });
    connect(&m_request, &PendingRequest::pendingChanged, this, &AllianceLetter::changed);
    // Clears on every closing, whichever way it came about, so OpenPanel has nothing to reset.
    // Post works on its own copies of the title and text, so clearing the entries does not touch a
    // letter on its way.
    connect(this, &Layer::closed, this, [this] {
        m_title.Clear();
        m_text.Clear();
        m_notify = false;
        emit changed();
    });
    m_services.router.On("ResultSendNewAllianceLetter", *this, [this](const Message& message) {
        CallBackSend(message.Personal<Classes::CallBackResult>(0));
    });
}

AllianceLetter::~AllianceLetter()
{
    Retire();
}

void AllianceLetter::OpenPanel()
{
    if (IsShown())
        return;
    Open();
}

// Reads the configured pair and narrows its currency to the two that are known here: "Gem,5" stays
// 5 gems, and an amount of 300 in an unknown currency becomes 300 coins.
Classes::JoinedPrice AllianceLetter::NotifyPrice() const
{
    auto price = Classes::JoinedPrice::Of(m_services.player.GameConfig().AllianceRq.CurrencyAllianceLetterNotif);
    // Anything but gems is coins, as the view draws it.
    if (price.currency != Words::Currency::Gem)
        price.currency = Words::Currency::Coin;
    return price;
}

QString AllianceLetter::Currency() const
{
    return Words::Text(NotifyPrice().currency);
}

int AllianceLetter::Price() const
{
    return NotifyPrice().amount;
}

// The signal matters for the price too, since ShownPrice is 0 until the notification is asked for.
void AllianceLetter::ToggleNotify()
{
    if (!IsOpen() || IsBusy())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_notify = !m_notify;
    emit changed();
}

void AllianceLetter::Send()
{
    if (!IsOpen() || IsBusy())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // The price comes first: a short title is not worth telling someone who cannot pay, whom the purchase sends
    // to the shop instead.
    const Classes::JoinedPrice price = NotifyPrice();
    // A letter without a notification counts as affordable. With one the player cannot pay for, a
    // title of 3 characters brings no toast: the refusal is passed over and Post runs, so that the
    // purchase can answer about the money.
    const bool affordable = !m_notify || Purchase::CanPay(m_services.player.u(), price.currency, price.amount);
    const qsizetype title = m_title.Text().size();
    const qsizetype text = m_text.Text().size();
    // The first failing check wins, the title before the text. A title of 4 is refused and one of
    // 5 passes.
    const QString refusal = title < 5             ? kShortTitle
                            : title > kTitleLimit ? kLongTitle
                            : text < 50           ? kShortText
                            : text > kTextLimit   ? kLongText
                                                  : QString();
    if (affordable && !refusal.isEmpty()) {
        m_services.toasts.AddToast(Warning, refusal);
        return;
    }
    m_sending.Start(Post(m_title.Text(), m_text.Text()));
}

// Takes its strings by value, because a coroutine that waits would outlive references to the
// caller's temporaries.
Task<> AllianceLetter::Post(QString title, QString text)
{
    // The receiver tells the three values apart by position, and the choice travels as the text
    // "True" or "False", not as a JSON boolean.
    const QJsonArray letter{title, text, m_notify ? u"True"_s : u"False"_s};
    const Classes::JoinedPrice price = NotifyPrice();
    // Without a notification the order has no currency and an amount of 0, whatever price is
    // configured.
    PurchaseOrder order = PurchaseOrder::Held(
        m_request, u"SendNewAllianceLetter"_s,
        {m_services.connection.Personal(QString::fromUtf8(QJsonDocument(letter).toJson(QJsonDocument::Compact)))},
        m_notify ? price.currency : Words::Currency::Unknown, m_notify ? price.amount : 0);
    order.overlayText = u"در حال ارسال پیام"_s;
    co_await m_purchase.Buy(std::move(order));
}

void AllianceLetter::CallBackSend(const Classes::CallBackResult& result)
{
    // A success that names neither gems nor coins is a free letter, so nothing is counted down.
    if (Words::Of<Answers::Outcome>(result.Result) == Answers::Outcome::Successful) {
        m_services.toasts.AddToast(Successful, u"نامه شما با موفقیت ارسال شد"_s);
        // The Data of a paid notice names what it was paid in.
        if (const auto paid = Words::Of<Words::Currency>(result.Data);
            paid == Words::Currency::Gem || paid == Words::Currency::Coin)
            m_purchase.CountPaid(paid, 3s);
        Close(true);
        return;
    }
    const auto word = Words::Of<Answers::AllianceLetter>(result.Data);
    // The popup stays open with its text, so the letter can be sent once there is enough to pay
    // with.
    if (word == Answers::AllianceLetter::GemLow || word == Answers::AllianceLetter::CoinLow) {
        m_purchase.OfferShop(word == Answers::AllianceLetter::GemLow ? Words::Currency::Gem : Words::Currency::Coin);
        return;
    }
    if (word == Answers::AllianceLetter::LimitTime) {
        // After LimitTime, Data2 holds the next time a letter may be sent. It is written into the
        // player's alliance record as it came, before it is parsed for the toast.
        m_services.player.EditAlliance(
            [&](Classes::AllianceClass& alliance) { alliance.NextLetterSendTime = result.Data2; });
        const QDateTime now = m_services.clock.Now();
        // A time that cannot be read is replaced by the present moment, so LetterWait always gets
        // a valid date and then sees no time left.
        const QDateTime next = Dates::Parse(result.Data2);
        m_services.toasts.AddToast(Warning, AllianceRules::LetterWait(next.isValid() ? next : now, now));
        Close(true);
        return;
    }
    // Show returns the outcome stored in the table's row, which decides whether the popup goes.
    if (SendRefusals().Show(m_services.toasts, result.Data) == Popup::Closes)
        Close(true);
}
