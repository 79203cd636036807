#pragma once

#include <QObject>
#include <QSet>

namespace Classes {
struct User;
}

namespace Standin {

class Server;

/// The bots that fill rooms and lobbies. They are used again, so that accounts do not pile up.
class BotPool : public QObject
{
public:
    explicit BotPool(Server& server);

    /// A bot that is in no room and at no table.
    Classes::User& Hire();
    /// Ignores the tags of players.
    void Release(const QStringList& tags);

    bool IsBot(const QString& tag) const { return m_bots.contains(tag); }
    /// Those of `tags` that are not bots'.
    QStringList People(QStringList tags) const;

private:
    Server& m_server;
    QStringList m_bots;
    QSet<QString> m_hired;
};

} // namespace Standin
