/*
 * Holds the steps shared by the ways into a game: checking that a player is free and can pay,
 * charging him, and sending the same news to several players.
 */
#include "standin/matchmaking/Entry.h"

#include "core/Clock.h"
#include "standin/Server.h"
#include "standin/game/Games.h"
#include "standin/home/Progress.h"
#include "standin/matchmaking/Lobbies.h"
#include "standin/matchmaking/RankedQueue.h"
#include "standin/matchmaking/RankedRooms.h"

#include <QUuid>

namespace Standin {

const Scenario* RulesOf(const Classes::ScenariosData& scenario)
{
    return Games::FindScenario(static_cast<Enums::GameScenarioEnum>(scenario.Index));
}

// An empty answer means that the player is free to enter. The queue is asked first, then rooms and
// lobbies, then tables.
QString Engagement(Server& server, const QString& tag)
{
    if (server.Get<RankedQueue>().Holds(tag))
        return u"AlreadyMatchFinder"_s;
    if (server.Get<RankedRooms>().Holds(tag) || server.Get<Lobbies>().Of(tag))
        return u"AlreadyInRoom"_s;
    return server.Get<Games>().IsAtTable(tag) ? u"AlreadyInGame"_s : QString();
}

// Names only the first thing lacking, in the order coins, energy, gems; empty means that the price
// can be paid.
QString Shortage(const Classes::User& user, const Classes::ScenarioPrize& price)
{
    if (user.Coin < price.Coin)
        return u"Coin"_s;
    if (user.Lifes.Life < price.Life)
        return u"Life"_s;
    return user.Gem < price.Gem ? u"Gem"_s : QString();
}

void Charge(Server& server, Peer& peer, const Classes::ScenarioPrize& price)
{
    Classes::User& user = peer.User();
    // Does not refuse a player who has too little, but stops at zero, so Shortage has to be asked
    // beforehand.
    user.Coin = std::max(0, user.Coin - price.Coin);
    user.Gem = std::max(0, user.Gem - price.Gem);
    // A price without energy leaves the recharge time alone.
    if (price.Life > 0)
        SpendEnergy(user, price.Life, server.clock.Now());
    peer.Send(u"UpdateUserData"_s, {peer.Personal(user)});
}

QString NewRoomId()
{
    // This form has 32 hexadecimal digits, without braces or hyphens.
    return QUuid::createUuid().toString(QUuid::Id128);
}

void SendPersonal(const Server& server, const QStringList& tags, const QString& target, const QString& argument)
{
    for (const QString& tag : tags) {
        if (Peer* peer = server.PeerOf(tag))
            peer->Send(target, {peer->Personal(argument)});
    }
}

void SendSystem(const Server& server, const QStringList& tags, const QString& target, const QStringList& arguments)
{
    for (const QString& tag : tags) {
        Peer* peer = server.PeerOf(tag);
        if (!peer)
            continue;
        // Built anew for each recipient, since the arguments are enciphered by the peer that
        // receives them. Tags without a peer are passed over.
        QJsonArray enciphered;
        for (const QString& argument : arguments)
            enciphered.append(peer->System(argument));
        peer->Send(target, enciphered);
    }
}

} // namespace Standin
