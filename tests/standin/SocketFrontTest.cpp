/*
 * Checks the server over real sockets, first inside the test process with a HubClient talking to a
 * SocketFront, then as a separate program with a Node client. Results arrive through the event
 * loop, so the tests wait with Eventually instead of looking right after a call.
 */
#include "standin/SocketFront.h"
#include "core/Clock.h"
#include "net/HttpClient.h"
#include "net/HubClient.h"
#include "net/Negotiation.h"
#include "standin/Server.h"
#include "support/Eventually.h"
#include "support/HubRecorder.h"
#include "support/Testing.h"

#include <QProcess>
#include <QScopeGuard>

using Standin::Peer;
using testing::ElementsAre;

namespace {

class StandinSockets : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(front.Listen()); }

    QUrl At(const QString& path) const { return server.site.AddressOf(path); }
    // A failed ASSERT returns from Await alone, so the calling test runs on.
    void Await(const QString& event)
    {
        ASSERT_TRUE(Eventually([&] { return seen.Saw(event); }));
    }

    // Clearing the events first keeps a second Connect in the same test from being satisfied by
    // the first one's event.
    void Connect()
    {
        seen.events.clear();
        hub.Open(At(u"/hub/suffix"_s));
        Await(u"connected"_s);
    }

    // The order matters: members are built from those above them and destroyed in reverse, so the
    // client goes before the front and the server it talks to.
    ManualClock clock;
    Standin::Server server{clock, 1};
    Standin::SocketFront front{server};
    HttpClient http{clock};
    HubClient hub{http, clock};
    HubRecorder seen{hub};
};

bool Opens(const QUrl& url, const QString& accessToken)
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + accessToken.toLatin1());
    QWebSocket socket;
    socket.open(request);
    // Right after open the socket is still connecting, so an unconnected state means that the
    // attempt has failed. Returning destroys the socket, which ends the connection.
    EXPECT_TRUE(Eventually([&] { return socket.isValid() || socket.state() == QAbstractSocket::UnconnectedState; }));
    return socket.isValid();
}

} // namespace

TEST_F(StandinSockets, CarriesMessagesBothWaysThroughARedirectAndEndsAsTold)
{
    server.On(
        u"Echo"_s,
        [](Peer& peer, const Message& request) {
            peer.Send(u"Echoed"_s, {request.Raw(0)});
            peer.Close(u"Enough"_s);
        },
        Standin::Server::Access::Anyone);
    // Four letters repeated make 200,000 characters, or 400,000 bytes in UTF-8, so a large message
    // has to survive both directions.
    const QString text = u"سلام"_s.repeated(50000);
    Connect();
    hub.Send(u"Echo"_s, {text});
    Await(u"failed"_s);

    EXPECT_THAT(seen.events, ElementsAre(u"redirected"_s, u"connected"_s, u"Echoed"_s, u"failed"_s));
    EXPECT_TRUE(seen.arguments[u"Echoed"_s] == QJsonArray{text});
    EXPECT_EQ(seen.error, u"Enough"_s);
}

TEST_F(StandinSockets, ForgetsAPeerWhicheverSideDropsTheLine)
{
    Connect();
    EXPECT_EQ(server.Peers().size(), 1);
    hub.Close();
    EXPECT_TRUE(Eventually([&] { return server.Peers().isEmpty(); }));

    Connect();
    front.CutConnections();
    Await(u"failed"_s);
    EXPECT_TRUE(Eventually([&] { return server.Peers().isEmpty(); }));
}

TEST_F(StandinSockets, AdmitsASocketOnlyWithBothTokensAndOnlyOnce)
{
    const auto negotiate = [&] { return Pending(Negotiate(http, {}, At(u"/hub"_s), {}, 1, [] {})).Result(); };
    const HubEndpoint first = negotiate();
    const HubEndpoint second = negotiate();

    // The mixed pair is tried first: its failure must not use up the first endpoint, which still
    // opens once afterwards.
    EXPECT_FALSE(Opens(second.socketUrl, first.accessToken));
    EXPECT_TRUE(Opens(first.socketUrl, first.accessToken));
    EXPECT_FALSE(Opens(first.socketUrl, first.accessToken));

    HttpRequest uninvited(At(u"/game/negotiate"_s));
    uninvited.method = HttpRequest::Method::Post;
    EXPECT_EQ(Pending(http.Fetch(uninvited)).Result().status, 401);
}

TEST(StandinProgram, SpeaksWithMicrosoftsClient)
{
    QProcess standin;
    // Port 0 lets the system choose a free port, which the greeting then tells.
    standin.start(BuildPath(u"bin/vuskhold-standin"_s), {u"--port"_s, u"0"_s});
    // Stops the program on the early return of a failed ASSERT too.
    const auto stop = qScopeGuard([&] {
        standin.kill();
        standin.waitForFinished(-1);
    });
    ASSERT_TRUE(Eventually([&] { return standin.canReadLine(); }));
    const QString greeting = QString::fromUtf8(standin.readLine()).trimmed();
    ASSERT_THAT(greeting.toStdString(), testing::MatchesRegex("Listening on http://127\\.0\\.0\\.1:[0-9]+"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"NODE_PATH"_s, BuildPath(u"npm/node_modules"_s));
    QProcess node;
    node.setProcessEnvironment(environment);
    node.start(u"node"_s, {SourcePath(u"tests/standin/ReferenceClient.js"_s), greeting.section(u' ', -1)});
    ASSERT_TRUE(Eventually([&] { return node.state() == QProcess::NotRunning; }));

    EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().constData();
    EXPECT_EQ(QString::fromUtf8(node.readAllStandardOutput()), u"LogOrReg\nLogged کاوه\n"_s);
}

TEST(StandinProgram, ABadOptionOrATakenPortGivesOneLineAndAFailure)
{
    // Stays open through the loop, so that the last option names a port in use. The first fails
    // because ports end at 65535.
    Standin::WebServer taken;
    ASSERT_TRUE(taken.Listen());
    for (const QString& option :
         {u"--port=70000"_s, u"--seed=many"_s, u"--colour"_s, u"stray"_s, u"--port=%1"_s.arg(taken.Address().port())}) {
        SCOPED_TRACE(option.toStdString());
        QProcess standin;
        standin.start(BuildPath(u"bin/vuskhold-standin"_s), {option});
        ASSERT_TRUE(Eventually([&] { return standin.state() == QProcess::NotRunning; }));
        EXPECT_EQ(standin.exitCode(), 1);
        EXPECT_EQ(standin.readAllStandardError().count('\n'), 1);
    }
}
