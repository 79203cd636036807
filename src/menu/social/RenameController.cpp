/*
 * Checks a typed name locally, sends it as a purchase order and turns the server's answer word
 * into a toast and a next step. Opening empties the entry and sets the button for a free or a paid
 * change; its press runs SubmitButton, whose order holds m_request, and no second order is built
 * while that is pending. The answer comes back through the router and is looked up in one table,
 * which yields the effect that decides between closing the form and offering the shop.
 */
#include "menu/social/RenameController.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "wire/Answers.h"
#include "wire/Message.h"

#include <QRegularExpression>

using Toast = ToastController::Type;

namespace {

const QString kCaption = u"ثبت تغییرات"_s;

Markup Limit(const QString& before, int count, const QString& after)
{
    return Markup::Plain(before) + Markup::StringFont(count, Markup::Fonts::AlataRegular) + Markup::Plain(after);
}

Markup TooShort(int count)
{
    return Limit(u"اسم انتخابی حداقل باید شامل "_s, count, u" حرف باشد"_s);
}

Markup TooLong()
{
    return Limit(u"اسم انتخابی حداکثر می تواند "_s, RenameController::kLongest, u" حرف باشد"_s);
}

enum class Effect { None, Renamed, RenamedForGems, GemsShort };

// GemLow carries no text of its own, because ResultChangeName answers it with the shop. Unknown
// leaves the switch and gets the empty row.
ResultRow<Effect> RenameRow(Answers::Rename word)
{
    using enum Answers::Rename;
    switch (word) {
    case SuccessfulFree:
        return {Toast::Successful, u"اسم شما با موفقیت تغییر کرد"_s, 2, Effect::Renamed};
    case Successful:
        return {Toast::Successful, u"اسم شما با موفقیت تغییر کرد"_s, 2, Effect::RenamedForGems};
    case LowLength: // The server's minimum is not the form's.
        return {Toast::Warning, TooShort(2), 2};
    case HighLength:
        return {Toast::Warning, TooLong(), 2};
    case DuplicateName:
        return {Toast::Warning, u"این اسم قبلا توسط فرد دیگری انتخاب شده"_s, 2};
    case SameOldName:
        return {Toast::Warning, u"اسم انتخابی با اسم قبلی شما یکسان است"_s, 2};
    case NumericName:
        return {Toast::Warning, u"اسم انتخابی نمی تواند تنها شامل اعداد باشد"_s, 2};
    case ForbiddenName:
        return {Toast::Warning, u"امکان انتخاب این اسم وجود ندارد"_s, 2};
    case GemLow:
        return {Toast::Warning, {}, 2, Effect::GemsShort};
    case Unknown:
        break;
    }
    return {};
}

const ResultTable<Effect>& RenameResults()
{
    static const ResultTable<Effect> table{&RenameRow, &ResultTable<Effect>::Silent};
    return table;
}

} // namespace

RenameController::RenameController(UIController& hub, Purchase& purchase, QObject* parent)
    : PopupManager(hub.services.layers, ViewAt(u"menu/social/RenameView.qml"), parent)
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_button(hub.services.toasts)
    , m_request(hub.services, {u"ResultChangeName"_s})
{
    m_button.InitButton(ButtonController::ButtonColors::Yellow, ButtonController::ButtonColors::Yellow,
                        {.normal = u"#973504"_s, .disabled = u"#171617"_s, .lowCurrency = u"#973504"_s});
    // IsBusy reads the request directly, so the request's own signal has to be passed on for the
    // busy property to be read again.
    connect(&m_request, &PendingRequest::pendingChanged, this, &RenameController::busyChanged);
    // The account of the answer is in place before this runs.
    m_services.router.On("ResultChangeName", *this,
                         [this](const Message& message) { ResultChangeName(message.Personal(1)); });
    // A changed account may turn a free change into a paid one or back, so an open form sets its
    // button again. During a request the button is left as it is.
    connect(&m_services.player, &PlayerInfo::accountChanged, this, [this] {
        if (IsOpen() && !m_request.IsPending())
            InitButton();
    });
}

RenameController::~RenameController()
{
    Retire();
}

void RenameController::OpenPanel()
{
    // A second call must not wipe what is already typed.
    if (IsOpen())
        return;
    m_entry.Clear();
    m_placeholder = m_services.player.u().Uname;
    emit placeholderChanged();
    Open();
    InitButton();
}

void RenameController::InitButton()
{
    // Both branches end in SubmitButton. The paid one goes through Offer with the price of 50
    // gems, and its last callback closes this form.
    const Classes::User& u = m_services.player.u();
    if (u.FreeName) {
        m_button.SetActiveButton([this] { SubmitButton(); }, kCaption);
    } else {
        m_purchase.Offer(
            m_button, kCaption, kPrice, Words::Currency::Gem, [this] { SubmitButton(); }, [this] { Close(true); });
    }
}

QString RenameController::Cleaned(const QString& typed)
{
    // The class lists ASCII only, so Persian letters and digits go as well as signs and spaces:
    // "Sa-ra 12" becomes "Sara12".
    static const QRegularExpression outside(u"[^A-Za-z0-9]"_s);
    return QString(typed).remove(outside);
}

void RenameController::SubmitButton()
{
    if (!IsOpen() || m_request.IsPending())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    const QString name = Cleaned(m_entry.Text());
    static const QRegularExpression digitsOnly(u"^[0-9]+$"_s);
    Markup refusal;
    // The first failed check wins, and lengths are those of the cleaned name: "a-b" counts as 2
    // and is too short, while 3 and 10 both pass. Case is ignored against the current name, so
    // "sara" is refused to a player called "Sara".
    if (name.size() < kShortest)
        refusal = TooShort(kShortest);
    else if (name.size() > kLongest)
        refusal = TooLong();
    else if (name.compare(m_services.player.u().Uname, Qt::CaseInsensitive) == 0)
        refusal = Markup::Plain(u"نام کاربری جدید با نام کاربری قبلی یکسان است"_s);
    else if (digitsOnly.match(name).hasMatch())
        refusal = Markup::Plain(u"اسم انتخابی نمی تواند تنها شامل اعداد باشد"_s);
    if (!refusal.IsEmpty()) {
        m_services.toasts.AddToast(Toast::Warning, refusal, 2);
        return;
    }
    // The button takes a short balance to the shop before this is reached; the server judges the rest.
    PurchaseOrder order{.currency = Words::Currency::Gem,
                        .price = m_services.player.u().FreeName ? 0 : kPrice,
                        .hold = &m_request,
                        .overlay = false,
                        .method = u"ChangeName"_s,
                        .arguments = {m_services.connection.Personal(name)}};
    // FreeName was read again for this order, so its price is 0 or 50 by the account as it stands
    // now, not as it stood when the button was set.
    WhileShown().Start(m_purchase.Buy(std::move(order)));
}

void RenameController::ResultChangeName(const QString& result)
{
    const Effect effect = RenameResults().Show(m_services.toasts, result);
    switch (effect) {
    case Effect::RenamedForGems:
        // A paid change differs from a free one only by this count, then falls through to the same
        // announcement and closing.
        m_purchase.CountPaid(Words::Currency::Gem, 2s);
        [[fallthrough]];
    case Effect::Renamed:
        emit renamed();
        Close(true);
        break;
    case Effect::GemsShort:
        // The counter counts down while the shop is offered.
        m_purchase.CountPaid(Words::Currency::Gem, 1s);
        // The form stays open behind the offer and closes only if the callback runs, hence the
        // button is set anew below.
        m_purchase.OfferShop(Words::Currency::Gem, [this] { Close(true); });
        InitButton();
        break;
    case Effect::None:
        break;
    }
}
