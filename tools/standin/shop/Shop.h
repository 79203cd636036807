#pragma once

#include "wire/records/Catalogues.h"
#include "wire/records/Shop.h"

#include <QHash>
#include <QObject>

class Message;

namespace Classes {
struct User;
}

namespace Standin {

class Peer;
class Server;

/// The shop: a small catalogue that each player sees in his own state, its purchases and the weekly reward.
class Shop : public QObject
{
public:
    explicit Shop(Server& server);

    /// What a chest opened at once costs over what it holds, at the rates of the shop's packs.
    static constexpr double kChestMarkup = 1.5;
    /// Prices each chest supply by what it holds, in its currency, at the shop's own rates.
    static void PriceChests(Classes::UserShopData& shop, const QList<Classes::Treasures>& chests);

    /// The catalogue as this player sees it: what he bought is marked, what he used up is counted.
    Classes::UserShopData& ShopOf(const Classes::User& user);

    /// The seeded catalogue; tests may change it before anyone signs in.
    Classes::UserShopData catalogue;
    /// Whether the starter banner comes with its offer, which greets every sign-in; off for the tests of other
    /// screens.
    bool greetWithOffer = false;

private:
    void ShoppingInStore(Peer& peer, const Message& request);
    void CollectRewardWeek(Peer& peer, const Message& request);
    /// A frame supply: the frame for its catalogue's first time, unless it is already owned.
    void SellFrame(Peer& peer, Classes::SupplyProducts& supply, Classes::ShoppingCallBack& answer);

    Server& m_server;
    QHash<QString, Classes::UserShopData> m_shops;
};

} // namespace Standin
