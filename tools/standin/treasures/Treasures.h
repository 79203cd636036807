#pragma once

#include "wire/records/Account.h"

#include <QObject>

class Message;

namespace Standin {

class Peer;
class Server;

/// A newcomer's shelf: two open spaces, each with a chest, and two locked ones for gems.
QList<Classes::TreasuresSpace> NewcomerShelf();

/// The treasure shelf's four works: a chest's timer, opening it at once with gems or a key, collecting what it
/// holds, and buying a locked space.
class Treasures : public QObject
{
public:
    explicit Treasures(Server& server);

private:
    void TreasureWork(Peer& peer, const Message& request);

    Server& m_server;
};

} // namespace Standin
