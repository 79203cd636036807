/*
 * Runs the reactions screen above the champion screen, from which it reads the catalogue entry,
 * the owned record and the worn theme. Signals of that screen drive it: packageBuilt selects the
 * first reaction, reactionsAsked opens the panel. A tapped card becomes the selection, rebuilds
 * the button and starts the preview; the button sends a charge order, and the router brings its
 * answer to ResultChargeReaction. m_locked covers opening, closing and the first moment of a pick,
 * so a path that sets it has to end in Unlock or in the closed handler.
 */
#include "menu/champions/ReactionsSaleController.h"

#include "assets/Art.h"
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
#include "wire/Answers.h"
#include "wire/Message.h"

#include <QScopeGuard>

using Toast = ToastController::Type;
using Answer = Purchase::Answer;
using Fonts = Markup::Fonts;

namespace {

// Has to equal a NameEn of the catalogue, and matches the starting value of m_selected. Without
// such an entry InitButton shows its disabled button.
const QString kFirst = u"Sitting Like"_s;
const QString kInvalid = u"درخواست نامعتبر !"_s;

// The refusal row has no text, because ResultChargeReaction words that toast with the reaction's
// name. There is no default label, so a compiler that checks enum switches can point out a word
// added later.
Purchase::Table::Row ChargeRow(Answers::ReactionCharge word)
{
    using enum Answers::ReactionCharge;
    switch (word) {
    case Successful:
    case CoinLow:
    case GemLow:
        return Purchase::PaidRow(word);
    case UserHaveNotThisReaction:
        return {Toast::LowLevelError, {}, 4, Answer::Refused};
    case x01CCR_EUUCG:
    case x02CCR_EUUCC:
    case x03CCT_ECRNF:
        return Purchase::Table::SupportRow(Words::Text(word));
    case Unknown:
        break;
    }
    return {};
}

Markup NotReached(const QString& nameFa)
{
    return u"سطح قهرمان شما برای استفاده از ری اکشن "_s + Markup::Plain(nameFa) + u" کافی نیست"_s;
}

// The tests run from low to high: 0 reads as used up, 1 to 9 as "only" that many, 10 and more as a
// plain count.
Markup Uses(int charge)
{
    if (charge < 1)
        return Markup::StringFont(u"اتمام شارژ"_s, Fonts::AlataRegular, u"#FA8D00"_s);
    if (charge < 10)
        return u"فقط "_s + Markup::StringFont(charge, Fonts::AlataRegular, u"#FAF900"_s, u"26"_s) +
               u" بار قابل استفاده است"_s;
    return u"تعداد دفعات قابل استفاده : "_s + Markup::StringFont(charge, Fonts::AlataRegular, u"#1CFA00"_s, u"26"_s);
}

} // namespace

ReactionsSaleController::ReactionsSaleController(UIController& hub, Purchase& purchase, CharacterSaleController& sale)
    : PanelManager(hub.services.layers, ViewAt(u"menu/champions/ReactionsSaleView.qml"))
    , m_hub(hub)
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_sale(sale)
    , m_button(hub.services.toasts)
    , m_request(hub.services, {u"ResultChargeChampionReaction"_s})
{
    Purchase::Init(m_button);
    connect(&m_request, &PendingRequest::pendingChanged, this, &ReactionsSaleController::changed);
    // No answer handler finishes an abandoned order, so its two last steps, the button and the
    // lock, are done here.
    connect(&m_request, &PendingRequest::abandoned, this, [this] {
        InitButton(m_selected);
        Unlock();
    });
    connect(&m_services.player, &PlayerInfo::accountChanged, this, &ReactionsSaleController::changed);
    connect(&sale, &CharacterSaleController::packageBuilt, this, [this] { SelectReaction(kFirst); });
    connect(&sale, &CharacterSaleController::reactionsAsked, this, &ReactionsSaleController::OpenPanel);
    // ClosePanel leaves the lock set, so it is released here. The preview's task goes too, or its
    // delayed Unlock could lift the lock of a quick reopening; a name left in m_acting would make
    // OnSelectReaction refuse taps.
    connect(this, &Layer::closed, this, [this] {
        m_locked = false;
        m_acts.Clear();
        m_acting.clear();
    });

    m_services.router.On("ResultChargeChampionReaction", *this,
                         [this](const Message& message) { ResultChargeReaction(message.Personal(0)); });
}

ReactionsSaleController::~ReactionsSaleController()
{
    // Called here while the members of this class still exist; they are gone once the base
    // destructor runs.
    Retire();
}

QString ReactionsSaleController::Champion() const
{
    return m_sale.Champion();
}

QString ReactionsSaleController::Theme() const
{
    return m_sale.activeThemeName;
}

// Gives a pointer into the catalogue entry, not a copy, or null for an unknown name or champion.
// Callers look it up afresh instead of storing it.
const Classes::PurchasableChampionsComponent* ReactionsSaleController::Reaction(const QString& nameEn) const
{
    const Classes::Champions* entry = m_sale.CatalogueEntry();
    if (!entry)
        return nullptr;
    const auto found = std::ranges::find(entry->ReActions, nameEn, &Classes::PurchasableChampionsComponent::NameEn);
    return found == entry->ReActions.end() ? nullptr : &*found;
}

QString ReactionsSaleController::Title() const
{
    const Classes::PurchasableChampionsComponent* reaction = Reaction(m_selected);
    return reaction ? u"ری اکشن "_s + reaction->NameFa : QString();
}

void ReactionsSaleController::OpenPanel()
{
    if (IsShown() || !m_sale.CatalogueEntry())
        return;
    m_locked = true;
    InitButton(m_selected);
    // Set before Open, so it is in place whenever the panel runs it; until then the lock keeps
    // taps out.
    OpenAction = [this] { Unlock(); };
    Open(false);
    emit changed();
}

void ReactionsSaleController::ClosePanel(bool isSilence)
{
    // Tests m_locked and not IsBusy, so a charge still waiting for its answer does not keep the
    // panel open.
    if (!IsOpen() || m_locked)
        return;
    m_locked = true;
    CloseFullScreenWithOutScale(isSilence);
}

// Needs no open panel, since packageBuilt may come while it is closed.
void ReactionsSaleController::SelectReaction(const QString& nameEn)
{
    m_selected = nameEn;
    InitButton(nameEn);
}

// The order of the cases matters: a free reaction is recognised before the search of
// CollectedReAction, so it reads as free even without an item there.
void ReactionsSaleController::InitButton(const QString& nameEn)
{
    const Classes::PurchasableChampionsComponent* reaction = Reaction(nameEn);
    const Classes::ChampionDetails* owned = m_sale.Owned();
    m_chargeIcon = false;
    if (!reaction || !owned) {
        m_button.SetDisableButton(u"غیر فعال"_s, kInvalid);
        m_chargeLine = kInvalid;
    } else if (ChampionRules::IsFreeReaction(nameEn)) {
        m_button.SetDisableButton(u"رایگان"_s, u"ری اکشن "_s + Markup::Plain(reaction->NameFa) + u" رایگان است"_s);
        m_chargeLine =
            u"تعداد دفعات قابل استفاده : "_s + Markup::StringFont(u"∞"_s, Fonts::AlataRegular, u"#1CFA00"_s, u"26"_s);
    } else {
        const auto held = std::ranges::find(owned->CollectedReAction, nameEn, &Classes::ChampReActionItem::Name);
        if (held == owned->CollectedReAction.end()) {
            m_button.SetDisableButton(u"غیر فعال"_s, NotReached(reaction->NameFa));
            m_chargeLine = u"هنوز به سطح مورد نیاز نرسیدی!"_s;
        } else {
            // A held reaction with 0 charges still comes here: its line says used up, and the
            // button sells more.
            m_chargeIcon = true;
            m_purchase.Offer(
                m_button, u"افزایش شارژ"_s, reaction->Cost, reaction->CostType,
                [this, nameEn] { ActionChargeReaction(nameEn); }, [this] { ClosePanel(true); }, u"خرید"_s);
            m_chargeLine = Uses(held->Charge);
        }
    }
    emit changed();
}

void ReactionsSaleController::OnSelectReaction(const QString& nameEn)
{
    // One act at a time: a tap while the preview still acts is not taken.
    if (!IsOpen() || IsBusy() || !m_acting.isEmpty() || !Reaction(nameEn))
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    SelectReaction(nameEn);
    m_locked = true;
    m_acting = nameEn;
    emit changed();
    m_acts.Start(Act(nameEn));
}

// The lock falls after 500 ms, which frees the button, but m_acting stays for 2500 - 500 = 2000 ms
// more, so another card is taken after 2500 ms in all.
Task<> ReactionsSaleController::Act(QString)
{
    // Runs when the coroutine ends and also when it is dropped at a wait, so m_acting does not
    // outlast the act.
    const auto idle = qScopeGuard([this] {
        m_acting.clear();
        emit changed();
    });
    co_await m_services.clock.Wait(kPickRest);
    Unlock();
    co_await m_services.clock.Wait(kActing - kPickRest);
}

// Checks again at the press and reads the price then, as the state may have changed since the
// button was built.
void ReactionsSaleController::ActionChargeReaction(const QString& nameEn)
{
    const Classes::PurchasableChampionsComponent* reaction = Reaction(nameEn);
    if (!IsOpen() || IsBusy() || !reaction)
        return;
    PurchaseOrder order =
        PurchaseOrder::Held(m_request, u"ChargeChampionReaction"_s, {m_services.connection.Personal(nameEn)},
                            reaction->CostType, reaction->Cost);
    order.afterShop = [this] { ClosePanel(true); };
    order.overlay = false;
    WhileShown().Start(m_purchase.Buy(std::move(order)));
}

// The message gives just a result word, so name and currency come from m_selected;
// OnSelectReaction takes no pick while the order is pending.
void ReactionsSaleController::ResultChargeReaction(const QString& result)
{
    const Answer answer = Purchase::TableOf<&ChargeRow>().Show(m_services.toasts, result);
    const Classes::PurchasableChampionsComponent* reaction = Reaction(m_selected);
    const QString nameFa = reaction ? reaction->NameFa : QString();
    if (answer == Answer::Done) {
        m_services.sounds.PlaySound(DataSound::SelectTheme);
        m_services.toasts.AddToast(Toast::Successful, u"ری اکشن "_s + Markup::Plain(nameFa) + u" شارژ شد"_s, 4);
        if (reaction)
            m_purchase.CountPaid(reaction->CostType, 2s);
    } else if (const Words::Currency lacking = Purchase::ShortOf(answer); lacking != Words::Currency::Unknown) {
        // Kept in m_flows, which the closed handler does not clear, because the callback itself
        // closes this panel.
        m_flows.Start(m_purchase.AnswerShort(lacking, [this] { ClosePanel(true); }));
    } else if (answer == Answer::Refused) {
        m_services.toasts.AddToast(Toast::LowLevelError, NotReached(nameFa), 4);
    }
    // Done after good and bad answers alike, so the button and charge line follow the owned
    // record.
    InitButton(m_selected);
    Unlock();
}

// Empty unless the champion is both in the catalogue and owned. requiredLevel is filled for open
// reactions too, so the view has to go by locked.
QVariantList ReactionsSaleController::Cards() const
{
    const Classes::Champions* entry = m_sale.CatalogueEntry();
    const Classes::ChampionDetails* owned = m_sale.Owned();
    if (!entry || !owned)
        return {};
    QVariantList cards;
    for (const Classes::PurchasableChampionsComponent& reaction : entry->ReActions) {
        cards.append(QVariantMap{{u"nameEn"_s, reaction.NameEn},
                                 {u"nameFa"_s, reaction.NameFa},
                                 {u"icon"_s, Art::Reaction(reaction.NameEn)},
                                 {u"locked"_s, ChampionRules::IsReactionLocked(reaction, *owned)},
                                 {u"requiredLevel"_s, reaction.RequiredLevel}});
    }
    return cards;
}

// busy depends on m_locked, so the signal follows the write.
void ReactionsSaleController::Unlock()
{
    m_locked = false;
    emit changed();
}

StatusBar* ReactionsSaleController::Status() const
{
    return &m_hub.Status();
}
