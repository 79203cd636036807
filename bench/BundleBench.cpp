// What the bundles on the device cost the main thread: how long it keeps an event waiting while a start checks 256 MiB
// of them, as the start-up's bundle check does, and while they are downloaded, 64 KiB at each turn of the event loop
// as a network brings them. Needs no display.

#include "assets/BundleStore.h"
#include "bench/support/Report.h"
#include "bench/support/StallMeter.h"
#include "core/Await.h"
#include "core/Literals.h"
#include "net/Http.h"
#include "support/Eventually.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr qsizetype kFileBytes = 64 * 1024 * 1024;
constexpr int kFiles = 4;
constexpr qsizetype kChunkBytes = 64 * 1024;
const QString kAddress = u"https://storage.test/bundles/"_s;

Task<> NextTurn()
{
    Completion<> turn;
    QTimer::singleShot(0, [turn] { turn.Set(); });
    co_await turn.Wait();
}

/// A storage server whose files come a chunk at each turn of the event loop.
class Storage final : public Http
{
public:
    Storage()
    {
        QJsonArray bundles;
        for (int index = 0; index < kFiles; ++index) {
            QByteArray bytes(kFileBytes, Qt::Uninitialized);
            QRandomGenerator(index).fillRange(reinterpret_cast<quint32*>(bytes.data()), kFileBytes / 4);
            const QString file = u"b%1.bin"_s.arg(index);
            bundles.append(QJsonObject{
                {u"Address"_s, file},
                {u"File"_s, file},
                {u"Size"_s, kFileBytes},
                {u"Sha256"_s, QString(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}});
            addresses.append(file);
            m_files.insert(kAddress + file, bytes);
        }
        m_files.insert(kAddress + u"catalog.json"_s, QJsonDocument(QJsonObject{{u"Bundles"_s, bundles}}).toJson());
    }

    Task<HttpResponse> Fetch(HttpRequest request) override
    {
        const QByteArray body = m_files.value(request.url.toString());
        HttpResponse response{.status = body.isEmpty() ? 404 : 200};
        if (!request.sink) {
            response.body = body;
            co_return response;
        }
        request.sink->Restart();
        for (qsizetype at = 0; at < body.size(); at += kChunkBytes) {
            if (!request.sink->Write(QByteArrayView(body).sliced(at, std::min(kChunkBytes, body.size() - at))))
                co_return HttpResponse{};
            co_await NextTurn();
        }
        co_return response;
    }

    QStringList addresses;

private:
    QHash<QString, QByteArray> m_files;
};

/// The longest stall, all the time frozen and how long it took in all, while a store over `folder` does what the
/// start-up's check does.
QList<double> Start(Storage& storage, const QString& folder)
{
    std::optional<bool> isDone;
    QElapsedTimer took;
    took.start();
    const StallMeter meter;
    BundleStore store(storage, folder);
    store.SetStorageAddress(kAddress);
    Scope check;
    check.Start([&]() -> Task<> {
        const bool isCurrent = co_await store.UpdateCatalog();
        const qint64 missing = store.MissingBytes(storage.addresses);
        const bool isComplete = co_await store.Download(storage.addresses);
        isDone = isCurrent && isComplete && missing >= 0;
    });
    if (!Eventually([&] { return isDone.has_value(); }) || !*isDone)
        qFatal("The bundle check did not end");
    const double tookMs = double(took.nsecsElapsed()) / 1e6;
    // For the meter to see a check that never let the event loop turn.
    QElapsedTimer after;
    after.start();
    if (!Eventually([&] { return after.elapsed() > 100; }))
        qFatal("The event loop is stuck");
    return {meter.longestMs, meter.frozenMs, tookMs};
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    Storage storage;
    const QTemporaryDir folder;

    const QList<double> download = Start(storage, folder.path());
    const QList<double> proven = Start(storage, folder.path());
    QFile::remove(folder.filePath(u"proven.json"_s));
    const QList<double> unproven = Start(storage, folder.path());

    Report report;
    report.Limit("Start with 256 MiB of bundles stored: longest stall", "ms", proven[0], 50);
    Report::Explain("frozen in all", "ms", proven[1]);
    report.Limit("The same, none of them proven before: longest stall", "ms", unproven[0], 50);
    Report::Explain("frozen in all", "ms", unproven[1]);
    Report::Explain("until the check ends", "ms", unproven[2]);
    report.Limit("Download 256 MiB of bundles: longest stall", "ms", download[0], 50);
    Report::Explain("frozen in all", "ms", download[1]);
    Report::Explain("until the check ends", "ms", download[2]);
    return report.ExitCode();
}
