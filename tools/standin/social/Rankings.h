#pragma once

#include "wire/records/Social.h"

#include <QObject>

class Message;

namespace Standin {

class Peer;
class Server;

/// The three leaderboards: everybody, the player's league and his friends, built from the accounts there are.
class Rankings : public QObject
{
public:
    /// The top board is cut here.
    static constexpr int kTopLength = 200;
    /// Bots are hired until the server knows this many accounts, so that the boards are worth looking at.
    static constexpr int kPopulation = 24;

    explicit Rankings(Server& server);

private:
    void GetTopRanking(Peer& peer, const Message& request);

    Server& m_server;
    bool m_populated = false;
};

} // namespace Standin
