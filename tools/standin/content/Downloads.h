#pragma once

#include "standin/Secrets.h"
#include "wire/Enums.h"

#include <QObject>

#include <functional>
#include <optional>

class Message;

namespace Standin {

class Peer;
class Server;

/// A game that a returning player still belongs to.
struct RunningGame
{
    QString id;
    KeyPair keys;
    Enums::GameScenarioEnum scenario = Enums::GameScenarioEnum::Classic;
    bool isReferee = false;
};

/// The bundles with their catalogue, and the remote pictures. The bundle list is the last step of a sign-in, so its
/// answer also sends a returning player back to the table.
class Downloads : public QObject
{
public:
    static inline const QString kStoragePath = QStringLiteral("/bundles/");
    static inline const QString kTexturePath = QStringLiteral("/textures/");
    static inline const QString kProfilePath = QStringLiteral("/profiles/");

    explicit Downloads(Server& server);

    void AddBundle(const QString& group, const QString& address, const QString& file,
                   std::function<QByteArray()> content);

    /// Set by the feature that runs the games; asked with the player's tag.
    std::function<std::optional<RunningGame>(const QString& tag)> findRunningGame;

private:
    struct Bundle
    {
        QString group;
        QString address;
        QString file;
        std::function<QByteArray()> content;
    };

    QByteArray BundleCatalogue() const;
    void GetAssetBundlesData(Peer& peer, const Message& request);

    Server& m_server;
    QList<Bundle> m_bundles;
};

} // namespace Standin
