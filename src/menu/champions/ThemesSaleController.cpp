/*
 * Runs the themes screen, where a tapped theme is tried on the stage shared with the champion
 * screen and can then be bought or put on. Prepare has to come before OpenPanel, which does
 * nothing without a champion. Two names carry the state: m_showingTheme is the theme on the stage
 * and m_activeTheme the one worn, and they differ while another theme is tried. Request sends the
 * orders, and the router brings the answers to ResultBuyTheme and ResultEnableTheme, which work on
 * the shown theme and unlock at the end, directly or through ReloadThemes.
 */
#include "menu/champions/ThemesSaleController.h"

#include "assets/Art.h"
#include "audio/Audio.h"
#include "audio/ChampionVoice.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "menu/champions/ChampionRules.h"
#include "menu/champions/CharacterSaleController.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/WaitingController.h"
#include "wire/Answers.h"
#include "wire/Message.h"

using Toast = ToastController::Type;
using Answer = Purchase::Answer;

namespace {

const QString kNotYet = u"هنوز به سطح مورد نیاز نرسیدی!"_s;

// NotForSale and Refused have no text here, because ResultBuyTheme words them with the theme's
// name. An unknown theme brings its own text and asks for the cards to be rebuilt.
Purchase::Table::Row BuyRow(Answers::ThemeBuy word)
{
    using enum Answers::ThemeBuy;
    switch (word) {
    case Successful:
    case CoinLow:
    case GemLow:
        return Purchase::PaidRow(word);
    case ThemeIsNotPurchasable:
        return {Toast::LowLevelError, {}, 4, Answer::NotForSale};
    case AlreadyPurchased:
        return {Toast::LowLevelError, {}, 4, Answer::Refused};
    case CantFindTheme:
        return {Toast::LowLevelError, u"عدم شناسایی تم"_s, 4, Answer::Rebuild};
    case x01BCT_EUUCG:
    case x02BCT_EUUCC:
        return Purchase::Table::SupportRow(Words::Text(word));
    case Unknown:
        break;
    }
    return {};
}

// No word for missing coins or gems appears, since enabling is requested without a price. The
// empty texts are again worded by the result handler.
Purchase::Table::Row EnableRow(Answers::ThemeEnable word)
{
    using enum Answers::ThemeEnable;
    switch (word) {
    case Successful:
        return {Toast::Successful, {}, 4, Answer::Done};
    case UserHaveNotThisTheme:
        return {Toast::LowLevelError, {}, 4, Answer::Refused};
    case x02CECT_EUU:
        return Purchase::Table::SupportRow(Words::Text(word));
    case Unknown:
        break;
    }
    return {};
}

} // namespace

ThemesSaleController::ThemesSaleController(UIController& hub, Purchase& purchase, CharacterSaleController& sale)
    : PanelManager(hub.services.layers, ViewAt(u"menu/champions/ThemesSaleView.qml"))
    , m_hub(hub)
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_sale(sale)
    , m_button(hub.services.toasts)
    , m_request(hub.services, {u"ResultBuyChampionTheme"_s, u"ResultEnableChampionTheme"_s})
{
    Purchase::Init(m_button);
    connect(&m_request, &PendingRequest::pendingChanged, this, &ThemesSaleController::changed);
    // An abandoned order gets no result handler, so the button and the lock are put right here,
    // for the theme still on show.
    connect(&m_request, &PendingRequest::abandoned, this, [this] {
        InitButton(m_showingTheme);
        Unlock();
    });
    connect(&m_services.player, &PlayerInfo::accountChanged, this, &ThemesSaleController::changed);
    // The refusals were learned under the old catalogue; a new one may sell those themes, so they
    // are offered again.
    connect(&m_services.player, &PlayerInfo::cataloguesChanged, this, [this] { m_notForSale.clear(); });
    // ClosePanel sets the lock and leaves it to this handler, which also covers a theme load cut
    // short by the closing.
    connect(this, &Layer::closed, this, [this] { m_locked = false; });
    connect(&sale, &CharacterSaleController::packageShowing, this, &ThemesSaleController::Prepare);
    connect(&sale, &CharacterSaleController::themesAsked, this, &ThemesSaleController::OpenPanel);

    Router& router = m_services.router;
    router.On("ResultBuyChampionTheme", *this, [this](const Message& message) { ResultBuyTheme(message.Personal(0)); });
    router.On("ResultEnableChampionTheme", *this,
              [this](const Message& message) { ResultEnableTheme(message.Personal(0)); });
}

ThemesSaleController::~ThemesSaleController()
{
    Retire();
}

ChampionShowcase* ThemesSaleController::Stage()
{
    return m_sale.Stage();
}

// Both names start equal, so the screen opens on the theme already worn and OpenPanel has nothing
// to load.
void ThemesSaleController::Prepare(const QString& champion, const QString& activeTheme)
{
    m_champion = champion;
    m_activeTheme = activeTheme;
    m_showingTheme = activeTheme;
    InitButton(m_activeTheme);
}

// The pointer leads into the catalogue entry and is null for an unknown name or champion; the
// button's actions therefore capture names and prices, not this pointer.
const Classes::PurchasableChampionsComponent* ThemesSaleController::Theme(const QString& nameEn) const
{
    const Classes::Champions* entry = m_sale.CatalogueEntry();
    if (!entry)
        return nullptr;
    const auto found = std::ranges::find(entry->Themes, nameEn, &Classes::PurchasableChampionsComponent::NameEn);
    return found == entry->Themes.end() ? nullptr : &*found;
}

// Falls back to the given name, so a toast can still name a theme that has left the catalogue;
// Title gives an empty string in that case.
QString ThemesSaleController::NameFa(const QString& nameEn) const
{
    const Classes::PurchasableChampionsComponent* theme = Theme(nameEn);
    return theme ? theme->NameFa : nameEn;
}

QString ThemesSaleController::Title() const
{
    const Classes::PurchasableChampionsComponent* theme = Theme(m_showingTheme);
    return theme ? u"تم "_s + theme->NameFa : QString();
}

void ThemesSaleController::OpenPanel()
{
    if (IsShown() || m_champion.isEmpty())
        return;
    m_locked = true;
    // The worn theme is also the one on show here: Prepare sets the two equal, and ClosePanel
    // brings a tried theme back to the worn one.
    InitButton(m_activeTheme);
    OpenAction = [this] { Unlock(); };
    Open(false);
    emit changed();
}

// The order of the cases is the rule: an owned theme can be put on whatever its currency or level,
// an event theme is not for sale at any level, and the level counts just for the rest. With
// RequiredLevel 5, a champion at level 4 gets the disabled button and one at level 5 the offer.
void ThemesSaleController::InitButton(const QString& themeNameEn)
{
    const Classes::PurchasableChampionsComponent* theme = Theme(themeNameEn);
    const Classes::ChampionDetails* owned = m_sale.Owned();
    if (!theme || !owned) {
        m_button.SetDisableButton(u"غیر فعال"_s, u"عدم شناسایی تم"_s);
        emit changed();
        return;
    }
    const Markup name = Markup::Plain(theme->NameFa);
    const auto collected = std::ranges::find(owned->CollectedThemes, themeNameEn, &Classes::ChampThemeItem::Name);
    // A theme whose sale was refused counts as an event theme, so the button stops offering it.
    const Words::Currency costType = m_notForSale.contains(themeNameEn) ? Words::Currency::Event : theme->CostType;
    const Markup eventOnly = u"تم "_s + name + u" با شرکت در رویدادها به دست می آید"_s;
    if (collected != owned->CollectedThemes.end()) {
        // Whether the theme is worn is read from the owned record here, not from m_activeTheme.
        if (collected->Status == Words::InUse::Enable)
            m_button.SetDisableButton(u"فعال"_s, u"تم "_s + name + u" فعال است"_s);
        else
            m_button.SetActiveButton([this, themeNameEn] { Request(u"EnableChampionTheme"_s, themeNameEn); },
                                     u"فعال سازی"_s);
    } else if (costType == Words::Currency::Event) {
        m_button.SetDisableButton(u"غیر فعال"_s, eventOnly);
    } else if (owned->Level < theme->RequiredLevel) {
        m_button.SetDisableButton(u"غیر فعال"_s, kNotYet);
    } else {
        m_purchase.Offer(
            m_button, u"خرید"_s, theme->Cost, costType,
            [this, themeNameEn, costType, price = theme->Cost] {
                Request(u"BuyChampionTheme"_s, themeNameEn, costType, price);
            },
            [this] { ClosePanel(true); });
    }
    emit changed();
}

// A tap on the card already shown still clicks but changes nothing; a tap while the screen is busy
// is not even heard.
void ThemesSaleController::SelectTheme(const QString& themeNameEn)
{
    if (!IsOpen() || IsBusy())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (themeNameEn == m_showingTheme || !Theme(themeNameEn))
        return;
    m_locked = true;
    InitButton(themeNameEn);
    m_showingTheme = themeNameEn;
    // InitButton emitted changed while m_showingTheme still held the old name; this second signal
    // brings the title up to date.
    emit changed();
    WhileShown().Start(ShowTheme(themeNameEn));
}

// Takes the name by value, because a reference could outlive its string while the stage loads. The
// lock set by SelectTheme lasts until the load is done.
Task<> ThemesSaleController::ShowTheme(QString theme)
{
    co_await Stage()->LoadNewTheme(theme);
    Unlock();
}

// Serves buying and enabling alike; enabling gives no currency or price. It does not set m_locked
// but relies on the pending order to keep the screen busy.
void ThemesSaleController::Request(const QString& method, const QString& theme, Words::Currency currency, int price)
{
    if (!IsOpen() || IsBusy())
        return;
    PurchaseOrder order =
        PurchaseOrder::Held(m_request, method, {m_services.connection.Personal(theme)}, currency, price);
    order.afterShop = [this] { ClosePanel(true); };
    // The screen takes no taps until the answer; nothing covers the champion meanwhile.
    order.overlay = false;
    WhileShown().Start(m_purchase.Buy(std::move(order)));
}

// The message gives just a result word, so the theme bought is taken to be the one on show;
// SelectTheme does not change it while the screen is busy.
void ThemesSaleController::ResultBuyTheme(const QString& result)
{
    const Answer answer = Purchase::TableOf<&BuyRow>().Show(m_services.toasts, result);
    const Markup name = Markup::Plain(NameFa(m_showingTheme));
    const Classes::PurchasableChampionsComponent* theme = Theme(m_showingTheme);
    switch (answer) {
    case Answer::Done:
        m_services.toasts.AddToast(Toast::Successful, u"تم "_s + name + u" خریداری شد"_s, 4);
        m_services.sounds.PlaySound(DataSound::ChampionUpgrade);
        // The glow and the sound need no catalogue entry, but counting the payment does, for its
        // currency.
        Glow();
        if (theme)
            m_purchase.CountPaid(theme->CostType, 2s);
        m_services.audio.champion.PlayChampionVoice(m_champion, u"Thanks"_s, false);
        break;
    case Answer::CoinsShort:
    case Answer::GemsShort:
        // Runs in m_flows and not in WhileShown, since the callback closes this very panel.
        m_flows.Start(m_purchase.AnswerShort(Purchase::ShortOf(answer), [this] { ClosePanel(true); }));
        break;
    case Answer::NotForSale:
        m_services.toasts.AddToast(Toast::LowLevelError, u"امکان خرید تم "_s + name + u" وجود ندارد!"_s, 4);
        // Has to come before InitButton below, which then shows the event text instead of the same
        // offer.
        m_notForSale.insert(m_showingTheme);
        break;
    case Answer::Refused:
        m_services.toasts.AddToast(Toast::LowLevelError, u"تم "_s + name + u" قبلا خریداری شده"_s, 4);
        break;
    case Answer::Rebuild:
        m_flows.Start(ReloadThemes());
        // Leaves without InitButton and Unlock, because ReloadThemes does both after its wait;
        // unlocking here would let taps in during the reload.
        return;
    case Answer::None:
        break;
    }
    InitButton(m_showingTheme);
    Unlock();
}

Task<> ThemesSaleController::ReloadThemes()
{
    // The order alone kept the screen busy and it is answered now, so the reload takes the lock
    // itself.
    m_locked = true;
    // Held by a local variable, so the overlay also goes if the task is dropped before the reset
    // below.
    auto overlay = m_services.waiting.Hold(u"لطفا منتظر بمانید"_s);
    // The cards come from the catalogue as it is now; a worn theme it lacks gives way to its first.
    const Classes::Champions* entry = m_sale.CatalogueEntry();
    if (entry && !Theme(m_activeTheme) && !entry->Themes.isEmpty())
        m_activeTheme = entry->Themes.first().NameEn;
    // A theme being tried is given up here: the reload ends on the worn one.
    m_showingTheme = m_activeTheme;
    emit changed();
    co_await m_services.clock.Wait(300ms);
    InitButton(m_activeTheme);
    // The cards are back: the worn theme sweeps in over them, with nothing in the way.
    overlay.reset();
    co_await Stage()->LoadNewTheme(m_activeTheme);
    Unlock();
}

void ThemesSaleController::ResultEnableTheme(const QString& result)
{
    const Answer answer = Purchase::TableOf<&EnableRow>().Show(m_services.toasts, result);
    const Markup name = Markup::Plain(NameFa(m_showingTheme));
    if (answer == Answer::Done) {
        Glow();
        m_services.sounds.PlaySound(DataSound::SelectTheme);
        m_services.toasts.AddToast(Toast::Successful, u"تم "_s + name + u" فعال شد"_s, 4);
        m_activeTheme = m_showingTheme;
        // ClosePanel compares the shown theme with this name. Left at the old value, it would make
        // closing sweep the old theme back in. The reactions screen reads it as its theme too.
        m_sale.activeThemeName = m_showingTheme;
    } else if (answer == Answer::Refused) {
        m_services.toasts.AddToast(Toast::LowLevelError, u"تم "_s + name + u" خریداری نشده"_s, 4);
    }
    InitButton(m_showingTheme);
    Unlock();
}

void ThemesSaleController::ClosePanel(bool isSilence)
{
    if (!IsOpen() || m_locked)
        return;
    m_locked = true;
    // The sound belongs to the tap, so it plays before the sweep, which may take a while.
    if (!isSilence)
        m_services.sounds.PlaySound(DataSound::ButtonClose);
    emit changed();
    // The lambda takes the object as a parameter instead of capturing it: parameters are kept in
    // the coroutine's frame, while captures would die with the temporary lambda at the first wait.
    WhileShown().Start([](ThemesSaleController* self) -> Task<> {
        // The worn theme goes back on the stage before the screen closes.
        if (self->m_sale.activeThemeName != self->m_showingTheme) {
            self->m_showingTheme = self->m_activeTheme = self->m_sale.activeThemeName;
            emit self->changed();
            co_await self->Stage()->LoadNewTheme(self->m_activeTheme);
        }
        // Silent in both cases, as the closing sound has been played above or was not wanted.
        self->CloseFullScreenWithOutScale(true);
    }(this));
}

// Empty unless the champion is both in the catalogue and owned. worn follows m_activeTheme, so a
// theme merely tried on is not marked.
QVariantList ThemesSaleController::Cards() const
{
    const Classes::Champions* entry = m_sale.CatalogueEntry();
    const Classes::ChampionDetails* owned = m_sale.Owned();
    if (!entry || !owned)
        return {};
    QVariantList cards;
    for (const Classes::PurchasableChampionsComponent& theme : entry->Themes) {
        // Goes by AccessType alone: level access with RequiredLevel 5 shows a gold 5, and other
        // kinds of access show the event text, owned or not.
        const Markup access =
            theme.AccessType == Words::AccessType::Level
                ? Markup::FromTags(u"دسترسی در سطح <font=PlayGold>%1</font>"_s.arg(theme.RequiredLevel))
                : Markup(u"دریافت در رویداد ها"_s);
        cards.append(QVariantMap{{u"nameEn"_s, theme.NameEn},
                                 {u"nameFa"_s, theme.NameFa},
                                 {u"picture"_s, Art::ChampionTheme(m_champion, theme.NameEn)},
                                 {u"locked"_s, ChampionRules::IsThemeLocked(theme, *owned)},
                                 {u"access"_s, QVariant::fromValue(access)},
                                 {u"worn"_s, theme.NameEn == m_activeTheme}});
    }
    return cards;
}

// A counter and not a flag, so two glows in a row stay distinct; it rises before the signal, so
// the view reads the new count.
void ThemesSaleController::Glow()
{
    ++m_glows;
    emit glowed();
}

// Emits even when no lock was set, as after the answer to an order, so it also serves as the last
// refresh.
void ThemesSaleController::Unlock()
{
    m_locked = false;
    emit changed();
}

StatusBar* ThemesSaleController::Status() const
{
    return &m_hub.Status();
}
