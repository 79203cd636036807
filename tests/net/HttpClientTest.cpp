/*
 * Tests the HTTP client against a real server on loopback, and the transport policy against a
 * made-up resolver. A test scripts the server's raw answer, starts a fetch and either waits for
 * its result or holds it open while it writes bytes and moves the manual clock. Network traffic
 * runs in real time, which is why the tests wait for it with Eventually, whereas retry pauses,
 * stalls and deadlines pass only when the clock is advanced. The policy tests need no server and
 * ask directly which address may lead to which.
 */
#include "net/HttpClient.h"
#include "core/Clock.h"
#include "standin/web/WebServer.h"
#include "support/Eventually.h"
#include "support/Testing.h"

#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

using Standin::WebRequest;
using Standin::WebServer;

namespace {

// Status 307 obliges the client to repeat the request with the same method, which the redirect
// test relies on for its POST. The empty body is announced, so the answer is complete before the
// socket closes.
void Redirect(QTcpSocket& socket, const QString& location)
{
    socket.write("HTTP/1.1 307 Moved\r\nLocation: " + location.toUtf8() + "\r\nContent-Length: 0\r\n\r\n");
    socket.disconnectFromHost();
}

/// A server whose answers the test writes; while `answer` is unset, requests are left hanging.
struct ScriptedSite : WebServer
{
    ScriptedSite()
    {
        // A constructor cannot use the ASSERT_ macros, since they return from the function on
        // failure.
        EXPECT_TRUE(Listen());
        connect(this, &WebServer::requested, this, [this](const WebRequest& request, QTcpSocket& socket) {
            // The request is recorded before the answer runs, so an answer that looks at the count
            // sees 1 on the first request.
            requests.append(request);
            client = &socket;
            if (answer)
                answer(socket);
        });
    }

    std::function<void(QTcpSocket&)> answer;
    QList<WebRequest> requests;
    // Turns null once the server deletes the socket, which the tests read as the connection being
    // gone.
    QPointer<QTcpSocket> client;
};

class HttpClientTest : public testing::Test
{
protected:
    // Runs a request to its end in one go. Tests that must write bytes or move the clock in
    // between hold a Pending of their own.
    HttpResponse Fetch() { return Pending(http.Fetch(request)).Result(); }

    /// Starts an answer of ten bytes, and waits until the client has the first four.
    void SendFirstBytes()
    {
        // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on after it.
        ASSERT_TRUE(Eventually([this] { return site.client; }));
        site.client->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123");
        ASSERT_TRUE(Eventually([this] { return progress.size() == 1; }));
    }

    void SetUp() override
    {
        request.onProgress = [this](qint64 received, qint64 total) { progress.append({received, total}); };
    }

    // The order of these members matters: the client takes the clock and the request takes the
    // address of the listening site, so clock and site must be built first. They are destroyed in
    // reverse, so the client goes before both.
    ManualClock clock;
    ScriptedSite site;
    HttpClient http{clock};
    // The odd path serves as a marker: the retry test checks that it does not turn up in an error
    // text.
    HttpRequest request{QUrl(site.Address().toString() + u"/secret-path"_s)};
    QList<std::pair<qint64, qint64>> progress;
};

} // namespace

TEST(TransportPolicy, AllowsPlainHttpOnlyToThisMachine)
{
    struct Case
    {
        const char* url;
        bool byDefault;
        bool whenInsecure;
    };
    for (const Case& c : {Case{"https://example.org", true, true},
                          {"http://127.0.0.1:7780", true, true},
                          {"http://[::1]/", true, true},
                          {"http://LOCALHOST/", true, true},
                          {"http://example.org", false, true},
                          {"http://192.168.1.2", false, true},
                          {"http://localhost.example.org", false, true},
                          {"http://127.0.0.1@example.org", false, true},
                          {"file:///etc/passwd", false, false},
                          {"file://localhost/etc/passwd", false, false},
                          {"", false, false}}) {
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(TransportPolicy{}.Allows(url), c.byDefault) << c.url;
        EXPECT_EQ(TransportPolicy{.allowInsecure = true}.Allows(url), c.whenInsecure) << c.url;
    }
}

/// Names as a resolver would give them, and this machine on 192.168.1.20 besides loopback.
TransportPolicy PolicyWithNames(bool allowInsecure = false)
{
    // The resolver takes the name by value because it is a coroutine, whose body may run after the
    // caller's string is gone.
    return {.allowInsecure = allowInsecure,
            .resolve = [](QString name) -> Task<QList<QHostAddress>> {
                static const QHash<QString, QList<QHostAddress>> names{
                    {u"game.example"_s, {QHostAddress(u"203.0.113.5"_s)}},
                    {u"cdn.example"_s, {QHostAddress(u"198.51.100.7"_s), QHostAddress(u"2001:db8::7"_s)}},
                    {u"me.example"_s, {QHostAddress(u"192.168.1.20"_s)}},
                    {u"metadata.example"_s, {QHostAddress(u"169.254.169.254"_s)}},
                    {u"split.example"_s, {QHostAddress(u"203.0.113.9"_s), QHostAddress(u"10.0.0.1"_s)}},
                    {u"router.example"_s, {QHostAddress(u"192.168.1.1"_s)}},
                    {u"lan.example"_s, {QHostAddress(u"192.168.1.30"_s), QHostAddress(u"fd12::30"_s)}},
                };
                // A name missing from the table gives an empty list, which is how nowhere.example
                // fails to resolve.
                co_return names.value(name);
            },
            .ownAddresses = [] { return QList<QHostAddress>{QHostAddress(u"192.168.1.20"_s)}; }};
}

TEST(TransportPolicy, ANamedAddressReachesNoFurtherThanTheServerThatNamedIt)
{
    // One pair of addresses: the server that names an address, the address it names, and whether
    // the client may go there. An empty origin means that no server named it.
    struct Case
    {
        const char* origin;
        const char* next;
        bool allowed;
    };
    const Case cases[] = {
        {"https://game.example", "https://cdn.example/a", true},
        {"", "https://game.example/", true},
        {"https://game.example", "https://172.32.0.1/", true},
        // A loopback origin, as the stand-in is, may name loopback, or anything else.
        {"http://127.0.0.1:7780", "http://localhost:7781/", true},
        {"http://127.0.0.1:7780", "http://127.0.0.1:7781/", true},
        {"http://localhost", "https://game.example/", true},
        {"http://127.0.0.1", "https://192.168.1.1/", true},
        // This machine, however it is spelt.
        {"https://game.example", "http://127.0.0.1:7780/", false},
        {"https://game.example", "https://127.0.0.1/", false},
        {"https://game.example", "https://2130706433/", false},
        {"https://game.example", "https://0177.0.0.1/", false},
        {"https://game.example", "https://0x7f.1/", false},
        {"https://game.example", "https://127.0.0.1./", false},
        {"https://game.example", "https://[::ffff:127.0.0.1]/", false},
        {"https://game.example", "http://[::1]/", false},
        {"https://game.example", "http://LocalHost./", false},
        {"https://game.example", "http://admin.localhost/", false},
        {"https://game.example", "http://0.0.0.0:631/", false},
        {"https://game.example", "https://0/", false},
        {"https://game.example", "http://[::]:631/", false},
        {"https://game.example", "https://192.168.1.20/", false},
        {"https://game.example", "https://me.example/", false},
        // Link-local and private ranges, and names that lead there.
        {"https://game.example", "https://169.254.169.254/latest/", false},
        {"https://game.example", "https://[::ffff:169.254.169.254]/", false},
        {"https://game.example", "https://metadata.example/", false},
        {"https://game.example", "https://[fe80::1]/", false},
        {"https://game.example", "https://10.0.0.1/", false},
        {"https://game.example", "https://172.16.5.5/", false},
        {"https://game.example", "https://172.31.255.255/", false},
        {"https://game.example", "https://192.168.1.1/", false},
        {"https://game.example", "https://[fc00::1]/", false},
        {"https://game.example", "https://[fd12:3456::1]/", false},
        {"https://game.example", "https://split.example/", false},
        {"https://game.example", "https://nowhere.example/", false},
        // IPv6 that carries an IPv4 address leads where that does: translated, NAT64, 6to4, Teredo's client.
        {"https://game.example", "https://[::ffff:0:7f00:1]/", false},
        {"https://game.example", "https://[::a00:1]/", false},
        {"https://game.example", "https://[64:ff9b::7f00:1]/", false},
        {"https://game.example", "https://[64:ff9b::a9fe:a9fe]/", false},
        {"https://game.example", "https://[64:ff9b:1::1]/", false},
        {"https://game.example", "https://[2002:c0a8:101::1]/", false},
        {"https://game.example", "https://[2001:0:cb00:7100::80ff:fffe]/", false},
        {"https://game.example", "https://[2001:0:c0a8:101::3fff:fdd2]/", false},
        {"https://game.example", "https://[fec0::1]/", false},
        {"https://game.example", "https://[64:ff9b::cb00:7105]/", true},
        {"https://game.example", "https://[2001:0:cb00:7100::3fff:fdd2]/", true},
        {"https://192.168.1.1", "https://[64:ff9b::c0a8:107]/", true},
        // Multicast and broadcast are never a server, whoever names them.
        {"https://game.example", "https://224.0.0.251/", false},
        {"http://127.0.0.1", "https://224.0.0.251/", false},
        {"http://127.0.0.1", "https://255.255.255.255/", false},
        {"http://127.0.0.1", "https://[ff02::fb]/", false},
        {"http://127.0.0.1", "https://[64:ff9b::e000:fb]/", false},
        // A server on the player's network under two ranges may name itself at either.
        {"https://lan.example", "https://lan.example/picture.png", true},
        {"https://lan.example", "https://192.168.1.30/", false},
        // From a private origin, only its own range.
        {"https://router.example", "https://192.168.1.7/", true},
        {"https://192.168.1.1", "https://cdn.example/", true},
        {"https://192.168.1.1", "https://10.0.0.1/", false},
        {"https://192.168.1.1", "https://192.168.1.20/", false},
        {"https://192.168.1.1", "https://127.0.0.1/", false},
        {"https://10.1.2.3", "https://169.254.169.254/", false},
        // An origin that no longer resolves is taken for the internet.
        {"https://nowhere.example", "https://cdn.example/", true},
        {"https://nowhere.example", "https://10.0.0.1/", false},
        {"https://game.example", "file:///etc/passwd", false},
    };
    // The setting for insecure transport must not change a single answer: it concerns encryption,
    // not how far a server may reach.
    for (const bool insecure : {false, true}) {
        const TransportPolicy policy = PolicyWithNames(insecure);
        for (const Case& c : cases) {
            const QUrl origin(QString::fromLatin1(c.origin));
            const QUrl next(QString::fromLatin1(c.next));
            // Admits may have to resolve names first, so its answer is a task that Pending runs to
            // the end.
            EXPECT_EQ(Pending(policy.Admits(origin, next)).Result(), c.allowed)
                << c.origin << " to " << c.next << " insecure " << insecure;
        }
    }
}

TEST(TransportPolicy, AServerReachesNoFurtherThanWhereItWasFoundWhateverItsNameComesToResolveTo)
{
    // Shared between the test and the resolver, so that the test can point a name elsewhere while
    // the policy is in use.
    const auto at = std::make_shared<QHash<QString, QString>>();
    const TransportPolicy policy{.resolve = [at](QString name) -> Task<QList<QHostAddress>> {
        co_return QList<QHostAddress>{QHostAddress(at->value(name))};
    }};
    const auto admits = [&](const char* origin, const char* next) {
        return Pending(policy.Admits(QUrl(QString::fromLatin1(origin)), QUrl(QString::fromLatin1(next)))).Result();
    };

    // A hub reached on the internet, whose name then points at this machine.
    (*at)[u"hub.example"_s] = u"203.0.113.5"_s;
    // Tells the policy which address the connection really reached. From here on the hub counts as
    // a server on the internet, whatever its name resolves to later.
    policy.Connected(QUrl(u"https://hub.example/hub"_s), {QHostAddress(u"203.0.113.5"_s)});
    (*at)[u"hub.example"_s] = u"127.0.0.1"_s;
    EXPECT_FALSE(admits("https://hub.example/hub", "https://127.0.0.1/picture.png"));
    // Even the hub's own name is refused now, because it leads to this machine while the hub was
    // found outside it.
    EXPECT_FALSE(admits("https://hub.example/hub", "https://hub.example/picture.png"));
    EXPECT_FALSE(admits("https://hub.example/hub", "https://[::ffff:127.0.0.1]:9000"));

    // A server first found by its name keeps what the name said then.
    (*at)[u"config.example"_s] = u"198.51.100.7"_s;
    EXPECT_TRUE(admits("https://config.example/Configs/", "https://198.51.100.8/"));
    (*at)[u"config.example"_s] = u"10.0.0.1"_s;
    EXPECT_FALSE(admits("https://config.example/Configs/", "https://10.0.0.2/"));

    // A hub reached on this machine, as the stand-in is, names this machine.
    policy.Connected(QUrl(u"http://hub.example/hub"_s), {QHostAddress(u"127.0.0.1"_s)});
    // The later connection replaces the earlier record, and it applies although it was reported
    // with http and is asked about with https.
    EXPECT_TRUE(admits("https://hub.example/hub", "http://127.0.0.1:7781/picture.png"));
}

TEST_F(HttpClientTest, AnAddressThatARemoteServerHandedOutDoesNotReachThisMachine)
{
    // The fixture's own client has no such resolver, so this test builds one that knows
    // game.example as a public address.
    HttpClient guarded(clock, PolicyWithNames());
    request.origin = QUrl(u"https://game.example/hub"_s);
    EXPECT_EQ(Pending(guarded.Fetch(request)).Result().error, u"The address is not secure"_s);
    // The refusal comes before any connection, not after an answer has been read.
    EXPECT_TRUE(site.requests.isEmpty());

    // The stand-in on loopback may name itself.
    request.origin = QUrl(u"http://127.0.0.1:7780/hub"_s);
    site.answer = [](QTcpSocket& socket) { WebServer::Reply(socket, {200, {}, "ok"}); };
    EXPECT_EQ(Pending(guarded.Fetch(request)).Result().body, "ok");
}

TEST_F(HttpClientTest, ReportsBytesAsTheyArrive)
{
    // Starts the fetch without waiting for it, because the server has to write its answer in two
    // parts.
    Pending fetch(http.Fetch(request));
    // Waiting for the first part keeps the two apart; written together, they could arrive as a
    // single progress report.
    SendFirstBytes();
    site.client->write("456789");

    const HttpResponse response = fetch.Result();
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "0123456789");
    EXPECT_THAT(progress, testing::ElementsAre(testing::Pair(4, 10), testing::Pair(10, 10)));
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswerAndIsNotRetried)
{
    // Three retries would allow four requests, so a count of one shows that the status itself
    // ended the fetch.
    request.retries = 3;
    for (const int status : {401, 404, 503}) {
        site.requests.clear();
        site.answer = [=](QTcpSocket& socket) { WebServer::Reply(socket, {status, "text/plain", "no"}); };
        EXPECT_EQ(Fetch().status, status);
        EXPECT_EQ(site.requests.size(), 1);
    }
}

TEST_F(HttpClientTest, RetriesAnAnswerThatBreaksOffAndThenGivesUp)
{
    // Time moves only between connections, to end the pause before the next attempt.
    const auto fetch = [this] {
        Pending pending(http.Fetch(request));
        EXPECT_TRUE(Eventually([&] {
            // A null client after at least one request means that a connection has ended and the
            // retry pause is running. Moving the clock while a connection is open would use up its
            // stall timeout.
            if (!site.client && !site.requests.isEmpty())
                clock.Advance(HttpClient::kRetryDelay);
            return pending.IsDone();
        }));
        return pending.Result();
    };
    // The first two answers promise five bytes and break off after two; the third is complete,
    // which is just within two retries.
    int failuresLeft = 2;
    site.answer = [&](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\n");
        socket.write(failuresLeft-- > 0 ? "wh" : "whole");
        socket.disconnectFromHost();
    };
    request.retries = 2;
    EXPECT_EQ(fetch().body, "whole");

    // Qt itself may send a request again when a line breaks, so the server may count more than three attempts.
    failuresLeft = 1000;
    const HttpResponse response = fetch();
    EXPECT_FALSE(response.IsAnswered());
    // The count runs on from the first fetch: three attempts there and three here make at least
    // six.
    EXPECT_GE(site.requests.size(), 6);
    EXPECT_FALSE(response.error.isEmpty());
    // The error text must not give away the path of the address.
    EXPECT_FALSE(response.error.contains(u"secret-path"));
}

TEST_F(HttpClientTest, ASinkTakesTheBodyOfEachAttemptAfreshAndMayRefuseIt)
{
    // Collects the body in place of the response. Restart comes before every attempt, the first
    // included, and has to discard what a broken attempt left behind, or the result would read
    // "whwhole".
    struct Sink final : HttpSink
    {
        void Restart() override
        {
            ++attempts;
            bytes.clear();
        }
        bool Write(QByteArrayView more) override
        {
            bytes += more;
            // False refuses the body. The limit is inclusive, so exactly as many bytes as there is
            // room for are still accepted.
            return bytes.size() <= room;
        }
        int attempts = 0;
        QByteArray bytes;
        qsizetype room = 100;
    } sink;
    bool broken = true;
    site.answer = [&](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\n");
        // The exchange yields true once, so only the first answer breaks off.
        socket.write(std::exchange(broken, false) ? "wh" : "whole");
        socket.disconnectFromHost();
    };
    request.retries = 1;
    request.sink = &sink;
    Pending fetch(http.Fetch(request));
    ASSERT_TRUE(Eventually([&] {
        // Exactly one request and no open connection mark the pause before the second attempt, the
        // one moment when the clock has to move.
        if (!site.client && site.requests.size() == 1)
            clock.Advance(HttpClient::kRetryDelay);
        return fetch.IsDone();
    }));
    const HttpResponse response = fetch.Result();
    EXPECT_TRUE(response.IsSuccess());
    // What went to the sink is not kept in the response as well.
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_EQ(sink.bytes, "whole");
    EXPECT_EQ(sink.attempts, 2);

    // Five bytes do not fit into three, so the sink refuses. The count rises only from 2 to 3,
    // which shows that a refusal is not retried although a retry is left.
    sink.room = 3;
    EXPECT_EQ(Fetch().error, u"The answer cannot be kept"_s);
    EXPECT_EQ(sink.attempts, 3);
}

TEST_F(HttpClientTest, ASlowAnswerGoesOnButAStalledOneFails)
{
    request.retries = 3;
    Pending fetch(http.Fetch(request));
    // One second short of the timeout, the first bytes arrive and start the count again. The
    // second wait therefore ends well past the timeout since the start, but not since the last
    // bytes.
    clock.Advance(HttpClient::kStallTimeout - 1s);
    SendFirstBytes();
    clock.Advance(HttpClient::kStallTimeout - 1s);
    EXPECT_FALSE(fetch.IsDone());

    // Now a full timeout has passed without a byte. The fetch is done at once, without a retry
    // pause, so a stall is not tried again.
    clock.Advance(1s);
    ASSERT_TRUE(fetch.IsDone());
    EXPECT_FALSE(fetch.Result().IsAnswered());
}

TEST_F(HttpClientTest, AnAnswerThatDripsForeverFailsAtTheDeadline)
{
    request.retries = 3;
    request.deadline = 60s;
    Pending fetch(http.Fetch(request));
    SendFirstBytes();
    // Five drops at ten-second intervals use up 50 of the 60 seconds. With the first four bytes
    // they make nine of the ten announced, so the body never completes.
    for (int drop = 0; drop < 5; ++drop) {
        clock.Advance(10s);
        site.client->write("4");
        // SendFirstBytes left one progress entry, so the first drop makes two.
        ASSERT_TRUE(Eventually([&] { return progress.size() == drop + 2; }));
    }
    // 50 s and 9.999 s make 59.999 s, one millisecond short of the deadline.
    clock.Advance(9999ms);
    EXPECT_FALSE(fetch.IsDone());

    clock.Advance(1ms);
    ASSERT_TRUE(fetch.IsDone());
    EXPECT_EQ(fetch.Result().error, u"The request took too long"_s);
    // The deadline covers the whole fetch, so the retries that are left are not used.
    EXPECT_EQ(site.requests.size(), 1);
}

TEST_F(HttpClientTest, ABodyThatCannotBeReadIsNoAnswer)
{
    site.answer = [](QTcpSocket& socket) {
        // All ten announced bytes arrive, but they are not gzip data, so decoding fails despite
        // the status 200.
        socket.write("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 10\r\n\r\n0123456789");
        socket.disconnectFromHost();
    };
    const HttpResponse response = Fetch();
    EXPECT_FALSE(response.IsAnswered());
    // The text is the name of Qt's own network error.
    EXPECT_EQ(response.error, u"UnknownContentError"_s);
}

TEST_F(HttpClientTest, DroppingTheFlowAbortsTheRequest)
{
    {
        // The inner scope ends the life of the Pending, and with it the flow, while six of the ten
        // bytes are still to come.
        const Pending fetch(http.Fetch(request));
        SendFirstBytes();
    }
    EXPECT_TRUE(Eventually([&] { return !site.client; }));
}

TEST_F(HttpClientTest, RefusesABodyOverTheLimitWhetherAnnouncedOrNot)
{
    request.maxBytes = 5;
    request.retries = 3;
    // The first answer announces 600 bytes and sends one; the second announces nothing and sends
    // six, one over the limit. Neither closes the connection, so the client has to stop by itself.
    for (const char* head : {"HTTP/1.1 200 OK\r\nContent-Length: 600\r\n\r\n0", "HTTP/1.1 200 OK\r\n\r\n012345"}) {
        site.answer = [=](QTcpSocket& socket) { socket.write(head); };
        EXPECT_EQ(Fetch().error, u"The answer is too large"_s) << head;
    }
}

TEST_F(HttpClientTest, FollowsRedirectsButKeepsTheTokenAtHome)
{
    // It listens on another port of the same host, which is enough to make it a different server
    // for the token.
    ScriptedSite other;
    other.answer = [](QTcpSocket& socket) { WebServer::Reply(socket, {200, "text/plain", "moved"}); };
    site.answer = [&](QTcpSocket& socket) {
        // The first request is sent to another path on the same site and the second to the other
        // server, so a single fetch covers both kinds of redirect.
        Redirect(socket, site.requests.size() == 1 ? u"/next"_s : other.Address().toString());
    };
    request.method = HttpRequest::Method::Post;
    request.accessToken = u"token"_s;

    EXPECT_EQ(Fetch().body, "moved");
    EXPECT_EQ(site.requests.last().url.path(), u"/next"_s);
    // The token stays with the request as long as the redirect remains on the same server.
    EXPECT_EQ(site.requests.last().headers.value("authorization"), "Bearer token");
    EXPECT_EQ(other.requests.last().method, "POST");
    EXPECT_FALSE(other.requests.last().headers.contains("authorization"));
}

TEST_F(HttpClientTest, RefusesUnsafeAndEndlessRedirects)
{
    // The first two targets fail the transport policy. The third is a relative path on the same
    // site, which redirects to itself until the client's limit is reached.
    for (const auto& [location, error] : {std::pair{u"http://example.invalid/"_s, u"The address is not secure"_s},
                                          {u"file:///etc/passwd"_s, u"The address is not secure"_s},
                                          {u"/again"_s, u"Too many redirects"_s}}) {
        site.answer = [&](QTcpSocket& socket) { Redirect(socket, location); };
        EXPECT_EQ(Fetch().error, error);
    }
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor)
{
    QProcess openssl;
    openssl.startCommand(u"openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout - "
                         "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"_s);
    ASSERT_TRUE(openssl.waitForFinished(-1));
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    // Without a key the handshake would fail as well, and the test would pass for the wrong
    // reason.
    ASSERT_FALSE(configuration.privateKey().isNull());

    QSslServer server;
    server.setSslConfiguration(configuration);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
        // A client that accepted the certificate would get this body and no error.
        WebServer::Reply(*server.nextPendingConnection(), {200, "text/plain", "forged"});
    });
    request.url = QUrl(u"https://127.0.0.1:%1/"_s.arg(server.serverPort()));

    EXPECT_EQ(Fetch().error, u"SslHandshakeFailedError"_s);
}
