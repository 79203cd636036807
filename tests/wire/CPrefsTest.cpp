/*
 * Checks the enciphered store of named texts: its exact bytes on disk, its difference between
 * empty and absent, and how it takes replaced or damaged files. Each test has a temporary folder
 * of its own with a store over it. Values are read back raw through Content, or through a second
 * store, which shows that they come from the disk and not from the first object's memory.
 */
#include "wire/CPrefs.h"
#include "core/PrivateFile.h"
#include "core/Settings.h"
#include "support/Testing.h"
#include "wire/Aes.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const QString kPhoneFile = u"f7a42fe7211f98ac7a60a285ac3a9e87.bin"_s;
const QString kPasswordFile = u"5f4dcc3b5aa765d61d8327deb882cf99.bin"_s;

class CPrefsTest : public testing::Test
{
protected:
    QByteArray Content(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order of these members matters: settings takes its path from folder, and store is built
    // from settings.
    QTemporaryDir folder;
    const Settings settings{
        .dataDir = folder.path(), .storeKey = "0123456789abcdef0123456789ABCDEF", .storeIv = "fedcba9876543210"};
    CPrefs store{settings};
};

} // namespace

TEST_F(CPrefsTest, WritesTheBytesThatOpenSslMakesIntoOwnerOnlyFiles)
{
    // 65 letters of two UTF-8 bytes each make 130 bytes, past the 127 that seven bits can count.
    const QString longerThanOneLengthByte(65, u'ش');
    store.Set(u"Phone"_s, u"09121234567"_s);
    store.Set(u"Password"_s, longerThanOneLengthByte);

    // From the record stream, put together by hand, through `openssl enc -aes-256-cbc`.
    EXPECT_EQ(Content(kPhoneFile).toBase64(), "Y8XmFg0I5CA3QiL0lrZic+er+FoD70mu+BDHocTzHL+4zCrJbbk0jNYizxfR/W27");
    EXPECT_EQ(Content(kPasswordFile).toBase64(),
              "Y8XmFg0I5CA3QiL0lrZic/drCPRucd64/mGNxWy9zBcKXfOAYH0Ap7YjOjcc72/i5LNTgmGfxEHwzM1Ji1K5JhS27O81RcFW6T7f"
              "pNP5cCBBdZ9bNbWq6/yvbVz1YDI7OGU4supUwDnKqk8sn3FARftwYegbaRdvVEdqvn3lgZtuuxpi/w6SiNcgYYg94Qp7luBwkFub"
              "H+x1JbmbOYZjzQ==");
    // Names are matched without regard to case, so PHONE finds what was stored as Phone.
    EXPECT_EQ(CPrefs(settings).Get(u"PHONE"_s), u"09121234567"_s);
    EXPECT_EQ(CPrefs(settings).Get(u"Password"_s), longerThanOneLengthByte);
    EXPECT_FALSE(QFile::permissions(folder.filePath(kPasswordFile)) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(CPrefsTest, AnEmptyValueIsNotAnAbsentOne)
{
    // Deleting a name that was never stored must do no harm.
    store.Delete(u"Phone"_s);
    EXPECT_TRUE(store.Get(u"Phone"_s).isNull());

    store.Set(u"Phone"_s, u"09121234567"_s);
    store.Set(u"Phone"_s, u""_s);
    EXPECT_TRUE(store.Get(u"Phone"_s).isEmpty());
    EXPECT_FALSE(store.Get(u"Phone"_s).isNull());

    store.Delete(u"phone"_s);
    EXPECT_TRUE(store.Get(u"Phone"_s).isNull());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(CPrefsTest, ReplacesAFileRatherThanTruncatingIt)
{
    store.Set(u"Phone"_s, u"first"_s);
    const QByteArray first = Content(kPhoneFile);
    QFile held(folder.filePath(kPhoneFile));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));

    store.Set(u"Phone"_s, u"second"_s);
    // A file opened before the change still gives the old bytes. Had the store truncated it in
    // place, this handle would see the change.
    EXPECT_EQ(held.readAll(), first);

    // A store whose key does not work must leave the existing file as it is.
    CPrefs(Settings{.dataDir = folder.path(), .storeKey = "unusable"}).Set(u"Phone"_s, u"third"_s);
    EXPECT_EQ(store.Get(u"Phone"_s), u"second"_s);
}

TEST_F(CPrefsTest, DamagedAndForeignFilesReadAsAbsent)
{
    // Seals the records behind a fixed beginning with the right keys, so that nothing but the
    // records can cause a refusal.
    const auto sealed = [this](const char* records) {
        const QByteArray stream = QByteArray::fromHex("00 01000000 ffffffff 01000000 00000000"_ba + records);
        return Aes::Encrypt(stream, settings.storeKey, settings.storeIv);
    };
    const auto read = [this](const QByteArray& content) {
        EXPECT_TRUE(WritePrivateFile(folder.filePath(kPhoneFile), content));
        return store.Get(u"Phone"_s);
    };
    // Proves that the helpers make a readable file; without it the refusals below would show
    // nothing.
    ASSERT_EQ(read(sealed("06 01000000 01 41 0b")), u"A"_s);

    // Fifteen bytes are one short of an AES block, and the third content is sealed with another
    // key. The sealed ones each depart in one place from the records accepted above.
    const QByteArray contents[] = {
        {},
        QByteArray(15, 'x'),
        Aes::Encrypt("text", QByteArray(32, 'k'), settings.storeIv),
        sealed("04 01000000 01 41 0b"),
        sealed("06 01000000 02 41 0b"),
        sealed("06 01000000 01 41 00"),
        sealed("06 01000000 0b"),
        sealed("06 01000000 ffffffffffffffffffffff 0b"),
    };
    for (const QByteArray& content : contents)
        EXPECT_TRUE(read(content).isNull()) << content.toHex().constData();
}
