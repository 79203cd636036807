/*
 * Runs one collection of frames, for chat or for avatars; the kind picks the catalogue, the
 * account fields and the names of request and answer. Show starts Load, and Select starts
 * ChangePreview; both end in SetupFrameInfo, which fills the title, time, durations and button for
 * one frame. The button leads through BuyButton to Pay, and the answer arrives in
 * CallBackBuyFrame, which sets the info up again. Loading, preview changes and payments run in
 * m_flows, while the expiry text has its own scope, m_countdown, so it can be stopped without
 * touching them.
 */
#include "menu/cosmetics/FrameCollection.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Durations.h"
#include "core/Literals.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ToastController.h"
#include "wire/Answers.h"
#include "wire/Message.h"

using Toast = ToastController::Type;

namespace {

// Stands in ExpireDate in place of a date, so it has to be compared before the field is parsed.
const QString kPermanent = u"Permanent"_s;
const QString kBuy = u"خرید و فعال سازی"_s;
const QString kForever = u"دائمی"_s;

} // namespace

// The kind is fixed for the object's life. The answer name given to m_request and the one
// registered with the router must be the same for each kind.
FrameCollection::FrameCollection(UIController& hub, Purchase& purchase, Kind kind, std::function<void()> closeHost,
                                 QObject* parent)
    : QObject(parent)
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_kind(kind)
    , m_closeHost(std::move(closeHost))
    , m_button(hub.services.toasts)
    , m_request(hub.services, {kind == Kind::Chat ? u"ResultBoaChatFrame"_s : u"ResultBoaAvatarFrame"_s})
{
    m_button.InitButton(ButtonController::ButtonColors::Yellow, ButtonController::ButtonColors::Yellow);
    // Pay hid the info area when the order left; with the wait given up, no answer would show it
    // again.
    connect(&m_request, &PendingRequest::abandoned, this, [this] {
        m_infoShown = true;
        emit changed();
    });
    // The fresh account is in place, and the schedules follow it, before and after this row.
    m_services.router.On(
        IsChat() ? "ResultBoaChatFrame" : "ResultBoaAvatarFrame", *this, [this](const Message& message) {
            CallBackBuyFrame(message.Personal<Classes::Frames>(0), message.Personal<Classes::CallBackResult>(1));
        });
    // Items, Active, Picture and UserName read the account afresh at each call, so the view only
    // needs to be told to ask again.
    connect(&m_services.player, &PlayerInfo::accountChanged, this, &FrameCollection::changed);
}

FrameCollection::~FrameCollection() = default;

const QList<Classes::Frames>& FrameCollection::Catalogue() const
{
    return IsChat() ? m_services.player.ChatFramesList() : m_services.player.AvatarFramesList();
}

// Points into the player's own list, so look the frame up again after a wait, as ChangePreview
// does, and do not keep the pointer. Null when the name is not in the catalogue.
const Classes::Frames* FrameCollection::Find(const QString& name) const
{
    const QList<Classes::Frames>& frames = Catalogue();
    const auto found = std::ranges::find(frames, name, &Classes::Frames::Name);
    return found == frames.end() ? nullptr : &*found;
}

// The account's entry for the frame, with its expiry, or null when there is none. Free frames can
// be used without an entry, so null alone does not mean that a frame is out of reach.
const Classes::BubbleTheme* FrameCollection::Owned(const QString& name) const
{
    const Classes::UFrames& frames = m_services.player.u().Frames;
    const QList<Classes::BubbleTheme>& owned = IsChat() ? frames.CollectedChatFrame : frames.CollectedAvatarFrame;
    const auto found = std::ranges::find(owned, name, &Classes::BubbleTheme::Name);
    return found == owned.end() ? nullptr : &*found;
}

QString FrameCollection::Active() const
{
    const Classes::UFrames& frames = m_services.player.u().Frames;
    return IsChat() ? frames.ActiveChatFrame : frames.ActiveAvatarFrame;
}

QString FrameCollection::Picture() const
{
    return m_services.player.u().ProfilePicture;
}

QString FrameCollection::AvatarFrame() const
{
    // The avatar collection shows its own preview in place of the frame worn.
    return IsChat() ? m_services.player.u().Frames.ActiveAvatarFrame : m_preview;
}

QString FrameCollection::UserName() const
{
    return m_services.player.u().Uname;
}

QVariantList FrameCollection::Items() const
{
    if (m_loading)
        return {};
    QVariantList items;
    const QString active = Active();
    for (const Classes::Frames& frame : Catalogue()) {
        items.append(QVariantMap{{u"name"_s, frame.Name},
                                 {u"showName"_s, frame.ShowName},
                                 {u"owned"_s, frame.Type == Words::FrameSale::Free || Owned(frame.Name) != nullptr},
                                 {u"active"_s, frame.Name == active}});
    }
    return items;
}

// Starts from nothing each time. Flows of an earlier showing are dropped first, or they could
// still write their preview over the new one.
void FrameCollection::Show()
{
    m_flows.Clear();
    m_countdown.Clear();
    m_loading = true;
    // A ChangePreview dropped halfway never reaches the line that clears this, and Select would go
    // on refusing taps.
    m_changing = false;
    m_infoShown = false;
    m_preview.clear();
    emit changed();
    m_flows.Start(Load());
}

void FrameCollection::Hide()
{
    m_flows.Clear();
    m_countdown.Clear();
    m_changing = false;
    m_infoShown = false;
    emit changed();
}

// Previews the active frame, or the first of the catalogue when the active one is not in it. An
// empty catalogue has no preview, but ready is still emitted.
Task<> FrameCollection::Load()
{
    co_await m_services.clock.Wait(500ms);
    // Fetched after the wait, so a catalogue replaced in the meantime is the one used.
    const QList<Classes::Frames>& frames = Catalogue();
    m_loading = false;
    const Classes::Frames* shown = Find(Active());
    if (!shown && !frames.isEmpty())
        shown = &frames.first();
    if (shown) {
        m_preview = shown->Name;
        SetupFrameInfo(*shown);
    }
    // Goes out before previewEntering, so the new preview can be read by the time its entry
    // starts.
    emit changed();
    if (shown)
        emit previewEntering();
    emit ready();
}

void FrameCollection::Select(const QString& name)
{
    // One change at a time: a tap during loading or during another change is dropped, not queued.
    // So is a tap on the frame already shown, or on a name outside the catalogue.
    if (m_loading || m_changing || name == m_preview || !Find(name))
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_flows.Start(ChangePreview(name));
}

// The name is taken by value because the flow outlives the call that started it, and a reference
// could dangle after the first wait. With replacing false nothing leaves and the entry plays
// straight away.
Task<> FrameCollection::ChangePreview(QString name, bool replacing)
{
    m_changing = true;
    // The countdown belongs to the old frame; left running, it could change the time text or
    // expire m_selected during the change.
    m_countdown.Clear();
    m_infoShown = false;
    emit changed();
    // The old preview leaves, then the new one comes in.
    if (replacing) {
        emit previewLeaving();
        co_await m_services.clock.Wait(kPreviewExit);
    }
    m_preview = name;
    emit changed();
    m_services.sounds.PlaySound(DataSound::AvatarBoxShown);
    emit previewEntering();
    co_await m_services.clock.Wait(kPreviewEntry);
    m_changing = false;
    // If the frame has left the catalogue during the waits, the info area stays hidden.
    if (const Classes::Frames* frame = Find(name))
        SetupFrameInfo(*frame);
    emit changed();
}

// Clears what the last frame left, then fills the info by the kind of sale. A frame on sale shows
// its remaining time if owned and its durations if not; an event frame gets a disabled button; a
// free one counts as owned forever.
void FrameCollection::SetupFrameInfo(const Classes::Frames& frame)
{
    m_countdown.Clear();
    m_title = frame.ShowName;
    m_selected = frame.Name;
    m_times.clear();
    m_prices.clear();
    m_durationTexts.clear();
    m_duration = 0;
    m_durationsShown = false;
    switch (frame.Type) {
    case Words::FrameSale::Sale:
        // m_times and m_prices run side by side: the same index gives a duration and its price.
        // They are filled for an owned frame too, since ExpireOnClient offers the durations once
        // its time is up.
        m_times = frame.Time;
        m_prices = frame.Price;
        for (const QString& days : frame.Time)
            m_durationTexts.append(days + u" روز"_s);
        if (const Classes::BubbleTheme* owned = Owned(frame.Name)) {
            m_timeShown = true;
            OwnedButton(frame);
            if (owned->ExpireDate == kPermanent) {
                m_timeText = Markup::Plain(kForever);
            } else {
                m_countdown.Start(Countdown(Dates::Parse(owned->ExpireDate)));
            }
        } else {
            OfferDurations();
        }
        break;
    case Words::FrameSale::Event:
        m_timeShown = true;
        m_timeText = Markup::Plain(u"قابل جمع آوری در رویداد"_s);
        m_button.SetDisableButton(u"غیر فعال"_s,
                                  Markup::Plain(frame.ShowName + u" با شرکت در رویدادها به دست می آید"_s));
        break;
    case Words::FrameSale::Free:
        m_timeShown = true;
        m_timeText = Markup::Plain(kForever);
        OwnedButton(frame);
        break;
    case Words::FrameSale::Unknown:
        break;
    }
    // While an order waits for its answer the area stays hidden, so no second order can be started
    // from it.
    m_infoShown = !m_request.IsPending();
    emit changed();
}

// The button of a frame that needs no payment. Activation goes through BuyButton as well, which
// adds no price because the durations are not shown.
void FrameCollection::OwnedButton(const Classes::Frames& frame)
{
    if (Active() == frame.Name)
        m_button.SetDisableButton(u"فعال"_s, Markup::Plain(frame.ShowName + u" فعال است"_s));
    else
        m_button.SetActiveButton([this] { BuyButton(); }, u"فعال سازی"_s);
}

// Needs m_prices filled beforehand. The first duration is always the one preselected.
void FrameCollection::OfferDurations()
{
    m_durationsShown = true;
    m_timeShown = false;
    m_duration = 0;
    Price(m_prices.value(0));
}

// An entry is the amount, a comma, then the currency word: with 500 before the comma the amount is
// 500. An amount that is not a number becomes 0.
FrameCollection::PriceEntry FrameCollection::PriceOf(const QString& entry)
{
    return {entry.section(u',', 0, 0).toInt(), Words::Of<Words::Currency>(entry.section(u',', 1))};
}

void FrameCollection::Price(const QString& entry)
{
    // A price in neither coins nor gems makes no offer and leaves the button as it was.
    const PriceEntry price = PriceOf(entry);
    if (price.currency != Words::Currency::Coin && price.currency != Words::Currency::Gem)
        return;
    m_purchase.Offer(
        m_button, kBuy, price.amount, price.currency, [this] { BuyButton(); }, m_closeHost);
}

void FrameCollection::PickDuration(int index)
{
    // Refuses an index outside the prices, and any pick while no durations are on offer, as for an
    // owned frame.
    if (!m_durationsShown || index < 0 || index >= m_prices.size())
        return;
    m_duration = index;
    Price(m_prices.at(index));
    emit changed();
}

Task<> FrameCollection::Countdown(QDateTime end)
{
    // Runs on the frame's real end, however far off: the text counts the whole span down.
    for (;;) {
        const qint64 ms = end.isValid() ? m_services.clock.Now().msecsTo(end) : 0;
        // Rounds up, so a started second still counts: 1500 ms gives 2 and 1000 ms gives 1. An end
        // that is past or invalid gives 0.
        const std::chrono::seconds left((std::max<qint64>(0, ms) + 999) / 1000);
        if (left < kExpiryLead)
            break;
        m_timeText = u"پایان اعتبار پس از : "_s +
                     Durations::Span(left, {.numberFont = Markup::Fonts::Lilita, .numberSize = u"24"_s});
        emit changed();
        // Sleeps just to the next whole second of the time left: 500 ms at 1500 ms left, a full
        // 1000 at 2000. The time is read from the clock again on each round, so late wake-ups do
        // not add up.
        co_await m_services.clock.Wait(std::chrono::milliseconds((ms - 1) % 1000 + 1));
    }
    ExpireOnClient();
}

// Takes the frame out of the local account without waiting for the server, then offers it for sale
// again. m_selected is still the frame that ran out, because SetupFrameInfo sets it together with
// the countdown.
void FrameCollection::ExpireOnClient()
{
    const QString name = m_selected;
    const bool chat = IsChat();
    m_services.player.EditAccount([&](Classes::User& user) {
        QList<Classes::BubbleTheme>& owned = chat ? user.Frames.CollectedChatFrame : user.Frames.CollectedAvatarFrame;
        QString& active = chat ? user.Frames.ActiveChatFrame : user.Frames.ActiveAvatarFrame;
        owned.removeIf([&](const Classes::BubbleTheme& frame) { return frame.Name == name; });
        // The first frame still owned takes over. With none left, the active name stays unchanged.
        if (active == name && !owned.isEmpty())
            active = owned.first().Name;
    });
    // Not SetupFrameInfo, which clears m_countdown, the scope that this call is running in.
    OfferDurations();
    m_infoShown = !m_request.IsPending();
    emit changed();
}

// Serves both buying and activating; the frame's kind and m_durationsShown decide which days and
// price go into the order.
void FrameCollection::BuyButton()
{
    if (m_request.IsPending())
        return;
    const Classes::Frames* frame = Find(m_selected);
    if (!frame) {
        m_services.toasts.AddToast(Toast::LowLevelError,
                                   u"مشکلی به وجود اومده ... لطفا بازی را بسته و دوباره اجرا کنید"_s, 2);
        return;
    }
    QString days;
    switch (frame->Type) {
    case Words::FrameSale::Sale:
        // An owned frame has no duration picked, so its activation sends the first one listed.
        days = m_times.value(m_durationsShown ? m_duration : 0);
        break;
    case Words::FrameSale::Free:
        days = u"0"_s;
        break;
    case Words::FrameSale::Event:
    case Words::FrameSale::Unknown:
        m_services.toasts.AddToast(Toast::Warning, u"امکان خرید این قاب وجود ندارد"_s, 2);
        return;
    }
    Authorization& connection = m_services.connection;
    PurchaseOrder order{.afterShop = m_closeHost,
                        .hold = &m_request,
                        .overlay = false,
                        .method = IsChat() ? u"BoaChatFrame"_s : u"BoaAvatarFrame"_s,
                        .arguments = {connection.Personal(frame->Name), connection.Personal(days)}};
    // Only a frame offered for a time is paid for; an owned one is activated.
    if (m_durationsShown) {
        const PriceEntry price = PriceOf(m_prices.value(m_duration));
        order.currency = price.currency;
        order.price = price.amount;
    }
    m_flows.Start(Pay(std::move(order)));
}

// Hides the info while the order is under way. If it was not sent, no answer will come, so the
// area is shown again here; once sent, that falls to CallBackBuyFrame or to the abandoned handler.
Task<> FrameCollection::Pay(PurchaseOrder order)
{
    m_infoShown = false;
    emit changed();
    const Purchase::Outcome outcome = co_await m_purchase.Buy(std::move(order));
    if (outcome != Purchase::Outcome::Sent) {
        m_infoShown = true;
        emit changed();
    }
}

void FrameCollection::CallBackBuyFrame(const Classes::Frames& frame, const Classes::CallBackResult& result)
{
    // Every answer gives the button back, whatever it says.
    m_request.End();
    const QString name = frame.ShowName;
    // The two collections have always spaced these differently.
    const QString gap = IsChat() ? u"  "_s : u" "_s;
    using Word = Answers::Frame;
    const Word word = Words::Of<Word>(result.Result);
    switch (word) {
    case Word::CoinLow:
    case Word::GemLow: {
        const Words::Currency currency = word == Word::CoinLow ? Words::Currency::Coin : Words::Currency::Gem;
        m_purchase.CountPaid(currency, 1s);
        SetupFrameInfo(frame);
        // Comes after SetupFrameInfo, which sets the button and info anew for the same frame.
        m_purchase.OfferShop(currency, m_closeHost);
        break;
    }
    case Word::NotForSale:
        SetupFrameInfo(frame);
        m_services.toasts.AddToast(Toast::Warning, u"امکان خرید"_s + gap + name + u" وجود ندارد"_s, 2);
        break;
    case Word::Activated:
    case Word::Purchased: {
        // The preview follows the frame named in the answer, which need not be the one showing.
        m_preview = frame.Name;
        SetupFrameInfo(frame);
        const Classes::BubbleTheme* owned = Owned(frame.Name);
        if (word == Word::Activated && owned && owned->ExpireDate != kPermanent) {
            // Said once; it does not count down.
            m_countdown.Clear();
            const qint64 left = std::max<qint64>(0, m_services.clock.Now().secsTo(Dates::Parse(owned->ExpireDate)));
            // For example, 93784 seconds left give 1 day, 2 hours and 3 minutes; the odd seconds
            // are dropped.
            m_timeText = Markup::Plain(
                u"%1 روز و %2 ساعت و %3 دقیقه"_s.arg(left / 86400).arg(left % 86400 / 3600).arg(left % 3600 / 60));
        }
        // The answer names what was paid; the account already holds what is left.
        if (word == Word::Purchased && result.Data.contains(u','))
            m_purchase.CountPaid(Words::Of<Words::Currency>(result.Data.section(u',', 0, 0)), 2s);
        m_services.toasts.AddToast(Toast::Successful, name + u" فعال شد"_s, 2);
        break;
    }
    case Word::Expired:
        // If another frame is now active and in the catalogue, the preview moves to it with the
        // usual exit and entry. Otherwise the info of the frame showing is built again from the
        // account.
        if (Active() != m_preview && Find(Active()))
            m_flows.Start(ChangePreview(Active()));
        else if (const Classes::Frames* shown = Find(m_preview))
            SetupFrameInfo(*shown);
        m_services.toasts.AddToast(Toast::Warning, u"اعتبار"_s + gap + name + u" تمام شده"_s, 2);
        break;
    case Word::Error:
        // Brings the frame in again without an exit; the info area returns when ChangePreview
        // ends.
        m_flows.Start(ChangePreview(frame.Name, false));
        m_services.toasts.AddToast(Toast::LowLevelError, u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s, 2);
        break;
    case Word::Unknown:
        // Every answer gives the button back, and the info area with it.
        m_infoShown = true;
        break;
    }
    emit changed();
}
