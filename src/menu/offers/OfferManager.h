#pragma once

#include "core/Markup.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/kit/Deadline.h"
#include "ui/layers/PopupManager.h"
#include "wire/records/Shop.h"

class Purchase;
class UIController;
struct Services;

/// The timed offers after sign-in: one popup for each banner on offer that has a downloaded description, in
/// banner order, selling the banner that the description names. Each is closed or bought; a purchase moves on once
/// it succeeded.
class OfferManager : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(Markup title READ Title NOTIFY changed)
    Q_PROPERTY(Markup subTitle READ SubTitle NOTIFY changed)
    Q_PROPERTY(Markup buyText READ BuyText NOTIFY changed)
    /// Empty while no picture has that address.
    Q_PROPERTY(QString picture READ Picture NOTIFY changed)
    Q_PROPERTY(QList<Classes::OverallRewards> rewards READ Rewards NOTIFY changed)
    /// Whether the banner names what it costs.
    Q_PROPERTY(bool priced READ IsPriced NOTIFY changed)
    /// Both empty for a banner sold for money, whose button shows no price.
    Q_PROPERTY(QString price READ Price NOTIFY changed)
    Q_PROPERTY(QString currency READ Currency NOTIFY changed)
    /// "dd:hh:mm:ss", or empty without a countdown.
    Q_PROPERTY(QString timer READ Timer NOTIFY changed)
    Q_PROPERTY(bool buyable READ IsBuyable NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)

public:
    OfferManager(UIController& hub, Purchase& purchase);
    ~OfferManager() override;

    /// The banners that qualify, with their descriptions; none shows nothing.
    void Start();
    /// The player's "later": not while a purchase waits for its answer.
    Q_INVOKABLE void Skip();
    Q_INVOKABLE void Buy();
    void OnBackPress() override { Skip(); }

    /// The downloaded description at an address; empty when there is none.
    std::function<QByteArray(const QString& address)> descriptionOf;

    /// Days, hours, minutes and seconds, two digits each; at most 99:23:59:59.
    static QString TimerText(std::chrono::seconds left);

    Markup Title() const;
    Markup SubTitle() const;
    Markup BuyText() const;
    QString Picture() const;
    QList<Classes::OverallRewards> Rewards() const { return Banner().RewardsList; }
    bool IsPriced() const { return Banner().CurrencyType != Words::Currency::Unknown; }
    QString Price() const { return IsInMoney() ? QString() : Banner().Currency; }
    QString Currency() const { return IsInMoney() ? QString() : Words::Text(Banner().CurrencyType); }
    QString Timer() const;
    bool IsBuyable() const;
    bool IsBusy() const { return m_request.IsPending(); }

signals:
    void changed();

private:
    bool IsInMoney() const { return Banner().CurrencyType == Words::Currency::Toman; }
    struct Offer
    {
        Classes::OfferConfig config;
        /// The banner that the description names; without it the offer is only shown, neither sold nor timed.
        std::optional<Classes::SupplyBanners> banner;
    };

    /// The banner on offer, or an empty one.
    const Classes::SupplyBanners& Banner() const;
    std::optional<Classes::SupplyBanners> BannerNamed(const QString& name) const;
    void ShowCurrent();
    /// The next offer, or the layer's close after the last.
    void Next();

    UIController& m_hub;
    Purchase& m_purchase;
    Services& m_services;
    QList<Offer> m_offers;
    int m_index = 0;
    Deadline m_deadline;
    PendingRequest m_request;
};
