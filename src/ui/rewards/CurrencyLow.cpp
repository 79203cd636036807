/*
 * Tells the player that a currency has run short and leads him to the matching shop tab.
 * ShowLowCurrency opens the popup for one currency, and Confirm closes it, asks for the shop and
 * runs the caller's action. Offer does the same as a wait whose result says whether the player
 * went on to the shop. The texts are derived from the stored currency whenever they are read.
 */
#include "ui/rewards/CurrencyLow.h"

#include "core/Literals.h"
#include "wire/Words.h"

#include <optional>

namespace {

struct Shortage
{
    QString title;
    QString detail;
    // The currencies handled below use tabs 1 to 3; 0 stands only in the empty fallback.
    int shopTab = 0;
};

/// Nothing for a currency that the shop does not sell.
std::optional<Shortage> ShortageOf(const QString& type)
{
    switch (Words::Of<Words::Currency>(type)) {
    case Words::Currency::Gem:
        return Shortage{u"الماس های شما کافی نیست"_s, u"برای دریافت الماس بیشتر به فروشگاه مراجعه کنید"_s, 1};
    case Words::Currency::Coin:
        return Shortage{u"سکه های شما کافی نیست"_s, u"برای دریافت سکه بیشتر به فروشگاه مراجعه کنید"_s, 2};
    case Words::Currency::Life:
        return Shortage{u"انرژی شما کافی نیست"_s, u"برای دریافت انرژی بیشتر به فروشگاه مراجعه کنید"_s, 3};
    case Words::Currency::Unknown:
    case Words::Currency::Free:
    case Words::Currency::Toman:
    case Words::Currency::Event:
        break;
    }
    return std::nullopt;
}

} // namespace

CurrencyLow::CurrencyLow(LayerStack& layers, QObject* parent)
    : PopupManager(layers, ViewAt(u"ui/rewards/CurrencyLowView.qml"), parent)
{
    connect(this, &Layer::closed, this, [this] { m_offer.Set(false); });
}

void CurrencyLow::ShowLowCurrency(const QString& type, Action confirmAction)
{
    // A currency without a shortage text changes nothing: a popup already open and an offer still
    // pending stay as they are.
    if (!ShortageOf(type))
        return;
    // An offer still waiting from an earlier call is answered with false before this one takes its
    // place.
    std::exchange(m_offer, {}).Set(false);
    m_currency = type;
    m_confirmed = false;
    m_confirmAction = std::move(confirmAction);
    emit contentChanged();
    Open();
}

void CurrencyLow::SetShopAvailable(bool available)
{
    m_shopAvailable = available;
    emit contentChanged();
}

void CurrencyLow::Confirm()
{
    // The flag is set only when the popup is open, and it turns away a second tap until
    // ShowLowCurrency clears it.
    if (!IsOpen() || std::exchange(m_confirmed, true))
        return;
    Close();
    const Completion<bool> offer = m_offer;
    // Without a shop the button merely closes the popup: the confirm action is not run and the
    // offer counts as declined.
    if (!m_shopAvailable) {
        offer.Set(false);
        return;
    }
    // The shop is requested before the caller's action runs. The action is taken out of the member
    // first, so it runs at most once.
    emit shopRequested(ShortageOf(m_currency).value_or(Shortage{}).shopTab);
    if (const Action confirm = std::exchange(m_confirmAction, {}))
        confirm();
    offer.Set(true);
}

Task<bool> CurrencyLow::Offer(QString type)
{
    // This has to be checked first: ShowLowCurrency would return without a new offer, and the wait
    // below would then hang on an older one.
    if (!ShortageOf(type))
        co_return false;
    ShowLowCurrency(type);
    const Completion<bool> offer = m_offer;
    const std::optional<bool> accepted = co_await offer.Wait();
    co_return accepted.value_or(false);
}

QString CurrencyLow::TitleOf(const QString& type)
{
    // For a currency with no shortage text the fallback gives an empty title.
    return ShortageOf(type).value_or(Shortage{}).title;
}

QString CurrencyLow::Title() const
{
    return TitleOf(m_currency);
}

QString CurrencyLow::Detail() const
{
    return ShortageOf(m_currency).value_or(Shortage{}).detail;
}
