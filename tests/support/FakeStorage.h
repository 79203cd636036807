#pragma once

#include "assets/BundleStore.h"
#include "core/Literals.h"
#include "core/Scope.h"
#include "net/Http.h"
#include "support/Eventually.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

/// The result of a task, with the event loop run while it waits on a worker thread.
template <class T>
T Awaited(Task<T> task)
{
    return Pending<T>(std::move(task)).Result();
}

/// A file server that answers at once, and a bundle store that downloads from it.
class FakeStorage final : public Http
{
public:
    explicit FakeStorage(BundleLimits limits = {})
        : store(*this, folder.path(), limits)
    {
        store.SetStorageAddress(kAddress);
    }

    /// Serves `bytes` and lists them in the catalogue.
    void Publish(const QString& address, const QString& file, const QByteArray& bytes)
    {
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        m_catalog[address] = QJsonObject{
            {u"Address"_s, address}, {u"File"_s, file}, {u"Size"_s, bytes.size()}, {u"Sha256"_s, QString(hash)}};
        QJsonArray bundles;
        for (const QJsonObject& entry : std::as_const(m_catalog))
            bundles.append(entry);
        Serve(file, bytes);
        Serve(u"catalog.json"_s, QJsonDocument(QJsonObject{{u"Bundles"_s, bundles}}).toJson());
    }

    void Serve(const QString& file, const QByteArray& bytes) { m_files[kAddress + u'/' + file] = bytes; }

    /// Publishes an asset and downloads it into `store`. A model's file needs its suffix.
    bool Install(const QString& address, const QByteArray& bytes, const QString& suffix = {})
    {
        Publish(address, QString::number(m_files.size()) + suffix, bytes);
        return Awaited(store.UpdateCatalog()) && Awaited(store.Download({address}));
    }

    Task<HttpResponse> Fetch(HttpRequest request) override
    {
        const QString url = request.url.toString();
        requested.append(url);
        HttpResponse response;
        response.status = m_files.contains(url) ? 200 : 404;
        response.body = m_files.value(url);
        if (request.onProgress)
            request.onProgress(response.body.size() / 2, response.body.size());
        response = Delivered(request, response);
        heldBytes += response.body.size();
        co_return response;
    }

    static inline const QString kAddress = u"https://storage.test/bundles"_s;
    QStringList requested;
    /// The bytes of all the bodies that were handed over in memory.
    qint64 heldBytes = 0;
    QTemporaryDir folder;
    BundleStore store;

private:
    QMap<QString, QJsonObject> m_catalog;
    QHash<QString, QByteArray> m_files;
};
