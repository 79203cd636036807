#pragma once

#include <QObject>

class Message;

namespace Standin {

class Peer;
class Server;

/// Other players' profiles at the table, friendships and blocks.
class Relations : public QObject
{
public:
    explicit Relations(Server& server);

private:
    void GetOtherPlayerInfo(Peer& peer, const Message& request);

    Server& m_server;
};

} // namespace Standin
