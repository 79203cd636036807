/*
 * Shows the badge catalogue as cards, tracks one focused badge, and on confirmation either reports
 * it or orders it. OpenFor sets the mode and the starting focus before Fill builds the cards;
 * Select moves the focus, and Confirm acts on both. The popup counts as busy while the purchase
 * task runs or its request is pending, and Select and Confirm then do nothing.
 */
#include "menu/alliances/BadgeSelector.h"

#include "assets/Addresses.h"
#include "assets/Art.h"
#include "audio/DataSound.h"
#include "core/Literals.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/ToastController.h"
#include "wire/Json.h"

#include <QVariantMap>

BadgeSelector::BadgeSelector(UIController& hub, Purchase& purchase, QObject* parent)
    : PopupManager(hub.services.layers, ViewAt(u"menu/alliances/BadgeSelectorView.qml"), parent)
    , m_hub(hub)
    , m_purchase(purchase)
    , m_request(hub.services, {u"ResultChangeAllianceBadge"_s})
{
    // IsBusy depends on this request, so its change is passed on as the notify signal of `busy`.
    connect(&m_request, &PendingRequest::pendingChanged, this, &BadgeSelector::changed);
}

BadgeSelector::~BadgeSelector()
{
    Retire();
}

QList<Classes::AllianceBadges> BadgeSelector::Shown(const QList<Classes::AllianceBadges>& catalogue)
{
    QList<Classes::AllianceBadges> shown;
    for (const Classes::AllianceBadges& badge : catalogue) {
        // A name that would not stay a plain asset name has no picture of its own.
        if (IsPlainName(badge.NameEn))
            shown.append(badge);
    }
    return shown;
}

void BadgeSelector::OpenFor(const Classes::AllianceBadges& active, bool isNewAlliance)
{
    if (IsShown())
        return;
    m_isNewAlliance = isNewAlliance;
    m_focused = active;
    Fill(active.NameEn);
    Open();
}

void BadgeSelector::Fill(const QString& first)
{
    QList<CardList::Row> rows;
    for (const Classes::AllianceBadges& badge : Shown(m_hub.services.player.AllianceBadgeList())) {
        // For an existing alliance each badge is either paid or free. For a new one both flags
        // stay false, so a gem badge is marked neither way and the card can leave the price out.
        const bool paid = !m_isNewAlliance && badge.CurrencyType != Words::Currency::Free;
        // Anything but gems is coins, as the view draws it.
        const bool gems = badge.CurrencyType == Words::Currency::Gem;
        const CardList::Row row{
            badge.NameEn, QVariantMap{{u"name"_s, badge.NameEn},
                                      {u"picture"_s, Art::AllianceBadge(badge.NameEn)},
                                      {u"price"_s, badge.Currency},
                                      {u"currency"_s, Words::Text(gems ? Words::Currency::Gem : Words::Currency::Coin)},
                                      {u"coins"_s, !gems},
                                      {u"paid"_s, paid},
                                      {u"free"_s, !m_isNewAlliance && !paid}}};
        // The current badge leads, wherever the catalogue has it.
        if (badge.NameEn == first)
            rows.prepend(row);
        else
            rows.append(row);
    }
    m_cells.Assign(rows);
    emit changed();
}

void BadgeSelector::Select(const QString& name)
{
    // Tapping the focused badge again is ignored before the click sound.
    if (!IsOpen() || IsBusy() || name == m_focused.NameEn)
        return;
    const QList<Classes::AllianceBadges>& catalogue = m_hub.services.player.AllianceBadgeList();
    const auto found = std::ranges::find(catalogue, name, &Classes::AllianceBadges::NameEn);
    if (found == catalogue.end())
        return;
    m_hub.services.sounds.PlaySound(DataSound::ButtonClick);
    // The focus is a copy of the record, so Confirm does not search the catalogue again.
    m_focused = *found;
    emit changed();
}

void BadgeSelector::Confirm()
{
    if (!IsOpen() || IsBusy() || m_focused.NameEn.isEmpty())
        return;
    m_hub.services.sounds.PlaySound(DataSound::ButtonClick);
    if (m_isNewAlliance) {
        emit chosen(m_focused);
        Close(true);
        return;
    }
    // The task runs in the scope that IsBusy reads, which blocks a second confirmation while the
    // first is under way.
    m_confirming.Start(Buy(m_focused));
}

// The badge is taken by value because the coroutine outlives the call: its frame needs its own
// copy across the wait.
Task<> BadgeSelector::Buy(Classes::AllianceBadges badge)
{
    const bool gems = badge.CurrencyType == Words::Currency::Gem;
    // Whatever is priced in neither gems nor coins goes the free way: price 0, currency Unknown
    // and no confirmation. A badge of 50 gems keeps its currency and price and asks first.
    const bool free = !gems && badge.CurrencyType != Words::Currency::Coin;
    Authorization& connection = m_hub.services.connection;
    Classes::CreateAllianceData change;
    // The badge's name is the only thing filled in on the change.
    change.AllianceFlag = Classes::AllianceFlag{.Badge = badge.NameEn};
    PurchaseOrder order{.currency = free ? Words::Currency::Unknown : badge.CurrencyType,
                        .price = free ? 0 : badge.Currency,
                        .hold = &m_request,
                        .method = u"ChangeAllianceBadge"_s,
                        .arguments = {connection.PersonalJson(change)}};
    // A free badge is changed without a question.
    if (!free) {
        const Markup price = Markup::StringFont(badge.Currency, Markup::Fonts::AlataRegular, u"#F4D487"_s);
        order.confirmation = ErrorPopup::Request{.title = u"تغییر نشان اتحاد"_s,
                                                 .details = u"آیا از پرداخت "_s + price +
                                                            (gems ? u" الماس بابت تغییر نشان اتحاد مطمئن هستید ؟"_s
                                                                  : u" سکه بابت تغییر نشان اتحاد مطمئن هستید ؟"_s),
                                                 .btnTitle = u"تایید و تغییر نشان"_s};
    }
    const Purchase::Outcome outcome = co_await m_purchase.Buy(std::move(order));
    // After any other outcome the popup stays open with the focus unchanged, so the player can
    // choose again or retry.
    if (outcome == Purchase::Outcome::Sent)
        Close(true);
}
