#include "core/Clock.h"
#include "core/Settings.h"
#include "standin/Features.h"
#include "standin/SocketFront.h"
#include "standin/signin/Accounts.h"
#include "support/RequestLog.h"
#include "support/Testing.h"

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
    ~BinaryTest() override
    {
        client.kill();
        client.waitForFinished();
    }

    void Start(const QStringList& arguments)
    {
        client.start(BuildPath(u"bin/vuskhold"_s), QStringList{u"--data-dir"_s, dataDir.path()} + arguments);
        ASSERT_TRUE(client.waitForStarted(kPatienceMs));
    }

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
    account.Did = Settings::ForDataDir(dataDir.path()).deviceId;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_LOGGING_RULES"_s, u"vuskhold.*=true"_s);
    client.setProcessEnvironment(environment);
    Start({u"--server"_s, front.Address().toString()});
    const auto isInMenu = [&] { return !log.Of(u"CheckUserSchedules"_s).isEmpty(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return isInMenu() || client.state() != QProcess::Running; }, kPatienceMs));

    const std::string output = client.readAllStandardError().toStdString();
    ASSERT_TRUE(isInMenu()) << output;
    EXPECT_NE(server.PeerOf(account.Tag), nullptr);
    EXPECT_THAT(output, HasSubstr("ResultCheckServer"));
    EXPECT_THAT(output, Not(HasSubstr(".qml")));
    EXPECT_THAT(output, Not(HasSubstr(front.Address().authority().toStdString()))) << "no address is logged";
}

TEST_F(BinaryTest, ABadSettingGivesOneLineAndAFailure)
{
    Start({u"--server"_s, u"ftp://example.test"_s});
    ASSERT_TRUE(client.waitForFinished(kPatienceMs));

    EXPECT_EQ(client.exitCode(), EXIT_FAILURE);
    EXPECT_EQ(client.readAllStandardError().count('\n'), 1);
}

TEST_F(BinaryTest, HelpExplainsTheSettings)
{
    Start({u"--help"_s});
    ASSERT_TRUE(client.waitForFinished(kPatienceMs));

    EXPECT_EQ(client.exitCode(), EXIT_SUCCESS);
    EXPECT_THAT(client.readAllStandardOutput().toStdString(), HasSubstr("VUSKHOLD_SERVER"));
}

} // namespace
