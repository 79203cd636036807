#include "core/Clock.h"
#include "core/Settings.h"
#include "session/SavedLogin.h"
#include "standin/Features.h"
#include "standin/SocketFront.h"
#include "standin/content/Downloads.h"
#include "standin/game/Games.h"
#include "standin/game/Scenario.h"
#include "standin/signin/Accounts.h"
#include "support/RequestLog.h"
#include "support/SecretWatch.h"
#include "support/Testing.h"
#include "wire/CPrefs.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using testing::HasSubstr;
using testing::Not;

namespace {

/// Only a client that is stuck ever reaches it.
constexpr int kPatienceMs = 150'000;

/// The program that players run, in a process of its own.
class BinaryTest : public testing::Test
{
protected:
    // This runs before the members go, so the process has ended before its data directory is
    // removed. Where the client has already exited, both calls have nothing to do.
    ~BinaryTest() override
    {
        client.kill();
        client.waitForFinished();
    }

    // A test may call this again once the process has ended: the data directory is the same, so
    // the second run finds what the first one left. A failed assertion here leaves only this
    // function, not the test that called it.
    void Start(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The tests search the output for what must and must not be in it, so the client has to
        // log in full.
        environment.insert(u"QT_LOGGING_RULES"_s, u"vuskhold.*=true"_s);
        client.setProcessEnvironment(environment);
        client.start(BuildPath(u"bin/vuskhold"_s), QStringList{u"--data-dir"_s, dataDir.path()} + arguments);
        ASSERT_TRUE(client.waitForStarted(kPatienceMs));
    }

    // Declared before the client, so it is destroyed after it.
    QTemporaryDir dataDir;
    QProcess client;
};

TEST_F(BinaryTest, ConnectsThroughTheRedirectSignsInAndReachesTheMenu)
{
    SystemClock clock;
    Standin::Server server(clock, 1);
    Standin::InstallFeatures(server);
    Standin::SocketFront front(server);
    ASSERT_TRUE(front.Listen());
    const RequestLog log(server);
    Classes::User& account = server.Get<Standin::Accounts>().Create(u"Male"_s);
    // The settings are read for the same directory that Start hands over, so the account carries
    // the device id that belongs to this client. It has to be set before the client starts and
    // signs in.
    account.Did = Settings::ForDataDir(dataDir.path()).deviceId;

    Start({u"--server"_s, front.Address().toString()});
    const auto isInMenu = [&] { return !log.Of(u"CheckUserSchedules"_s).isEmpty(); };
    // The wait also ends when the client exits, so a crash shows at once and not after 150
    // seconds. The assertion below then tells the two endings apart and prints the log.
    ASSERT_TRUE(QTest::qWaitFor([&] { return isInMenu() || client.state() != QProcess::Running; }, kPatienceMs));

    const std::string output = client.readAllStandardError().toStdString();
    ASSERT_TRUE(isInMenu()) << output;
    EXPECT_NE(server.PeerOf(account.Tag), nullptr);
    EXPECT_THAT(output, HasSubstr("ResultCheckServer"));
    EXPECT_THAT(output, Not(HasSubstr(".qml")));
    EXPECT_THAT(output, Not(HasSubstr(front.Address().authority().toStdString()))) << "no address is logged";
}

TEST_F(BinaryTest, KilledInADownloadItComesBackSignedInAndGivesNoSecretAway)
{
    using namespace Standin;
    SystemClock clock;
    Server server(clock, 1);
    InstallFeatures(server);
    SocketFront front(server);
    ASSERT_TRUE(front.Listen());
    const RequestLog log(server);
    const SecretWatch secrets(server);
    const Classes::User& account = *server.Get<Accounts>().ByPhone(Accounts::kVeteranPhone);
    CPrefs store(Settings::ForDataDir(dataDir.path()));
    // The login is saved before the first start, so both runs find it and no one has to sign in by
    // hand.
    SavedLogin::Write(store, account.Phone, account.Password);

    const QByteArray bundle(100'000, 'b');
    int downloads = 0;
    server.Get<Downloads>().AddBundle(u"LoadingPages"_s, u"Extra"_s, u"extra.bin"_s, [&] { return bundle; });
    server.site.Publish(Downloads::kStoragePath + u"extra.bin"_s, "application/octet-stream", [&] {
        // The kill comes while the server is answering the first request for the bundle. The
        // second request, from the restarted client, gets the same bytes and is left alone.
        if (++downloads == 1)
            client.kill();
        return bundle;
    });
    QByteArray output;
    // Waits until the condition holds or the client has exited, then asks the condition again,
    // because the wait succeeds in both cases. What the process wrote is added to output on each
    // call, so the search for secrets at the end covers both runs.
    const auto runUntil = [&](const std::function<bool()>& holds) {
        std::ignore = QTest::qWaitFor([&] { return holds() || client.state() != QProcess::Running; }, kPatienceMs);
        output += client.readAllStandardOutput() + client.readAllStandardError();
        return holds();
    };

    Start({u"--server"_s, front.Address().toString()});
    // Both parts matter: a client that exits before it asks for the bundle leaves downloads at 0
    // and fails here.
    ASSERT_TRUE(runUntil([&] { return client.state() != QProcess::Running && downloads == 1; })) << output.data();
    Start({u"--server"_s, front.Address().toString()});
    ASSERT_TRUE(runUntil([&] { return !log.Of(u"CheckUserSchedules"_s).isEmpty(); })) << output.data();
    EXPECT_EQ(log.Of(u"CheckPlayers"_s).last().Personal<Classes::LogRegData>(0).RequestType, u"AutoLoginWithPp"_s);
    EXPECT_EQ(downloads, 2);
    // The download that the kill cut short now lies in the cache whole, and nothing half-written is left beside it.
    const auto copies = [&](bool isWhole) {
        // A whole copy equals the bundle. A part is a shorter, non-empty beginning of it: a file
        // of 40,000 times 'b' counts, while an empty or unreadable file counts as neither.
        QStringList found;
        for (QDirIterator file(dataDir.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            QFile kept(file.next());
            const QByteArray content = kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
            if (isWhole ? content == bundle
                        : !content.isEmpty() && content.size() < bundle.size() && bundle.startsWith(content))
                found.append(file.fileName());
        }
        return found;
    };
    // The menu can be reached before the file is in place, so this waits for it. Exactly one copy
    // may exist, wherever in the data directory it lies.
    EXPECT_TRUE(QTest::qWaitFor([&] { return copies(true).size() == 1; }, kPatienceMs))
        << copies(true).join(u' ').toStdString();
    EXPECT_THAT(copies(false), testing::IsEmpty());

    // A machine too busy for voice ends the connection instead of reaching the table.
    const Scenario& scenario = *Games::FindScenario(Enums::GameScenarioEnum::Classic);
    server.Get<Games>().Start({.scenario = scenario.id, .players = {account.Tag}});
    ASSERT_TRUE(runUntil([&] { return log.Of(scenario.hubMethod).size() >= 2 || !server.PeerOf(account.Tag); }));

    // First make sure that the watch knows these kinds of secrets, since finding none of them
    // would otherwise prove nothing.
    EXPECT_THAT(secrets.Kinds(), testing::IsSupersetOf({u"password"_s, u"voice token"_s, u"game keys"_s}));
    EXPECT_THAT(secrets.FoundIn(output), testing::IsEmpty());
    EXPECT_THAT(secrets.FoundUnder(dataDir.path()), testing::IsEmpty());
    // The transport's tokens stay inside the front, so they are known by their looks.
    const QRegularExpression token(uR"((?=[\w+/]*\d)[\w+/]{32})"_s);
    // The pattern wants 32 characters in a row out of letters, digits, underscore, plus and slash,
    // with a digit in the run, so a long plain word does not match. Without a match captured() is
    // empty; with one, the failure prints what was found.
    EXPECT_EQ(token.match(QString::fromUtf8(output)).captured(), QString());
}

TEST_F(BinaryTest, ABadSettingGivesOneLineAndAFailure)
{
    Start({u"--server"_s, u"ftp://example.test"_s});
    ASSERT_TRUE(client.waitForFinished(kPatienceMs));

    EXPECT_EQ(client.exitCode(), EXIT_FAILURE);
    // Start has turned the logging on, and even so the complaint must be the only line.
    EXPECT_EQ(client.readAllStandardError().count('\n'), 1);
}

TEST_F(BinaryTest, HelpExplainsTheSettings)
{
    Start({u"--help"_s});
    ASSERT_TRUE(client.waitForFinished(kPatienceMs));

    EXPECT_EQ(client.exitCode(), EXIT_SUCCESS);
    // Help goes to standard output and ends in success, whereas a bad setting is reported on
    // standard error.
    EXPECT_THAT(client.readAllStandardOutput().toStdString(), HasSubstr("VUSKHOLD_SERVER"));
}

} // namespace
