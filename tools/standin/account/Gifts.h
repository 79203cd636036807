#pragma once

#include <QObject>
#include <QSet>

class Message;

namespace Standin {

class Peer;
class Server;

/// Gift codes and the news that goes out with the game's settings.
class Gifts : public QObject
{
public:
    /// Good once for each player.
    static inline const QString kGiftCode = QStringLiteral("VUSK1405");
    static inline const QString kExpiredCode = QStringLiteral("NOWRUZ1404");

    explicit Gifts(Server& server);

private:
    void GiftCode(Peer& peer, const Message& request);

    Server& m_server;
    /// Tags that have used the gift code.
    QSet<QString> m_redeemed;
};

} // namespace Standin
