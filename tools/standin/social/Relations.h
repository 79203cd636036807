#pragma once

#include <QObject>
#include <QSet>

class Message;

namespace Standin {

class Peer;
class Server;

/// Other players' profiles, friendships, blocks and reports.
class Relations : public QObject
{
public:
    explicit Relations(Server& server);

private:
    void GetOtherPlayerInfo(Peer& peer, const Message& request);
    /// Each player's report of a player for a reason and a message counts once.
    void NewReportPlayer(Peer& peer, const Message& request);

    Server& m_server;
    QSet<QString> m_reports;
};

} // namespace Standin
