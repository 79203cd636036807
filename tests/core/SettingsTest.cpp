/*
 * Checks how settings are gathered from the command line and the environment, and what they leave
 * on disk. The fixture gives each test a temporary data folder and an environment object that
 * names it, so the tests share no state. Load goes through the whole parsing, while ForDataDir
 * starts from a folder alone. Preferences are then stored in the folder that the settings name.
 */
#include "core/Settings.h"
#include "core/Preferences.h"
#include "support/Testing.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

class SettingsTest : public testing::Test
{
protected:
    SettingsTest() { environment.insert(u"VUSKHOLD_DATA_DIR"_s, folder.path()); }

    std::optional<Settings> Load(const QString& commandLine) const
    {
        // The first word stands for the program's name. Splitting at spaces means that no argument
        // here can contain one, though a line break stays inside its argument.
        return Settings::Load((u"vuskhold "_s + commandLine).split(u' ', Qt::SkipEmptyParts), environment);
    }

    QTemporaryDir folder;
    QProcessEnvironment environment;
};

} // namespace

TEST_F(SettingsTest, TheCommandLineOverridesTheEnvironment)
{
    EXPECT_FALSE(Load({})->allowInsecure);
    EXPECT_TRUE(Load(u"--allow-insecure"_s)->allowInsecure);
    EXPECT_FALSE(Load({})->legacyTable);
    EXPECT_TRUE(Load(u"--legacy-table"_s)->legacyTable);

    environment.insert(u"VUSKHOLD_SERVER"_s, u"https://one.example/"_s);
    environment.insert(u"VUSKHOLD_HUB_PATH"_s, u"/a+b/c="_s);
    // The value counts, not the mere presence of the variable: "0" leaves the switch off.
    environment.insert(u"VUSKHOLD_ALLOW_INSECURE"_s, u"0"_s);
    environment.insert(u"VUSKHOLD_LEGACY_TABLE"_s, u"1"_s);
    EXPECT_EQ(Load({})->server.toString(), u"https://one.example"_s);
    EXPECT_EQ(Load({})->dataDir, folder.path());
    EXPECT_FALSE(Load({})->allowInsecure);
    EXPECT_TRUE(Load({})->legacyTable);

    // Covers both spellings, with an equals sign and with a space. The slash at the end of the
    // address is dropped, and the hub path, not given here, still comes from the environment.
    const Settings settings = *Load(u"--server=http://two.example:81/api/ --data-dir "_s + folder.filePath(u"a/b"_s));
    EXPECT_EQ(settings.server.toString(), u"http://two.example:81/api"_s);
    EXPECT_EQ(settings.hubPath, u"/a+b/c="_s);
    EXPECT_EQ(settings.dataDir, folder.filePath(u"a/b"_s));
}

TEST_F(SettingsTest, HelpAndBadValuesLeaveTheDiskAlone)
{
    // Help yields an empty optional, whereas a bad value throws.
    EXPECT_FALSE(Load(u"--help"_s));
    EXPECT_THAT(Settings::Help().toStdString(), testing::ContainsRegex("--data-dir <folder> +VUSKHOLD_DATA_DIR"));

    // Messages have to stay on one line even when the bad argument contains a line break, as
    // "two\nlines" does. A folder below /dev/null cannot be made, because that is not a directory.
    for (const QString& commandLine :
         {u"--server ftp://host"_s, u"--server host"_s, u"--server http://"_s, u"--server http://host?a"_s,
          u"--server"_s, u"--data-dir="_s, u"--data-dir /dev/null/x"_s, u"--hub-path hub"_s, u"--store-scheme a://"_s,
          u"--bogus"_s, u"two\nlines"_s, u"--portal-page http://x.example/a"_s,
          u"--telegram-page javascript:alert(1)"_s, u"--instagram-page https://"_s})
        EXPECT_THAT([&] { Load(commandLine); },
                    testing::ThrowsMessage<SettingsError>(testing::Not(testing::HasSubstr("\n"))))
            << commandLine.toStdString();
    // The failed loads named this folder through the environment, so values must be checked before
    // anything is written.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(SettingsTest, EachDataFolderKeepsItsOwnIdentityAndKey)
{
    const Settings first = Settings::ForDataDir(folder.path());
    const Settings again = Settings::ForDataDir(folder.path());
    const Settings other = Settings::ForDataDir(folder.filePath(u"other"_s));

    EXPECT_EQ(first.storeKey.size(), 32);
    EXPECT_EQ(first.storeIv.size(), 16);
    EXPECT_EQ(again.storeKey + again.storeIv, first.storeKey + first.storeIv);
    EXPECT_EQ(again.deviceId, first.deviceId);
    EXPECT_NE(other.storeKey, first.storeKey);
    EXPECT_NE(other.deviceId, first.deviceId);
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files))
        EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));

    // A key file of the wrong length is replaced by a whole key, and the device keeps its
    // identity.
    ASSERT_TRUE(QFile::resize(folder.filePath(u"store-key"_s), 10));
    const Settings mended = Settings::ForDataDir(folder.path());
    EXPECT_EQ(mended.storeKey.size(), 32);
    EXPECT_EQ(mended.deviceId, first.deviceId);
}

TEST_F(SettingsTest, TheDataFolderIsOpenToItsOwnerAlone)
{
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString made = folder.filePath(u"made/here"_s);
    const QString older = folder.filePath(u"older"_s);
    ASSERT_TRUE(QDir().mkpath(older));
    // Opens the existing folder to others first, to show that the settings narrow the permissions
    // of a folder they did not create.
    ASSERT_TRUE(QFile::setPermissions(older, ownerOnly | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther));
    for (const QString& path : {made, older}) {
        const Settings settings = Settings::ForDataDir(path);
        const QFileInfo info(settings.dataDir);
        // Qt's User flags describe the current user and are reported beside the Owner flags, so
        // they are masked out before the comparison.
        EXPECT_EQ(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly)
            << path.toStdString();
    }
}

TEST_F(SettingsTest, AGivenStoreKeyIsUsedAndNeverWrittenOrEchoed)
{
    // 96 hex digits make 48 bytes: the first 32, all 0x41 or 'A', are the key, and the last 16,
    // all 0x42 or 'B', are the IV.
    environment.insert(u"VUSKHOLD_STORE_KEY"_s, u"41"_s.repeated(32) + u"42"_s.repeated(16));
    EXPECT_EQ(Load({})->storeKey, QByteArray(32, 'A'));
    EXPECT_EQ(Load({})->storeIv, QByteArray(16, 'B'));
    EXPECT_FALSE(QFile::exists(folder.filePath(u"store-key"_s)));

    // Six digits are too few for a key. The error may say so, but must not repeat the value, which
    // could end up in a log.
    environment.insert(u"VUSKHOLD_STORE_KEY"_s, u"c0ffee"_s);
    EXPECT_THAT([&] { Load({}); }, testing::ThrowsMessage<SettingsError>(testing::Not(testing::HasSubstr("c0ffee"))));
}

TEST_F(SettingsTest, PreferencesLastAndFallBack)
{
    const Settings settings = *Load({});
    {
        Preferences preferences(settings);
        // The comma matters because Qt's INI format separates list items with it; the text has to
        // come back as one string.
        preferences.SetString(u"name"_s, u"سلام, دنیا"_s);
        preferences.SetInt(u"count"_s, 0);
        preferences.SetFloat(u"volume"_s, 0.1);
        preferences.SetInt(u"gone"_s, 1);
        preferences.DeleteKey(u"gone"_s);
    }
    // A copy, because Qt would answer from its cache of the same file.
    const Settings copy = Settings::ForDataDir(folder.filePath(u"copy"_s));
    // QFile::copy neither creates folders nor overwrites a file, so this relies on ForDataDir
    // having made the folder and no preferences file in it.
    ASSERT_TRUE(QFile::copy(folder.filePath(u"preferences.ini"_s), folder.filePath(u"copy/preferences.ini"_s)));

    const Preferences preferences(copy);
    EXPECT_EQ(preferences.GetString(u"name"_s), u"سلام, دنیا"_s);
    // A stored 0 is told apart from a missing key, which would give the fallback 5.
    EXPECT_EQ(preferences.GetInt(u"count"_s, 5), 0);
    EXPECT_EQ(preferences.GetFloat(u"volume"_s), 0.1);
    // Text that is no number gives the fallback, as a deleted key does.
    EXPECT_EQ(preferences.GetInt(u"name"_s, 5), 5);
    EXPECT_EQ(preferences.GetFloat(u"gone"_s, 10), 10);
    EXPECT_FALSE(preferences.HasKey(u"gone"_s));
}
