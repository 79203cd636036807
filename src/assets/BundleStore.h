#pragma once

#include "assets/BundleCatalog.h"
#include "core/Task.h"

#include <QDir>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QUrl>

class Http;

/// Keeps the downloadable assets on the device, across runs. The storage address lists them in `catalog.json`.
class BundleStore : public QObject
{
    Q_OBJECT

public:
    BundleStore(Http& http, const QString& folder, QObject* parent = nullptr);

    void SetStorageAddress(const QString& address);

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
    bool Store(const QString& name, const QByteArray& bytes);
    void RemoveUnlisted();

    Http& m_http;
    const QString m_folder;
    QString m_storage;
    mutable QMutex m_mutex;
    BundleCatalog m_catalog;
};
