#pragma once

#include "assets/BundleCatalog.h"
#include "core/Task.h"

#include <QDir>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QUrl>

class Http;

struct BundleLimits
{
    /// All the stored files together.
    qint64 maxStoredBytes = 2LL * 1024 * 1024 * 1024;
    /// What a download must leave free on the disk.
    qint64 keepFreeBytes = 256 * 1024 * 1024;
};

/// Keeps the downloadable assets on the device, across runs. The storage address lists them in `catalog.json`.
/// Downloads go straight to the disk. A file is used only once its hash is proven, away from the main thread, and the
/// store keeps the size and time of each proven file, so that one left as it was is not read again at the next start.
class BundleStore : public QObject
{
    Q_OBJECT

public:
    BundleStore(Http& http, const QString& folder, BundleLimits limits = {}, QObject* parent = nullptr);

    /// `origin` is the server that named the address, if any: each download is held to the transport policy
    /// against it.
    void SetStorageAddress(const QString& address, const QUrl& origin = {});

    /// Fetches the catalogue, drops stored files that it no longer lists and proves the others. False on any failure.
    Task<bool> UpdateCatalog();
    /// The bytes that `Download` would have to fetch.
    [[nodiscard]] qint64 MissingBytes(const QStringList& addresses) const;
    /// Fetches, verifies and stores what is missing. False on any failure; finished files are kept.
    /// An address that the catalogue does not list is left to the built-in art.
    Task<bool> Download(QStringList addresses);

    /// The stored file of `address`, or an empty string while it is not proven. Safe to call from any thread.
    [[nodiscard]] QString File(const QString& address) const;

signals:
    void progress(qint64 receivedBytes, qint64 totalBytes);

private:
    /// What tells a proven file from one changed since.
    struct Stamp
    {
        qint64 size = -1;
        qint64 modified = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const QString& path);

    /// Hashes what is stored in the catalogue's size but not yet proven, and keeps what matches.
    Task<> ProveStored();
    void Prove(const QString& name, const Stamp& stamp);
    void LoadProofs();
    void SaveProofs();
    /// Whether the stored file is proven and unchanged since. Reads nothing of it.
    [[nodiscard]] bool IsStored(const BundleEntry& entry) const;
    [[nodiscard]] QList<BundleEntry> Missing(const QStringList& addresses) const;
    [[nodiscard]] qint64 StoredBytes() const;
    [[nodiscard]] bool HasRoomFor(qint64 bytes) const;
    bool Store(const QString& name, const QByteArray& bytes);
    void RemoveUnlisted();

    Http& m_http;
    const QString m_folder;
    const BundleLimits m_limits;
    QString m_storage;
    QUrl m_origin;
    mutable QMutex m_mutex;
    BundleCatalog m_catalog;
    /// The stored names whose content was proven, with the stamp that their file had then.
    mutable QMutex m_proofMutex;
    QHash<QString, Stamp> m_proven;
};
