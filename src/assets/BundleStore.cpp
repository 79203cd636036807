#include "assets/BundleStore.h"

#include "assets/Addresses.h"
#include "core/Await.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "net/Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>

#include <openssl/evp.h>

#include <array>
#include <filesystem>
#include <memory>
#include <numeric>

namespace {

Q_LOGGING_CATEGORY(lcBundles, "vuskhold.assets.bundles")

constexpr int kRetries = 2;
/// The catalogue's names are the server's and unbounded: a log line takes only their start.
constexpr qsizetype kLoggedName = 120;
/// A download slower than this on average is given up.
constexpr qint64 kSlowestBytesPerSecond = 16 * 1024;
const QString kCatalogName = u"catalog.json"_s;

/// Files this small are hashed where they are: it takes less time than the trip to a worker thread and back.
constexpr qint64 kHashedInPlace = 256 * 1024;
const QString kProofsName = u"proven.json"_s;

/// By OpenSSL, which uses the processor's SHA instructions where it has them: several times as fast as Qt's own.
QByteArray Sha256Of(const QString& path)
{
    QFile file(path);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!file.open(QIODevice::ReadOnly) || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return {};
    QByteArray chunk(1024 * 1024, Qt::Uninitialized);
    qint64 read = 0;
    while ((read = file.read(chunk.data(), chunk.size())) > 0) {
        if (EVP_DigestUpdate(context.get(), chunk.constData(), size_t(read)) != 1)
            return {};
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (read < 0 || EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest.data()), qsizetype(length)).toHex();
}

/// A large file is read off the main thread, so that a start with gigabytes stored, or the end of a download, does
/// not hold the window.
Task<QByteArray> HashOf(QString path, qint64 size)
{
    if (size < kHashedInPlace)
        co_return Sha256Of(path);
    const std::function<QByteArray()> hash = [path] { return Sha256Of(path); };
    QByteArray result = co_await OffThread(hash);
    co_return result;
}

/// A download on its way to the disk, beside the name that it is to have. Unless committed, it leaves nothing behind.
class IncomingFile final : public HttpSink
{
public:
    explicit IncomingFile(const QString& path)
        : m_path(path)
        , m_partPath(path + u".part"_s)
        , m_file(m_partPath)
    {
    }

    ~IncomingFile() override
    {
        m_file.close();
        if (!m_isKept)
            QFile::remove(m_partPath);
    }

    void Restart() override
    {
        m_file.close();
        m_isOpen = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_written = 0;
    }

    bool Write(QByteArrayView bytes) override
    {
        if (!m_isOpen || m_file.write(bytes.data(), bytes.size()) != bytes.size())
            return false;
        m_written += bytes.size();
        return true;
    }

    /// Keeps the file if it is what the catalogue says. Hashed once it is whole, away from the main thread if large.
    Task<bool> Commit(BundleEntry entry)
    {
        const bool isWhole = m_isOpen && m_written == entry.size && m_file.flush();
        m_file.close();
        if (!isWhole)
            co_return false;
        const QString part = m_partPath;
        const QByteArray hash = co_await HashOf(part, entry.size);
        if (hash != entry.sha256.toLatin1())
            co_return false;
        // Over a stored file that failed its proof.
        QFile::remove(m_path);
        m_isKept = QFile::rename(part, m_path);
        co_return m_isKept;
    }

private:
    const QString m_path;
    const QString m_partPath;
    QFile m_file;
    bool m_isOpen = false;
    bool m_isKept = false;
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
    LoadProofs();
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
    co_await ProveStored();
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
    co_await ProveStored();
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
        bool isKept = response.IsSuccess();
        if (isKept)
            isKept = co_await file.Commit(entry);
        if (!isKept) {
            qCInfo(lcBundles) << "Failed to Download  ERR:" << Utility::Bounded(entry.file, kLoggedName)
                              << response.status << response.error;
            co_return false;
        }
        Prove(entry.StoredName(), StampOf(m_folder + entry.StoredName()));
        SaveProofs();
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
    const Stamp stamp = StampOf(m_folder + entry.StoredName());
    const QMutexLocker lock(&m_proofMutex);
    const auto proven = m_proven.constFind(entry.StoredName());
    return stamp.size == entry.size && proven != m_proven.cend() && *proven == stamp;
}

BundleStore::Stamp BundleStore::StampOf(const QString& path)
{
    // To the nanosecond where the disk keeps it: a file written over within the same millisecond is still told apart.
    std::error_code error;
    const std::filesystem::path file(path.toStdU16String());
    const auto size = std::filesystem::file_size(file, error);
    const auto modified = error ? std::filesystem::file_time_type() : std::filesystem::last_write_time(file, error);
    if (error || !std::filesystem::is_regular_file(file, error))
        return {};
    return {qint64(size),
            qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count())};
}

Task<> BundleStore::ProveStored()
{
    QMap<QString, BundleEntry> unproven;
    {
        const QMutexLocker lock(&m_mutex);
        for (const BundleEntry& entry : std::as_const(m_catalog)) {
            if (StampOf(m_folder + entry.StoredName()).size == entry.size && !IsStored(entry))
                unproven.insert(entry.StoredName(), entry);
        }
    }
    bool isChanged = false;
    for (const BundleEntry& entry : std::as_const(unproven)) {
        const QString path = m_folder + entry.StoredName();
        const Stamp before = StampOf(path);
        const QByteArray hash = co_await HashOf(path, entry.size);
        // One that fails is fetched again; one that changed while it was read is read again at the next proof.
        if (hash == entry.sha256.toLatin1() && StampOf(path) == before) {
            Prove(entry.StoredName(), before);
            isChanged = true;
        }
    }
    if (isChanged)
        SaveProofs();
}

void BundleStore::Prove(const QString& name, const Stamp& stamp)
{
    const QMutexLocker lock(&m_proofMutex);
    m_proven.insert(name, stamp);
}

void BundleStore::LoadProofs()
{
    QFile saved(m_folder + kProofsName);
    if (!saved.open(QIODevice::ReadOnly))
        return;
    const QJsonObject proofs = QJsonDocument::fromJson(saved.readAll()).object();
    const QMutexLocker lock(&m_proofMutex);
    for (auto proof = proofs.begin(); proof != proofs.end(); ++proof) {
        const QJsonArray stamp = proof.value().toArray();
        m_proven.insert(proof.key(), {stamp[0].toInteger(-1), stamp[1].toString().toLongLong()});
    }
}

void BundleStore::SaveProofs()
{
    QJsonObject proofs;
    {
        const QMutexLocker lock(&m_mutex);
        const QMutexLocker proofLock(&m_proofMutex);
        for (const BundleEntry& entry : std::as_const(m_catalog)) {
            if (const auto proven = m_proven.constFind(entry.StoredName()); proven != m_proven.cend())
                // The time as text: a JSON number keeps 53 bits, and nanoseconds since 1970 take more.
                proofs.insert(proven.key(), QJsonArray{proven->size, QString::number(proven->modified)});
        }
    }
    // Renamed into place but not synced: a sync behind a download waits for every byte of it to reach the disk, and a
    // record lost to a power cut only has the files proven again.
    const QByteArray bytes = QJsonDocument(proofs).toJson(QJsonDocument::Compact);
    QFile part(m_folder + kProofsName + u".part"_s);
    const bool isWritten = part.open(QIODevice::WriteOnly | QIODevice::Truncate) && part.write(bytes) == bytes.size();
    part.close();
    std::error_code error;
    if (isWritten)
        std::filesystem::rename(part.fileName().toStdU16String(), (m_folder + kProofsName).toStdU16String(), error);
    if (!isWritten || error)
        qCInfo(lcBundles) << "The proofs of the bundles cannot be kept";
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
