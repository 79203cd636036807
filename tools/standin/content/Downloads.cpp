/*
 * Publishes the downloadable pictures and bundles on the server's site and tells clients which
 * bundles exist. AddBundle() feeds one list, from which both the JSON catalogue and the answer to
 * the bundle request are made, so the two agree.
 */
#include "standin/content/Downloads.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/content/Pictures.h"
#include "wire/records/Account.h"
#include "wire/records/Connection.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace Standin {

// The catalogue is published as a function rather than as finished bytes, so that bundles added
// later can still appear in it.
Downloads::Downloads(Server& server)
    : m_server(server)
{
    server.site.Publish(kStoragePath + u"catalog.json"_s, "application/json", [this] { return BundleCatalogue(); });
    server.site.Publish(kTexturePath + Pictures::kCoinStackName, "image/png", Pictures::CoinStack);
    server.site.Publish(kProfilePath + Pictures::kPortraitName, "image/png", Pictures::Portrait);
    AddBundle(u"LoadingPages"_s, Pictures::kSkylineAddress, u"skyline.png"_s, Pictures::Skyline);
    server.On(u"GetAssetBundlesData"_s, this, &Downloads::GetAssetBundlesData);
}

void Downloads::AddBundle(const QString& group, const QString& address, const QString& file,
                          std::function<QByteArray()> content)
{
    // Must come before the move below, which leaves `content` without its function. The file name
    // alone forms the path, so it has to be unique across groups.
    m_server.site.Publish(kStoragePath + file, "application/octet-stream", content);
    m_bundles.append({group, address, file, std::move(content)});
}

QByteArray Downloads::BundleCatalogue() const
{
    QJsonArray entries;
    for (const Bundle& bundle : m_bundles) {
        // The content is produced anew for each catalogue, so the function must return the same
        // bytes every time, or size and hash would not match the download.
        const QByteArray bytes = bundle.content();
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        entries.append(QJsonObject{{u"Address"_s, bundle.address},
                                   {u"File"_s, bundle.file},
                                   {u"Size"_s, bytes.size()},
                                   {u"Sha256"_s, QString::fromLatin1(hash)}});
    }
    return QJsonDocument(QJsonObject{{u"Bundles"_s, entries}}).toJson();
}

void Downloads::GetAssetBundlesData(Peer& peer, const Message&)
{
    QMap<QString, Classes::BundlesData> groups;
    for (const Bundle& bundle : m_bundles) {
        groups[bundle.group].GroupName = bundle.group;
        groups[bundle.group].Bundles.append(bundle.address);
    }

    // Until a feature sets the function, nobody has a running game; calling an empty std::function
    // would throw.
    const std::optional<RunningGame> game = findRunningGame ? findRunningGame(peer.User().Tag) : std::nullopt;
    QJsonArray answer{peer.Personal(u"Successful"_s), peer.Personal(groups.values()), peer.Personal(game.has_value())};
    // The answer grows from three entries to eight, and their order is their only label.
    if (game) {
        peer.UseGameRoomKeys(game->keys);
        answer << peer.Personal(game->id) << peer.Personal(game->keys.key) << peer.Personal(game->keys.iv)
               << peer.Personal(game->scenario) << peer.Personal(game->isReferee);
    }
    peer.Send(u"ResultGetAssetBundlesData"_s, answer);
}

} // namespace Standin
