/*
 * Offers the built-in profile pictures and sends the order for the one chosen. OpenPanel shows the
 * loading state, then Load fills the cells from the player's catalogue and settles the selection.
 * A tap moves m_selected at once and m_previewed half a second later, while InitButton fits the
 * button to the selection. The button's order goes out through Purchase, and the answer comes back
 * through the router to ResultChangeAvatar, which reads the worn picture from the account and fits
 * the button again.
 */
#include "menu/cosmetics/AvatarChanger.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "menu/home/HomeScreen.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "wire/Answers.h"
#include "wire/Message.h"

using Toast = ToastController::Type;

namespace {

const QString kActive = u"عکس پروفایل انتخاب شده، فعال است"_s;
const QString kBuy = u"خرید و فعال سازی"_s;

// What ResultChangeAvatar still has to do once the toast table has dealt with the answer.
enum class Effect { None, Changed, CoinsShort, GemsShort };

ResultRow<Effect> AvatarRow(Answers::AvatarChange word)
{
    using enum Answers::AvatarChange;
    switch (word) {
    case Successful:
        return {Toast::Successful, u"عکس پروفایل با موفقیت تغییر کرد"_s, 2, Effect::Changed};
    // Neither shortage row has a text: the effect makes ResultChangeAvatar offer the shop for the
    // missing currency.
    case GemLow:
        return {Toast::Warning, {}, 2, Effect::GemsShort};
    case CoinLow:
        return {Toast::Warning, {}, 2, Effect::CoinsShort};
    case AlreadyActive:
        return {Toast::Warning, kActive, 4};
    case Error:
        return {Toast::LowLevelError, u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s, 2};
    case Unknown:
        break;
    }
    return {};
}

const ResultTable<Effect>& AvatarResults()
{
    static const ResultTable<Effect> table{&AvatarRow, &ResultTable<Effect>::Silent};
    return table;
}

// The result points into the list passed in, so it holds only while that list is unchanged. Null
// when no entry has the name.
const Classes::PurchasableAvatars* Find(const QList<Classes::PurchasableAvatars>& catalogue, const QString& name)
{
    const auto found = std::ranges::find(catalogue, name, &Classes::PurchasableAvatars::NameEn);
    return found == catalogue.end() ? nullptr : &*found;
}

} // namespace

AvatarChanger::AvatarChanger(UIController& hub, Purchase& purchase)
    : PopupManager(hub.services.layers, ViewAt(u"menu/cosmetics/AvatarChangerView.qml"))
    , m_hub(hub)
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_button(hub.services.toasts)
    , m_request(hub.services, {u"ResultChangeNormalAvatar"_s})
{
    hub.Register(
        MenuScreen::Avatars, [this] { OpenPanel(); }, this);
    // IsBusy reads the request, so the view has to hear of each change in it.
    connect(&m_request, &PendingRequest::pendingChanged, this, &AvatarChanger::changed);
    // A wait that was given up brings no answer to rebuild the button, so it is done here.
    connect(&m_request, &PendingRequest::abandoned, this, &AvatarChanger::InitButton);
    m_services.router.On("ResultChangeNormalAvatar", *this,
                         [this](const Message& message) { ResultChangeAvatar(message.Personal(1)); });
    connect(this, &Layer::closed, this, [this] {
        m_cells.clear();
        emit changed();
    });
}

AvatarChanger::~AvatarChanger()
{
    // Called here, in the derived destructor, while this class's own members still exist.
    Retire();
}

// Names that contain neither marker are left out. When one side runs short the other goes on
// alone: men m1, m2, m3 and a woman w1 give m1, w1, m2, m3.
QStringList AvatarChanger::Ordered(const QList<Classes::PurchasableAvatars>& catalogue)
{
    QStringList men;
    QStringList women;
    for (const Classes::PurchasableAvatars& avatar : catalogue) {
        if (avatar.NameEn.contains(u"normal_male"))
            men.append(avatar.NameEn);
        else if (avatar.NameEn.contains(u"normal_female"))
            women.append(avatar.NameEn);
    }
    QStringList ordered;
    for (qsizetype at = 0; at < std::max(men.size(), women.size()); ++at) {
        if (at < men.size())
            ordered.append(men.at(at));
        if (at < women.size())
            ordered.append(women.at(at));
    }
    ordered.removeDuplicates();
    return ordered;
}

void AvatarChanger::OpenPanel()
{
    if (IsShown())
        return;
    m_loading = true;
    m_locked = false;
    m_cells.clear();
    emit changed();
    Open();
    WhileShown().Start(Load());
}

Task<> AvatarChanger::Load()
{
    co_await m_services.clock.Wait(500ms);
    const QList<Classes::PurchasableAvatars>& catalogue = m_services.player.AvatarsList();
    QVariantList cells;
    for (const QString& name : Ordered(catalogue)) {
        // Not checked for null: the name has just come from this same catalogue, with no wait in
        // between.
        const Classes::PurchasableAvatars* avatar = Find(catalogue, name);
        cells.append(QVariantMap{{u"name"_s, name},
                                 {u"cost"_s, QString::number(avatar->Cost)},
                                 {u"currency"_s, Words::Text(avatar->CostType)}});
    }
    m_cells = cells;
    // An uploaded picture still names the built-in one behind it, which is the one highlighted.
    if (Find(catalogue, Current()))
        m_selected = Current();
    else if (!Ordered(catalogue).contains(m_selected))
        m_selected = Ordered(catalogue).value(0);
    m_previewed = m_selected;
    m_loading = false;
    InitButton();
    emit changed();
}

QString AvatarChanger::Current() const
{
    // The account's string has several fields parted by commas, and the built-in name is the
    // first.
    return m_services.player.u().ProfilePicture.section(u',', 0, 0);
}

QString AvatarChanger::Preview() const
{
    // Builds a string of the account's shape from a bare name: a, for example, becomes a,null.
    // Until Load has picked a name, the account's own string is shown.
    return m_previewed.isEmpty() ? m_services.player.u().ProfilePicture : m_previewed + u",null"_s;
}

QString AvatarChanger::Frame() const
{
    return m_services.player.u().Frames.ActiveAvatarFrame;
}

void AvatarChanger::OnSelectAvatar(const QString& name)
{
    // No change of selection while an order is pending, nor during a fade, so two fades never
    // overlap.
    if (!IsOpen() || m_loading || IsBusy() || name == m_selected)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_selected = name;
    // The new offer is on the button before the fade ends, but ActionBuyButton refuses a tap until
    // m_locked is released.
    InitButton();
    emit changed();
    WhileShown().Start(CrossFade());
}

Task<> AvatarChanger::CrossFade()
{
    m_locked = true;
    emit changed();
    // A guard rather than a last line, so the lock is also released if the flow is dropped during
    // the wait. On a normal end it runs after m_previewed is set, and its one signal covers both
    // changes.
    const auto unlock = qScopeGuard([this] {
        m_locked = false;
        emit changed();
    });
    co_await m_services.clock.Wait(500ms);
    m_previewed = m_selected;
}

void AvatarChanger::InitButton()
{
    // The worn picture is tested first, so it never gets a price, even if the catalogue has one. A
    // selection missing from the catalogue, or priced in neither coins nor gems, leaves the button
    // as it stands.
    if (m_selected == Current()) {
        m_button.SetDisableButton(u"فعال"_s, Markup::Plain(kActive));
        return;
    }
    const Classes::PurchasableAvatars* avatar = Find(m_services.player.AvatarsList(), m_selected);
    if (!avatar)
        return;
    const Words::Currency paid = avatar->CostType;
    if (paid != Words::Currency::Coin && paid != Words::Currency::Gem)
        return;
    m_purchase.Offer(
        m_button, kBuy, avatar->Cost, paid, [this] { ActionBuyButton(); }, [this] { Close(true); });
}

void AvatarChanger::ActionBuyButton()
{
    // Looked up again at the tap, so the order carries the catalogue's present price and not the
    // one from when the button was set.
    const Classes::PurchasableAvatars* avatar = Find(m_services.player.AvatarsList(), m_selected);
    if (!IsOpen() || IsBusy() || !avatar)
        return;
    PurchaseOrder order{.currency = avatar->CostType,
                        .price = avatar->Cost,
                        .afterShop = [this] { Close(true); },
                        .hold = &m_request,
                        .overlay = false,
                        .method = u"ChangeNormalAvatar"_s,
                        .arguments = {m_services.connection.Personal(m_selected)}};
    WhileShown().Start(m_purchase.Buy(std::move(order)));
}

void AvatarChanger::ResultChangeAvatar(const QString& result)
{
    const Effect effect = AvatarResults().Show(m_services.toasts, result);
    switch (effect) {
    case Effect::Changed: {
        m_services.sounds.PlaySound(DataSound::SelectTheme);
        // The home shows the picture chosen, even where the account keeps an uploaded one before it.
        m_hub.Home().ShowChosenPicture(Current());
        if (const Classes::PurchasableAvatars* avatar = Find(m_services.player.AvatarsList(), Current()))
            m_purchase.CountPaid(avatar->CostType, 3s);
        break;
    }
    case Effect::GemsShort:
    case Effect::CoinsShort: {
        const Words::Currency currency = effect == Effect::GemsShort ? Words::Currency::Gem : Words::Currency::Coin;
        m_purchase.CountPaid(currency, 1s);
        m_purchase.OfferShop(currency, [this] { Close(true); });
        break;
    }
    case Effect::None:
        break;
    }
    // Runs after every answer. After a change the selection equals the worn picture and the button
    // turns to its disabled state; otherwise the offer comes back.
    InitButton();
    emit changed();
}
