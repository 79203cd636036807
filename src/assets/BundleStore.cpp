#include "assets/BundleStore.h"

#include "assets/Addresses.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "net/Http.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>

#include <numeric>

namespace {

Q_LOGGING_CATEGORY(lcBundles, "vuskhold.assets.bundles")

constexpr int kRetries = 2;
/// The catalogue's names are the server's and unbounded: a log line takes only their start.
constexpr qsizetype kLoggedName = 120;
/// A download slower than this on average is given up.
constexpr qint64 kSlowestBytesPerSecond = 16 * 1024;
const QString kCatalogName = u"catalog.json"_s;

QByteArray Sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray();
}

/// A download on its way to the disk, hashed as it comes. Unless committed, it leaves nothing behind.
class IncomingFile final : public HttpSink
{
public:
    explicit IncomingFile(const QString& path)
        : m_path(path)
    {
    }

    void Restart() override
    {
        m_file.emplace(m_path);
        m_isOpen = m_file->open(QIODevice::WriteOnly);
        m_hash.reset();
        m_written = 0;
    }

    bool Write(QByteArrayView bytes) override
    {
        if (!m_isOpen || m_file->write(bytes.data(), bytes.size()) != bytes.size())
            return false;
        m_hash.addData(bytes);
        m_written += bytes.size();
        return true;
    }

    /// Keeps the file if it is what the catalogue says.
    bool Commit(const BundleEntry& entry)
    {
        return m_isOpen && m_written == entry.size && m_hash.result().toHex() == entry.sha256.toLatin1() &&
               m_file->commit();
    }

private:
    const QString m_path;
    std::optional<QSaveFile> m_file;
    bool m_isOpen = false;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_written = 0;
};

} // namespace

BundleStore::BundleStore(Http& http, const QString& folder, BundleLimits limits, QObject* parent)
    : QObject(parent)
    , m_http(http)
    , m_folder(QDir(folder).absolutePath() + u'/')
    , m_limits(limits)
{
    QFile saved(m_folder + kCatalogName);
    if (saved.open(QIODevice::ReadOnly))
        m_catalog = ParseBundleCatalog(saved.readAll()).value_or(BundleCatalog());
}

void BundleStore::SetStorageAddress(const QString& address, const QUrl& origin)
{
    m_storage = address.endsWith(u'/') ? address : QString(address + u'/');
    m_origin = origin;
}

Task<bool> BundleStore::UpdateCatalog()
{
    HttpRequest request(UrlUnder(m_storage, kCatalogName));
    request.origin = m_origin;
    request.retries = kRetries;
    const HttpResponse response = co_await m_http.Fetch(request);
    const std::optional<BundleCatalog> catalog =
        response.IsSuccess() ? ParseBundleCatalog(response.body) : std::nullopt;
    if (!catalog || !Store(kCatalogName, response.body)) {
        qCInfo(lcBundles) << "No usable catalogue:" << response.status << response.error;
        co_return false;
    }
    {
        const QMutexLocker lock(&m_mutex);
        m_catalog = *catalog;
    }
    RemoveUnlisted();
    co_return true;
}

qint64 BundleStore::MissingBytes(const QStringList& addresses) const
{
    const QList<BundleEntry> missing = Missing(addresses);
    return std::transform_reduce(missing.begin(), missing.end(), qint64(0), std::plus(),
                                 std::mem_fn(&BundleEntry::size));
}

Task<bool> BundleStore::Download(QStringList addresses)
{
    const QList<BundleEntry> missing = Missing(addresses);
    const qint64 total = MissingBytes(addresses);
    if (StoredBytes() + total > m_limits.maxStoredBytes) {
        qCInfo(lcBundles) << "The bundles would take more than" << m_limits.maxStoredBytes << "bytes";
        co_return false;
    }
    qint64 done = 0;
    for (const BundleEntry& entry : missing) {
        if (!HasRoomFor(entry.size)) {
            qCInfo(lcBundles) << "No room on the disk for" << entry.size << "bytes";
            co_return false;
        }
        IncomingFile file(m_folder + entry.StoredName());
        HttpRequest request(UrlUnder(m_storage, entry.file));
        request.origin = m_origin;
        request.sink = &file;
        request.retries = kRetries;
        // Room for an error page, so that its status is what gets logged.
        request.maxBytes = entry.size + 64 * 1024;
        request.deadline = std::chrono::minutes(1) + std::chrono::seconds(entry.size / kSlowestBytesPerSecond);
        request.onProgress = [this, done, total, size = entry.size](qint64 received, qint64) {
            emit progress(done + std::min(received, size), total);
        };
        const HttpResponse response = co_await m_http.Fetch(request);
        if (!response.IsSuccess() || !file.Commit(entry)) {
            qCInfo(lcBundles) << "Failed to Download  ERR:" << Utility::Bounded(entry.file, kLoggedName)
                              << response.status << response.error;
            co_return false;
        }
        {
            const QMutexLocker lock(&m_trustMutex);
            m_trusted.insert(entry.StoredName());
        }
        done += entry.size;
        emit progress(done, total);
    }
    co_return true;
}

QString BundleStore::File(const QString& address) const
{
    const QMutexLocker lock(&m_mutex);
    const auto entry = m_catalog.constFind(address);
    return entry != m_catalog.cend() && IsStored(*entry) ? QString(m_folder + entry->StoredName()) : QString();
}

bool BundleStore::IsStored(const BundleEntry& entry) const
{
    const QString path = m_folder + entry.StoredName();
    if (const QFileInfo file(path); !file.isFile() || file.size() != entry.size)
        return false;
    const QMutexLocker lock(&m_trustMutex);
    if (m_trusted.contains(entry.StoredName()))
        return true;
    // The size alone says nothing of a file that was changed on the disk. One that fails is fetched again.
    if (Sha256Of(path) != entry.sha256.toLatin1())
        return false;
    m_trusted.insert(entry.StoredName());
    return true;
}

qint64 BundleStore::StoredBytes() const
{
    QSet<QString> counted;
    qint64 bytes = 0;
    for (const BundleEntry& entry : std::as_const(m_catalog)) {
        if (!counted.contains(entry.StoredName()) && IsStored(entry)) {
            counted.insert(entry.StoredName());
            bytes += entry.size;
        }
    }
    return bytes;
}

bool BundleStore::HasRoomFor(qint64 bytes) const
{
    if (!QDir().mkpath(m_folder))
        return false;
    const QStorageInfo disk(m_folder);
    return !disk.isValid() || disk.bytesAvailable() - bytes >= m_limits.keepFreeBytes;
}

QList<BundleEntry> BundleStore::Missing(const QStringList& addresses) const
{
    QMap<QString, BundleEntry> missing;
    for (const QString& address : addresses) {
        const auto entry = m_catalog.constFind(address);
        if (entry != m_catalog.cend() && !IsStored(*entry))
            missing.insert(entry->StoredName(), *entry);
    }
    return missing.values();
}

bool BundleStore::Store(const QString& name, const QByteArray& bytes)
{
    QSaveFile file(m_folder + name);
    return QDir().mkpath(m_folder) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.commit();
}

void BundleStore::RemoveUnlisted()
{
    QSet<QString> listed;
    for (const BundleEntry& entry : std::as_const(m_catalog))
        listed.insert(entry.StoredName());
    // Only what this store could have written, whatever else shares the folder.
    static const QRegularExpression stored(u"\\A[0-9a-f]{64}"_s);
    QDir folder(m_folder);
    for (const QString& name : folder.entryList(QDir::Files).filter(stored)) {
        if (!listed.contains(name))
            folder.remove(name);
    }
}
