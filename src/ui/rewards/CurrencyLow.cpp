#include "ui/rewards/CurrencyLow.h"

#include "core/Literals.h"

namespace {

struct Shortage
{
    QString title;
    QString detail;
    int shopTab = 0;
};

const QHash<QString, Shortage> kShortages{
    {u"Gem"_s, {u"الماس های شما کافی نیست"_s, u"برای دریافت الماس بیشتر به فروشگاه مراجعه کنید"_s, 1}},
    {u"Coin"_s, {u"سکه های شما کافی نیست"_s, u"برای دریافت سکه بیشتر به فروشگاه مراجعه کنید"_s, 2}},
    {u"Life"_s, {u"انرژی شما کافی نیست"_s, u"برای دریافت انرژی بیشتر به فروشگاه مراجعه کنید"_s, 3}},
};

} // namespace

CurrencyLow::CurrencyLow(LayerStack& layers, QObject* parent)
    : PopupManager(layers, ViewAt(u"ui/rewards/CurrencyLowView.qml"), parent)
{
    connect(this, &Layer::closed, this, [this] { m_offer.Set(false); });
}

void CurrencyLow::ShowLowCurrency(const QString& type, Action confirmAction)
{
    if (!kShortages.contains(type))
        return;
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
    if (!IsOpen() || std::exchange(m_confirmed, true))
        return;
    Close();
    const Completion<bool> offer = m_offer;
    if (!m_shopAvailable) {
        offer.Set(false);
        return;
    }
    emit shopRequested(kShortages[m_currency].shopTab);
    if (const Action confirm = std::exchange(m_confirmAction, {}))
        confirm();
    offer.Set(true);
}

Task<bool> CurrencyLow::Offer(QString type)
{
    if (!kShortages.contains(type))
        co_return false;
    ShowLowCurrency(type);
    const Completion<bool> offer = m_offer;
    const std::optional<bool> accepted = co_await offer.Wait();
    co_return accepted.value_or(false);
}

QString CurrencyLow::TitleOf(const QString& type)
{
    return kShortages.value(type).title;
}

QString CurrencyLow::Title() const
{
    return TitleOf(m_currency);
}

QString CurrencyLow::Detail() const
{
    return kShortages[m_currency].detail;
}
