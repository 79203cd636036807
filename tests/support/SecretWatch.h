#pragma once

#include <QMap>
#include <QObject>

namespace Standin {
class Peer;
class Server;
} // namespace Standin

/// Notes every password, token and key that a stand-in hands out, to look for them where they must not be.
class SecretWatch : public QObject
{
public:
    explicit SecretWatch(Standin::Server& server);

    /// What has been noted, such as "password", each once.
    QStringList Kinds() const;
    /// The kinds of secret that `content` holds, in any usual encoding.
    QStringList FoundIn(const QByteArray& content) const;
    /// The same for every file under `folder`, each with its name.
    QStringList FoundUnder(const QString& folder) const;

private:
    void Overhear(Standin::Peer& peer, const QString& target, const QJsonArray& arguments);
    void Note(const QString& kind, const QString& secret);

    /// The kind of each secret.
    QMap<QString, QString> m_secrets;
};
