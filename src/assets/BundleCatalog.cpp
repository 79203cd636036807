#include "assets/BundleCatalog.h"

#include "assets/Addresses.h"
#include "core/Literals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

constexpr qint64 kLargestFile = 256 * 1024 * 1024;

} // namespace

QString BundleEntry::StoredName() const
{
    // The model loader picks its importer by the suffix, so only glTF, which champions come in, has one.
    // Pictures and sounds are told by their content.
    for (const QString& suffix : {u".glb"_s, u".gltf"_s}) {
        if (file.endsWith(suffix, Qt::CaseInsensitive))
            return sha256 + suffix;
    }
    return sha256;
}

std::optional<BundleCatalog> ParseBundleCatalog(const QByteArray& json)
{
    static const QRegularExpression hash(u"\\A[0-9a-f]{64}\\z"_s);
    const QJsonValue bundles = QJsonDocument::fromJson(json).object().value(u"Bundles");
    if (!bundles.isArray())
        return std::nullopt;

    BundleCatalog catalog;
    for (const QJsonValue item : bundles.toArray()) {
        const BundleEntry entry{item[u"File"].toString(), item[u"Size"].toInteger(-1),
                                item[u"Sha256"].toString().toLower()};
        if (!StaysUnderRoot(entry.file) || entry.size < 0 || entry.size > kLargestFile ||
            !hash.match(entry.sha256).hasMatch())
            return std::nullopt;
        catalog.insert(item[u"Address"].toString(), entry);
    }
    return catalog;
}
