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
/// Downloads go straight to the disk, and each stored file is checked against its hash once in a run before it is used.
class BundleStore : public QObject
{
    Q_OBJECT

public:
    BundleStore(Http& http, const QString& folder, BundleLimits limits = {}, QObject* parent = nullptr);

    /// `origin` is the server that named the address, if any: each download is held to the transport policy
    /// against it.
    void SetStorageAddress(const QString& address, const QUrl& origin = {});

    /// Fetches the catalogue and drops stored files that it no longer lists. False on any failure.
    Task<bool> UpdateCatalog();
    /// The bytes that `Download` would have to fetch.
    [[nodiscard]] qint64 MissingBytes(const QStringList& addresses) const;
    /// Fetches, verifies and stores what is missing. False on any failure; finished files are kept.
    /// An address that the catalogue does not list is left to the built-in art.
    Task<bool> Download(QStringList addresses);

    /// The stored file of `address`, or an empty string. Safe to call from any thread.
    [[nodiscard]] QString File(const QString& address) const;

signals:
    void progress(qint64 receivedBytes, qint64 totalBytes);

private:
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
    /// The stored names whose content was checked in this run.
    mutable QMutex m_trustMutex;
    mutable QSet<QString> m_trusted;
};
