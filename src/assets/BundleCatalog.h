#pragma once

#include <QHash>
#include <QString>

#include <optional>

/// One downloadable file.
struct BundleEntry
{
    /// Relative to the storage address.
    QString file;
    qint64 size = 0;
    QString sha256;

    /// Its name on the device: the hash, so that no name from the server reaches the disk, and a glTF model's suffix.
    [[nodiscard]] QString StoredName() const;
};

/// The entries by address.
using BundleCatalog = QHash<QString, BundleEntry>;

/// Reads `{"Bundles": [{"Address": "...", "File": "...", "Size": 123, "Sha256": "..."}]}`. One bad entry fails it all.
std::optional<BundleCatalog> ParseBundleCatalog(const QByteArray& json);
