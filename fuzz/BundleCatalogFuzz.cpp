/*
 * Parses arbitrary bytes as a bundle catalogue and checks the stored name, size and download
 * address of each entry that comes out. Input that gives no catalogue passes with nothing to
 * check.
 */
#include "Fuzz.h"
#include "assets/Addresses.h"
#include "assets/BundleCatalog.h"

#include <QRegularExpression>

void Try(const QByteArray& input)
{
    static const QRegularExpression plainName(uR"(\A[0-9a-f]{64}(\.\w+)?\z)"_s);
    const QUrl storage(u"https://storage.test/bundles/"_s);

    for (const BundleEntry& entry : ParseBundleCatalog(input).value_or(BundleCatalog())) {
        Require(plainName.match(entry.StoredName()).hasMatch(), "a file is stored inside the folder");
        Require(entry.size >= 0 && entry.size <= 256 << 20, "a download has a bounded size");

        // Dot segments go first: "bundles/../x" begins with the folder's path and yet leads out of
        // it.
        const QUrl url = UrlUnder(storage.toString(), entry.file).adjusted(QUrl::NormalizePathSegments);
        Require(storage.isParentOf(url) || url == storage, "a download stays under the storage address");
        Require(!url.hasQuery() && !url.hasFragment(), "a file's name is all path");
    }
}
