/*
 * Shows the shop's offers one after another in a popup. Start collects those that are on sale and
 * have a readable description, and ShowCurrent sets the deadline for the one at m_index. Skip and
 * a successful purchase both go through Next, which moves on or closes after the last. The getters
 * read the offer at m_index afresh, so changed is emitted whenever the offer, the countdown or the
 * pending request changes.
 */
#include "menu/offers/OfferManager.h"

#include "assets/Assets.h"
#include "audio/DataSound.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "core/Settings.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "wire/Answers.h"
#include "wire/Json.h"
#include "wire/Message.h"
#include "wire/WireError.h"

namespace {

Markup Styled(const Classes::OfferTextClass& text)
{
    static const QHash<QString, Markup::Fonts> fonts{{u"Lilita"_s, Markup::Fonts::Lilita},
                                                     {u"PlayGold"_s, Markup::Fonts::PlayGold},
                                                     {u"AlataRegular"_s, Markup::Fonts::AlataRegular}};
    // The description is downloaded: its words are shown as they stand, in a face we know or the plain one.
    const Markup plain = Markup::Plain(text.Text);
    const auto font = fonts.constFind(text.Font);
    return font == fonts.constEnd() ? plain : Markup::StringFont(plain, *font);
}

} // namespace

OfferManager::OfferManager(UIController& hub, Purchase& purchase)
    : PopupManager(hub.services.layers, ViewAt(u"menu/offers/OfferView.qml"))
    , m_hub(hub)
    , m_purchase(purchase)
    , m_services(hub.services)
    , m_deadline(hub.services.clock)
    , m_request(hub.services, {u"ResultShoppingStore"_s})
{
    FadeAlone();
    // Start reads descriptions through this function member instead of asking the assets directly.
    descriptionOf = [&assets = hub.services.assets](const QString& address) { return assets.Data(address); };
    hub.Register(
        MenuScreen::Offers, [this] { Start(); }, this);
    connect(&m_deadline, &Deadline::ticked, this, &OfferManager::changed);
    connect(&m_request, &PendingRequest::pendingChanged, this, &OfferManager::changed);
    m_services.router.On("ResultShoppingStore", *this, [this](const Message& message) {
        // The same message can arrive when this popup has asked for nothing; without this check it
        // would move the offers on.
        if (!m_request.IsPending())
            return;
        const QString word = message.Personal<Classes::ShoppingCallBack>(0).ServerMessage;
        if (Words::Of<Answers::Shopping>(word) == Answers::Shopping::SuccessfulPurchase)
            Next();
    });
}

OfferManager::~OfferManager()
{
    Retire();
}

void OfferManager::Start()
{
    if (IsShown())
        return;
    m_offers.clear();
    for (const Classes::SupplyBanners& banner : m_services.player.ShopData().SupplyBanners) {
        if (!banner.State || banner.Purchased || banner.Config.isEmpty())
            continue;
        // A banner whose description is not at hand is passed over; it gets another chance at the
        // next Start.
        const QByteArray description = descriptionOf(banner.Config);
        if (description.isEmpty())
            continue;
        try {
            // The description is JSON wrapped in Base64. One that cannot be read is skipped, and
            // the rest are still shown.
            const auto config =
                Json::Read<Classes::OfferConfig>(QString::fromUtf8(QByteArray::fromBase64(description.trimmed())));
            // The banner to sell is found by the name inside the description, not taken from the
            // loop. Without a match the offer is still shown, but it has no timer and cannot be
            // bought.
            m_offers.append({config, BannerNamed(config.OfferName)});
        } catch (const WireError&) {
            qDebug("An offer's description cannot be read");
        }
    }
    if (m_offers.isEmpty())
        return;
    m_index = 0;
    ShowCurrent();
    // It comes by itself, after the sign-in: no click.
    Open(true);
}

std::optional<Classes::SupplyBanners> OfferManager::BannerNamed(const QString& name) const
{
    const QList<Classes::SupplyBanners>& banners = m_services.player.ShopData().SupplyBanners;
    const auto found = std::ranges::find(banners, name, &Classes::SupplyBanners::SupplyNameEn);
    // The banner is copied, so the offer on screen keeps its values even if the shop data is
    // replaced meanwhile.
    return found == banners.end() ? std::nullopt : std::optional(*found);
}

void OfferManager::ShowCurrent()
{
    const Offer& offer = m_offers.at(m_index);
    // Timer checks the same three conditions. Without them the deadline is stopped, or that of the
    // previous offer would go on ticking.
    if (offer.banner && offer.config.NeedTimer && !offer.banner->ExpireDate.isEmpty())
        m_deadline.RunUntil(Dates::Parse(offer.banner->ExpireDate));
    else
        m_deadline.Stop();
    emit changed();
}

void OfferManager::Skip()
{
    if (!IsOpen() || IsBusy())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    Next();
}

void OfferManager::Next()
{
    if (!IsOpen())
        return;
    // Ends the request of the offer being left; while it is pending, IsBuyable refuses the next
    // one.
    m_request.End();
    // After the last offer m_index equals the size of the list, for example 2 of 2, and stays
    // there while the popup closes. That is why the getters compare it with the size before they
    // read.
    if (++m_index >= m_offers.size()) {
        m_deadline.Stop();
        Close(true);
        return;
    }
    ShowCurrent();
}

void OfferManager::Buy()
{
    if (!IsOpen() || !IsBuyable())
        return;
    const Classes::SupplyBanners& banner = Banner();
    const QStringList request{m_services.settings.storeName, Words::Text(banner.ProductType), banner.Id};
    // The order points to m_request, so the request that the purchase holds is the one that
    // IsBuyable checks and Next ends. Store name, product type and banner id travel in that order
    // as a single JSON argument.
    PurchaseOrder order{.checkBalance = false,
                        .hold = &m_request,
                        .method = u"ShoppingInStore"_s,
                        .arguments = {m_services.connection.PersonalJson(request)}};
    WhileShown().Start(m_purchase.Buy(std::move(order)));
}

const Classes::SupplyBanners& OfferManager::Banner() const
{
    // Stands in when there is no offer or no banner, so callers can read fields without a check.
    // Otherwise the reference points into m_offers and holds only until Start fills the list
    // again.
    static const Classes::SupplyBanners none;
    return m_index < m_offers.size() && m_offers.at(m_index).banner ? *m_offers.at(m_index).banner : none;
}

Markup OfferManager::Title() const
{
    return m_index < m_offers.size() ? Styled(m_offers.at(m_index).config.TextTitle) : Markup();
}

Markup OfferManager::SubTitle() const
{
    return m_index < m_offers.size() ? Styled(m_offers.at(m_index).config.TextSubTitle) : Markup();
}

Markup OfferManager::BuyText() const
{
    // An offer without a button text of its own gets the general one.
    if (m_index >= m_offers.size() || m_offers.at(m_index).config.TextButtonBuy.Text.isEmpty())
        return Markup(u"خرید"_s);
    return Styled(m_offers.at(m_index).config.TextButtonBuy);
}

QString OfferManager::Picture() const
{
    if (m_index >= m_offers.size())
        return {};
    const Classes::OfferConfig& config = m_offers.at(m_index).config;
    QString address = config.BundleKey;
    // A BundleKey "x" becomes "x/Male" for the gender "Male" and "x/Female" for any other value,
    // an unset one included. An address without an image gives an empty string.
    if (config.ByGender)
        address += m_services.player.u().Gender == u"Male" ? u"/Male"_s : u"/Female"_s;
    return m_services.assets.HasImage(address) ? address : QString();
}

QString OfferManager::Timer() const
{
    const bool timed = m_index < m_offers.size() && m_offers.at(m_index).banner &&
                       m_offers.at(m_index).config.NeedTimer && !Banner().ExpireDate.isEmpty();
    return timed ? TimerText(m_deadline.Left()) : QString();
}

QString OfferManager::TimerText(std::chrono::seconds left)
{
    // An end years ahead shows as the longest that two digits of days hold, as the other countdowns do with hours.
    constexpr qint64 kLongest = 100 * 86400 - 1;
    // A deadline that has passed shows as 00:00:00:00 and the longest as 99:23:59:59. In between,
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, shown as 01:02:03:04.
    const qint64 total = std::clamp<qint64>(left.count(), 0, kLongest);
    return u"%1:%2:%3:%4"_s.arg(total / 86400, 2, 10, QChar(u'0'))
        .arg(total % 86400 / 3600, 2, 10, QChar(u'0'))
        .arg(total % 3600 / 60, 2, 10, QChar(u'0'))
        .arg(total % 60, 2, 10, QChar(u'0'));
}

bool OfferManager::IsBuyable() const
{
    const Classes::SupplyBanners& banner = Banner();
    // The empty id rules out an offer without a banner, and the pending request a second purchase
    // while the first is unanswered. Offers priced in Toman are not sold through this popup.
    return !banner.Id.isEmpty() && banner.CurrencyType != Words::Currency::Toman && !m_request.IsPending();
}
