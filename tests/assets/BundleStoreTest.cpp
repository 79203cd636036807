/*
 * Runs a real BundleStore over a temporary folder and a FakeStorage that plays the server. Publish
 * offers a file through the catalogue, Serve replaces the bytes that the server answers with, and
 * Install brings a file all the way into the store. The order matters: a published file is unknown
 * to the store until UpdateCatalog has read the catalogue, and only then can Download fetch it.
 * Several tests build a second store over the same folder, which stands for the next run of the
 * program and shows what was really kept on the disk.
 */
#include "assets/Assets.h"
#include "support/FakeStorage.h"
#include "support/Testing.h"

#include <QThreadPool>
#include <QTimer>

using testing::ElementsAre;

// Members are built in the order of their declaration: the store belongs to the storage and the
// assets refer to the store, so neither line may move up.
class Bundles : public testing::Test
{
protected:
    /// All but the store's record of what it has proven.
    QStringList StoredFiles() const
    {
        QStringList files = QDir(storage.folder.path()).entryList(QDir::Files);
        // Dropped so that the tests can list the folder's content exactly, whether or not the
        // record has been written yet.
        files.removeAll(u"proven.json"_s);
        return files;
    }

    FakeStorage storage;
    BundleStore& store = storage.store;
    Assets assets{store};
};

TEST_F(Bundles, DownloadsWhatIsMissingWithByteProgressAndKeepsItAcrossRuns)
{
    ASSERT_TRUE(storage.Install(u"Old"_s, "already here"));
    // A and SameAsA name the same file with the same content, so they must be fetched and counted
    // once.
    storage.Publish(u"A"_s, u"a.bin"_s, QByteArray(100, 'a'));
    storage.Publish(u"SameAsA"_s, u"a.bin"_s, QByteArray(100, 'a'));
    storage.Publish(u"Kaveh/Default"_s, u"models/b b.glb"_s, QByteArray(100, 'b'));
    storage.Publish(u"Unwanted"_s, u"c.bin"_s, "c");
    const QStringList wanted{u"Old"_s, u"A"_s, u"SameAsA"_s, u"Kaveh/Default"_s, u"BuiltIn"_s};
    ASSERT_TRUE(Awaited(store.UpdateCatalog()));
    // 100 bytes for a.bin plus 100 for the model. Old is already stored, BuiltIn is not in the
    // catalogue and adds nothing, and c.bin was not asked for.
    EXPECT_EQ(store.MissingBytes(wanted), 200);

    // Set back so that only the download below is counted.
    storage.heldBytes = 0;
    QList<qint64> steps;
    // The handler refers to locals of this test and is not disconnected, so the store must not
    // download again once the test's body has ended.
    QObject::connect(&store, &BundleStore::progress, [&](qint64 received, qint64 total) {
        steps << received;
        EXPECT_EQ(total, 200);
    });
    ASSERT_TRUE(Awaited(store.Download(wanted)));
    // Each of the two files arrives in halves of 50 bytes, and the count runs on from one file to
    // the next instead of starting over.
    EXPECT_THAT(steps, ElementsAre(50, 100, 150, 200));

    EXPECT_EQ(storage.heldBytes, 0) << "the files went straight to the disk";

    // Given neither a server address nor a catalogue update: what it knows comes from the folder
    // alone.
    const BundleStore nextRun(storage, storage.folder.path());
    EXPECT_EQ(nextRun.MissingBytes(wanted), 0);
    EXPECT_EQ(Assets(nextRun).Data(u"SameAsA"_s), QByteArray(100, 'a'));
    EXPECT_TRUE(Assets(nextRun).File(u"Kaveh/Default"_s).endsWith(u".glb"));
    // Listed in the catalogue but never downloaded, so there is no path to give.
    EXPECT_TRUE(Assets(nextRun).File(u"Unwanted"_s).isEmpty());
}

TEST_F(Bundles, AFileThatIsNotWhatTheCatalogueSaysIsNeverStored)
{
    storage.Publish(u"A"_s, u"a.bin"_s, "right");
    ASSERT_TRUE(Awaited(store.UpdateCatalog()));
    // "wrong" is as long as "right", so only the hash can tell them apart. The others are one byte
    // short, right at the start but too long, and empty.
    for (const char* served : {"wrong", "righ", "right and more", ""}) {
        storage.Serve(u"a.bin"_s, served);
        EXPECT_FALSE(Awaited(store.Download({u"A"_s}))) << served;
        // Even a partly received file would show up in this list.
        EXPECT_THAT(StoredFiles(), ElementsAre(u"catalog.json"_s));
    }
    // The failed attempts must not keep a later one from succeeding.
    storage.Serve(u"a.bin"_s, "right");
    EXPECT_TRUE(Awaited(store.Download({u"A"_s})));
}

TEST_F(Bundles, OnlyAModelKeepsASuffixForTheLoaderToGoBy)
{
    // Only the last suffix counts, and it is kept in lower case: M.GLB is stored with .glb, while
    // m.glb.obj gets none.
    for (const auto& [file, suffix] : {std::pair{u"m.glb"_s, u".glb"_s},
                                       {u"models/M.GLB"_s, u".glb"_s},
                                       {u"m.fbx"_s, u""_s},
                                       {u"m.GlTF"_s, u".gltf"_s},
                                       {u"m.obj"_s, u""_s},
                                       {u"m.glb.obj"_s, u""_s},
                                       {u"p.png"_s, u""_s},
                                       {u"noise"_s, u""_s}}) {
        // The file's name serves as its content, so each case has a hash, and with it a stored
        // file, of its own.
        const QByteArray bytes = file.toUtf8();
        storage.Publish(file, file, bytes);
        ASSERT_TRUE(Awaited(store.UpdateCatalog()) && Awaited(store.Download({file})));
        const QString stored = QFileInfo(assets.File(file)).fileName();
        EXPECT_EQ(stored, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + suffix)
            << file.toStdString();
    }
}

TEST_F(Bundles, AFileChangedOnTheDiskIsFetchedAgain)
{
    ASSERT_TRUE(storage.Install(u"A"_s, "right"));
    const QString path = assets.File(u"A"_s);
    QFile file(path);
    // Five bytes for five, so the size alone does not give the change away.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("wrong") == 5);
    // Closing writes the bytes out before the next store looks at the file.
    file.close();

    BundleStore nextRun(storage, storage.folder.path());
    EXPECT_EQ(nextRun.File(u"A"_s), QString());
    EXPECT_EQ(nextRun.MissingBytes({u"A"_s}), 5);
    // The checks above needed only the folder; fetching needs to know the server.
    nextRun.SetStorageAddress(FakeStorage::kAddress);
    ASSERT_TRUE(Awaited(nextRun.Download({u"A"_s})));
    EXPECT_EQ(Assets(nextRun).Data(u"A"_s), "right");
}

/// Whether the event loop turned while the task ran, as it does while a worker thread hashes.
bool TurnsWhile(Task<bool> task)
{
    // The task is under way before the timer starts, so work done on this thread would be finished
    // by the time the timer fires.
    Pending<bool> pending(std::move(task));
    // Empty means that the timer has not fired yet, which is different from having fired after the
    // task was done.
    std::optional<bool> turned;
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&] { turned = !pending.IsDone(); });
    look.start(0);
    EXPECT_TRUE(pending.Result());
    // A task that finishes at once may return before the loop has turned, so the timer is given
    // its chance here.
    EXPECT_TRUE(Eventually([&] { return turned.has_value(); }));
    return turned.value_or(false);
}

TEST_F(Bundles, ALargeFileIsHashedAwayFromTheWindowAndNotAgainWhileItStaysAsItWas)
{
    // 8 MiB, enough for the hashing to be still going on when the timer looks.
    const QByteArray large(8 * 1024 * 1024, 'l');
    storage.Publish(u"Large"_s, u"large.bin"_s, large);
    ASSERT_TRUE(Awaited(store.UpdateCatalog()));
    EXPECT_TRUE(TurnsWhile(store.Download({u"Large"_s}))) << "the download's hash";
    EXPECT_EQ(assets.Data(u"Large"_s), large);

    // Without the record the stored file is still there, but nothing vouches for its content until
    // it has been hashed again.
    ASSERT_TRUE(QFile::remove(storage.folder.filePath(u"proven.json"_s)));
    BundleStore unproven(storage, storage.folder.path());
    unproven.SetStorageAddress(FakeStorage::kAddress);
    EXPECT_TRUE(unproven.File(u"Large"_s).isEmpty()) << "not used before it is proven";
    EXPECT_TRUE(TurnsWhile(unproven.UpdateCatalog())) << "the proof of what was stored";
    EXPECT_EQ(Assets(unproven).Data(u"Large"_s), large);

    // This third store finds the record that the second one wrote after its proof.
    BundleStore proven(storage, storage.folder.path());
    proven.SetStorageAddress(FakeStorage::kAddress);
    EXPECT_EQ(Assets(proven).Data(u"Large"_s), large) << "proven at once by its size and time";
    // IsDone is asked before the event loop gets another turn, so the update must have finished
    // without waiting for a worker.
    Pending<bool> update(proven.UpdateCatalog());
    EXPECT_TRUE(update.IsDone()) << "nothing was read again";
    EXPECT_EQ(proven.MissingBytes({u"Large"_s}), 0);
}

TEST_F(Bundles, ADownloadDroppedWhileItIsHashedLeavesNothingBehind)
{
    storage.Publish(u"Large"_s, u"large.bin"_s, QByteArray(8 * 1024 * 1024, 'l'));
    ASSERT_TRUE(Awaited(store.UpdateCatalog()));
    // Held in an optional so that the running download can be destroyed in the middle, by reset
    // below.
    std::optional<Pending<bool>> download(store.Download({u"Large"_s}));
    ASSERT_FALSE(download->IsDone());
    download.reset();
    // First the worker finishes, then the events it posted are delivered. The other way round, a
    // late result could still be waiting in the queue when the folder is checked.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_THAT(StoredFiles(), ElementsAre(u"catalog.json"_s));
    EXPECT_TRUE(store.File(u"Large"_s).isEmpty());
}

TEST_F(Bundles, ALongNameFromTheServerGoesIntoTheLogCut)
{
    // Static because a message handler is a plain function pointer, so the lambda cannot capture
    // anything.
    static QStringList lines;
    QLoggingCategory::setFilterRules(u"vuskhold.assets.bundles.info=true"_s);
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines << line; });
    // A failed ASSERT returns from the test early; the guard puts the handler and the filter rules
    // back even then.
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules({});
    });
    storage.Publish(u"A"_s, QString(200'000, u'a'), "content");
    // The wrong content makes the download fail, which gives the store a reason to log the
    // overlong name.
    storage.Serve(QString(200'000, u'a'), "not the content");
    ASSERT_TRUE(Awaited(store.UpdateCatalog()));
    EXPECT_FALSE(Awaited(store.Download({u"A"_s})));
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : std::as_const(lines))
        EXPECT_LT(line.size(), 400);
}

TEST(BundleLimits, ADownloadStaysUnderTheTotalAndLeavesTheDiskRoom)
{
    // A takes 100 of the 150 bytes. B would make it 200 and is refused, while C makes it exactly
    // 150, which is still allowed.
    FakeStorage small({.maxStoredBytes = 150, .keepFreeBytes = 0});
    ASSERT_TRUE(small.Install(u"A"_s, QByteArray(100, 'a')));
    EXPECT_FALSE(small.Install(u"B"_s, QByteArray(100, 'b')));
    EXPECT_TRUE(small.store.File(u"B"_s).isEmpty());
    EXPECT_TRUE(small.Install(u"C"_s, QByteArray(50, 'c')));

    // Half of the largest qint64 is more free space than a disk has, so even 100 bytes are refused
    // although the total would allow them.
    FakeStorage full({.maxStoredBytes = 1000, .keepFreeBytes = std::numeric_limits<qint64>::max() / 2});
    EXPECT_FALSE(full.Install(u"A"_s, QByteArray(100, 'a')));
    EXPECT_EQ(QDir(full.folder.path()).entryList(QDir::Files), QStringList{u"catalog.json"_s});
}

TEST_F(Bundles, ABadCatalogueFailsAndLeavesTheLastOneInForce)
{
    // Nothing has been published yet, so the server has no catalogue to give.
    EXPECT_FALSE(Awaited(store.UpdateCatalog())) << "not found";
    ASSERT_TRUE(storage.Install(u"A"_s, "kept"));

    // The hash below has the right form, 64 hexadecimal digits, so each filled-in entry has just
    // one bad field: the file, the size or the hash.
    const QString entry = uR"({"Bundles":[{"Address":"A","File":"%1","Size":%2,"Sha256":"%3"}]})"_s;
    const QString hash(64, u'a');
    for (const QString& catalog : {u"<html>"_s, u"{}"_s, entry.arg(u"../up", u"1", hash), entry.arg(u"a", u"-1", hash),
                                   entry.arg(u"a", u"1", u"../../etc/passwd")}) {
        storage.Serve(u"catalog.json"_s, catalog.toUtf8());
        EXPECT_FALSE(Awaited(store.UpdateCatalog())) << qPrintable(catalog);
        EXPECT_EQ(assets.Data(u"A"_s), "kept");
    }
}

TEST_F(Bundles, FilesThatTheCatalogueDropsAreRemoved)
{
    ASSERT_TRUE(storage.Install(u"A"_s, "first"));
    ASSERT_TRUE(storage.Install(u"A"_s, "second"));
    EXPECT_EQ(assets.Data(u"A"_s), "second");
    // The catalogue and the second content; the file of the first one went when no address named
    // it any more.
    EXPECT_EQ(StoredFiles().size(), 2);

    storage.Serve(u"catalog.json"_s, R"({"Bundles":[]})");
    EXPECT_TRUE(Awaited(store.UpdateCatalog()));
    // An address that the catalogue does not list is no failure: there is simply nothing to fetch.
    EXPECT_TRUE(Awaited(store.Download({u"A"_s})));
    EXPECT_THAT(StoredFiles(), ElementsAre(u"catalog.json"_s));
}

TEST_F(Bundles, ATipFileIsOneStepUnderItsFolder)
{
    ASSERT_TRUE(storage.Install(u"ScenarioTips/Classic/Data"_s, "tips"));
    // Makes a/b a name that would find a file if it were joined to the folder, so an empty answer
    // below means that the name itself was refused.
    ASSERT_TRUE(storage.Install(u"ScenarioTips/a/b/Data"_s, "aside"));
    EXPECT_EQ(assets.TipFile(u"Classic"_s), "tips");
    for (const QString& name : {u"a/b"_s, u".."_s, u""_s})
        EXPECT_TRUE(assets.TipFile(name).isEmpty()) << name.toStdString();
}

TEST_F(Bundles, AnAddressNeverLeavesItsRoot)
{
    // Shows that the file is really there one step above the root, so the empty answer below is a
    // refusal and not a missing file.
    ASSERT_TRUE(QFile::exists(u":/assets/data/../icons.json"_s));
    EXPECT_TRUE(assets.Data(u"../icons.json"_s).isEmpty());

    storage.Publish(u"../../escape"_s, u"a.bin"_s, "x");
    ASSERT_TRUE(Awaited(store.UpdateCatalog()) && Awaited(store.Download({u"../../escape"_s})));
    // The address only looks the file up; the file lies in the store's folder under its hash.
    // Canonical paths are compared because the temporary folder may be reached through a link.
    EXPECT_EQ(QFileInfo(assets.File(u"../../escape"_s)).canonicalPath(), QDir(storage.folder.path()).canonicalPath());
}
