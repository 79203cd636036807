#pragma once

#include "wire/records/Account.h"

#include <QObject>

class Message;

namespace Standin {

class Peer;
class Server;

/// Champions bought, upgraded and chosen; their themes bought and worn, their reactions charged. Each answer names
/// its result word and carries the account.
class ChampionShop : public QObject
{
public:
    /// Uses that one charge adds to a reaction.
    static constexpr int kChargeUses = 5;

    explicit ChampionShop(Server& server);

    /// Gives the account a record of every champion of its gender that it lacks: one that its level opens may be
    /// bought, any other stays locked. Call it again when the level rises.
    static void Shelve(Classes::User& user, const QList<Classes::Champions>& roster);
    /// A champion as its new owner gets it: collected at level 1, in its first theme, with the reactions of that
    /// level, the charged ones empty.
    static void Collect(Classes::ChampionDetails& owned, const Classes::Champions& champion);

private:
    void BuyChampion(Peer& peer, const Message& request);
    void UpgradeChampion(Peer& peer, const Message& request);
    void ActivateChampion(Peer& peer, const Message& request);
    void BuyChampionTheme(Peer& peer, const Message& request);
    void EnableChampionTheme(Peer& peer, const Message& request);
    void ChargeChampionReaction(Peer& peer, const Message& request);

    const Classes::Champions* Find(const QString& name) const;

    Server& m_server;
};

} // namespace Standin
