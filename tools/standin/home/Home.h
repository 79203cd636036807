#pragma once

#include <QObject>

class Message;

namespace Standin {

class Peer;
class Server;

/// What the home screen asks for: timers, level-ups, the account after a game, and the support page.
class Home : public QObject
{
public:
    explicit Home(Server& server);

private:
    void CheckUserSchedules(Peer& peer, const Message& request);
    void CheckLevelUp(Peer& peer, const Message& request);
    void UpdateDataAfterGame(Peer& peer, const Message& request);
    void OpenSupport(Peer& peer, const Message& request);

    Server& m_server;
};

} // namespace Standin
