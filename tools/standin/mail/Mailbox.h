#pragma once

#include "wire/records/Social.h"

#include <QObject>
#include <QSet>

class Message;

namespace Standin {

class Peer;
class Server;

/// Each player's letters, kept in his account: a few are waiting at his first sign-in, some with rewards. The
/// mailbox's actions all come in one request, and only collecting is answered.
class Mailbox : public QObject
{
public:
    explicit Mailbox(Server& server);

    /// Puts a letter into the player's account and tells his client. `kind` is what the client is told the letter
    /// is about; "ProhibitedChat" makes it look at its chat ban.
    void Post(const QString& tag, Classes::Letters letter, const QString& kind = QStringLiteral("Letter"));

private:
    void Welcome(Peer& peer);
    void LetterWork(Peer& peer, const Message& request);
    void Collect(Peer& peer, const QString& id);
    QString NextId();

    Server& m_server;
    QSet<QString> m_welcomed;
    int m_lastId = 0;
};

} // namespace Standin
