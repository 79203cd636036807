/*
 * Drives the hub client through its whole life, from negotiation through the WebSocket handshake
 * and messages to the end, against a local web server that the test scripts. The fixture's
 * handlers store what the client requests and sends, while a recorder lists the events it reports;
 * tests compare these lists with the exact sequence they expect. Time comes from a manual clock,
 * so time-outs pass only when a test advances it, whereas network traffic is real and has to be
 * awaited with `Eventually`. The opening helpers build on one another: open, then read the
 * client's handshake, then accept it. Three tests need no server and exercise negotiation, the
 * turn queue and the record reader directly.
 */
#include "net/HubClient.h"
#include "core/Clock.h"
#include "net/HttpClient.h"
#include "net/Negotiation.h"
#include "standin/web/WebServer.h"
#include "support/Eventually.h"
#include "support/HubRecorder.h"
#include "support/ScriptedTransport.h"
#include "support/Testing.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QWebSocket>

using Standin::WebAnswer;
using Standin::WebRequest;
using Standin::WebServer;
using testing::ElementsAre;

namespace {

// A bare JSON member without braces, so that tests can join it to other members or leave the
// connection's identity out.
const QByteArray kWebSockets = R"("availableTransports":[{"transport":"WebSockets","transferFormats":["Text"]}])";
// The id and the token differ so that a test can tell which one the client used, and the token
// holds '+', '/' and '=', which must be escaped in a query.
const QByteArray kOffer =
    R"({"negotiateVersion":1,"connectionId":"public","connectionToken":"a+b/c==",)" + kWebSockets + '}';

/// In these tests '|' stands for the byte that ends a record.
QString Framed(QString records)
{
    return records.replace(u'|', u'\x1e');
}

/// The client against a server whose every byte the test writes.
class HubClientTest : public testing::Test, protected QObject
{
protected:
    // Later tests change the server's behaviour through `answers` and `acceptsSockets`, which the
    // handler reads anew for each request. With `answers` empty, a negotiation is left unanswered
    // and its connection kept in `hanging` for the test to answer or watch.
    void SetUp() override
    {
        ASSERT_TRUE(web.Listen());
        connect(&web, &WebServer::requested, this, [this](const WebRequest& request, QTcpSocket& client) {
            requests.append(request);
            if (request.WantsWebSocket() && acceptsSockets)
                web.Upgrade(client);
            else if (request.WantsWebSocket())
                WebServer::Reply(client, {401});
            else if (answers.isEmpty())
                hanging = &client;
            else
                WebServer::Reply(client, answers.size() > 1 ? answers.takeFirst() : answers.first());
        });
        connect(&web, &WebServer::upgraded, this, [this](QWebSocket* accepted) {
            // The fixture takes ownership of the server's end here. A second connection in the
            // same test replaces and destroys the first one's socket, so handlers that a test
            // connects to `socket` last for one connection.
            socket.reset(accepted);
            connect(accepted, &QWebSocket::textMessageReceived, this,
                    [this](QString frame) { frames << frame.replace(u'\x1e', u'|'); });
        });
    }

    // Clears what earlier attempts recorded, so that a test can open several times and count from
    // zero. `answers` and `acceptsSockets` are left as the test set them.
    void Open(const QString& path = u"/hub"_s)
    {
        seen.events.clear();
        requests.clear();
        frames.clear();
        hub.Open(QUrl(web.Address().toString() + path));
    }

    void OpenUpToTheHandshake(const QString& path = u"/hub"_s)
    {
        Open(path);
        ASSERT_TRUE(Eventually([this] { return !frames.isEmpty(); }));
        // Taking the handshake out leaves `frames` with just what the client sends afterwards.
        ASSERT_EQ(frames.takeFirst(), uR"({"protocol":"json","version":1}|)"_s);
    }

    // The empty record is the server's acceptance of the handshake; until it is read, the client
    // does not report "connected".
    void Connect(const QString& path = u"/hub"_s)
    {
        OpenUpToTheHandshake(path);
        Say(u"{}|"_s);
        Await(u"connected"_s);
    }

    // One call makes one WebSocket frame, so a test decides where frames end by how it divides its
    // calls. The socket must have been upgraded first.
    void Say(const QString& records) { socket->sendTextMessage(Framed(records)); }
    void Await(const QString& event)
    {
        ASSERT_TRUE(Eventually([&] { return seen.Saw(event); }));
    }

    /// Lets everything that the client could still report come out: the socket's end, and every time-out.
    void RunDry()
    {
        // There may be no socket at all, as when negotiation failed, and then there is nothing to
        // wait for.
        ASSERT_TRUE(Eventually([this] { return !socket || socket->state() == QAbstractSocket::UnconnectedState; }));
        clock.Advance(5min);
    }

    /// What the client has sent so far. A last request marks the end.
    QStringList TakeFrames()
    {
        // Frames arrive in the order they were sent, so once the marker is here, so is whatever
        // went before it. The hub must be connected, since otherwise the marker is dropped and the
        // wait fails. The marker is itself traffic and restarts the client's idle time.
        hub.Send(u"Marker"_s, {});
        EXPECT_TRUE(Eventually([this] { return !frames.isEmpty() && frames.last().contains(u"Marker"); }));
        frames.removeLast();
        return std::exchange(frames, {});
    }

    // Members are destroyed in reverse order, so the clock, the HTTP client and the policy, which
    // the hub is built with, must stay declared before it, and the recorder after it.
    ManualClock clock;
    WebServer web;
    /// The answers to negotiate; the last one is repeated.
    QList<WebAnswer> answers{{200, {}, kOffer}};
    bool acceptsSockets = true;
    QList<WebRequest> requests;
    // Becomes null when the server's socket is destroyed, which is how a test sees that the client
    // gave up its request.
    QPointer<QTcpSocket> hanging;
    QStringList frames;
    std::unique_ptr<QWebSocket> socket;

    HttpClient http{clock};
    const TransportPolicy policy;
    // Small bounds, so that a few short frames can reach them.
    HubClient hub{http, clock, policy, {.maxRecordBytes = 1000, .maxQueuedRecords = 20, .maxQueuedBytes = 2000}};
    HubRecorder seen{hub};
};

} // namespace

// "negotiate" joins the path ahead of the query, and the client's own parameter goes behind those
// already there. The token `a+b/c==` becomes `a%2Bb%2Fc%3D%3D`, because a bare '+' in a query may
// be read as a space, while the escapes in the given address stay untouched.
TEST_F(HubClientTest, KeepsTheAddressAndEscapesTheConnectionToken)
{
    Connect(u"/hub/k+/y=?room=a%2Bb"_s);

    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].url.toEncoded(), "/hub/k+/y=/negotiate?room=a%2Bb&negotiateVersion=1");
    EXPECT_EQ(requests[1].url.toEncoded(), "/hub/k+/y=?room=a%2Bb&id=a%2Bb%2Fc%3D%3D");
    EXPECT_FALSE(requests[1].headers.contains("authorization"));
}

TEST_F(HubClientTest, TheHubIsKnownFromThenOnByTheAddressThatItsSocketReached)
{
    EXPECT_TRUE(policy.found->isEmpty());
    Connect();
    // So that what it names is held to where it is, whatever its name comes to resolve to.
    const QList<QHostAddress> known = policy.found->value(web.Address().host());
    // The local address of the server's end is the very address that the client reached.
    EXPECT_TRUE(known.contains(socket->localAddress())) << known.size();
}

TEST_F(HubClientTest, UsesTheConnectionIdWithAnOlderServer)
{
    answers = {{200, {}, R"({"connectionId":"old",)" + kWebSockets + '}'}};
    Connect();
    EXPECT_EQ(requests.last().url.toEncoded(), "/hub?id=old");
}

TEST_F(HubClientTest, PresentsARedirectsTokenFromThenOn)
{
    const QByteArray elsewhere = web.Address().toEncoded() + "/other/?node=2";
    // The redirect is used up by the first request, which leaves the usual offer for the second.
    // The token then goes along both with that negotiation and with the socket's request.
    answers.prepend({200, {}, R"({"url":")" + elsewhere + R"(","accessToken":"t+k/n="})"});
    Connect();

    EXPECT_THAT(seen.events, ElementsAre(u"redirected"_s, u"connected"_s));
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[1].url.toEncoded(), "/other/negotiate?node=2&negotiateVersion=1");
    EXPECT_EQ(requests[1].headers.value("authorization"), "Bearer t+k/n=");
    EXPECT_EQ(requests[2].url.path(), u"/other/"_s);
    EXPECT_EQ(requests[2].headers.value("authorization"), "Bearer t+k/n=");
}

// The second redirect leads to the same server and port under another host name. That makes it
// another origin, so the token must be left behind although the same process answers.
TEST_F(HubClientTest, ATokenStaysWithItsOrigin)
{
    const QByteArray other = "http://localhost:" + QByteArray::number(web.Address().port());
    answers.prepend({200, {}, R"({"url":")" + other + R"(/third"})"});
    // Prepended last, so served first: /hub leads to /second, which leads to /third, whose
    // negotiation gets the offer. With the socket's request that makes four.
    answers.prepend({200, {}, R"({"url":"/second","accessToken":"kept"})"});
    Connect();

    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[1].headers.value("authorization"), "Bearer kept");
    EXPECT_EQ(requests[2].url.path(), u"/third/negotiate"_s);
    EXPECT_FALSE(requests[2].headers.contains("authorization"));
    EXPECT_FALSE(requests[3].headers.contains("authorization"));
}

TEST(Negotiation, ARemoteServerCannotSendTheClientToThisMachineByRedirectOrByNamingTheHub)
{
    // Every name is somewhere on the internet.
    const TransportPolicy policy{.resolve = [](QString) -> Task<QList<QHostAddress>> {
        co_return QList<QHostAddress>{QHostAddress(u"203.0.113.5"_s)};
    }};
    // Runs one negotiation and returns the reason it failed, or an empty string. No event loop
    // turns between the start and the return, so the scripted answers and the resolver have to
    // complete at once.
    const auto negotiate = [&](ScriptedHttp& http, QUrl hub, QUrl origin) {
        Scope scope;
        QString error;
        scope.Start([&, hub, origin]() -> Task<> {
            try {
                co_await Negotiate(http, policy, hub, origin, 5, [] {});
            } catch (const NegotiationError& failure) {
                error = failure.Reason();
            }
        });
        return error;
    };

    ScriptedHttp redirected;
    redirected.Serve(u"/hub/negotiate"_s, R"({"url":"http://127.0.0.1:631/admin","accessToken":"t"})");
    EXPECT_EQ(negotiate(redirected, QUrl(u"https://game.example/hub"_s), {}), u"The hub's address is not secure"_s);
    // The one request is the first negotiation; the redirect's target was refused before anything,
    // the token included, was sent there.
    EXPECT_EQ(redirected.requested.size(), 1);

    // Here the hub's address itself was named by a configuration from a public origin. A private
    // address is refused even over https, and in both cases before a first request.
    ScriptedHttp named;
    named.Serve(u"/hub/negotiate"_s, kOffer);
    EXPECT_EQ(negotiate(named, QUrl(u"http://127.0.0.1:7780/hub"_s), QUrl(u"https://config.example/Configs/"_s)),
              u"The hub's address is not secure"_s);
    EXPECT_EQ(negotiate(named, QUrl(u"https://10.0.0.1/hub"_s), QUrl(u"https://config.example/Configs/"_s)),
              u"The hub's address is not secure"_s);
    EXPECT_TRUE(named.requested.isEmpty());
}

TEST_F(HubClientTest, ABadNegotiationFailsOnceAndGoesNoFurther)
{
    // The two bad statuses carry a valid offer, so the status alone must be enough to fail. The
    // escaped null checks that the server's reason is not cut short there, and the token with a
    // line break must not end up in a header.
    const QList<std::pair<WebAnswer, QString>> cases{
        {{500, {}, kOffer}, u"500"_s},
        {{202, {}, kOffer}, u"202"_s},
        {{200, {}, R"({"error":"Full house"})"}, u"Full house"_s},
        {{200, {}, R"({"error":"Full\u0000house"})"}, u"Full\0house"_s},
        {{200, {}, "<html>"}, u"no WebSocket"_s},
        {{200, {}, QByteArray(kOffer).replace("WebSockets", "LongPolling")}, u"no WebSocket"_s},
        {{200, {}, QByteArray(kOffer).replace("Text", "Binary")}, u"no WebSocket"_s},
        {{200, {}, '{' + kWebSockets + '}'}, u"no connection"_s},
        {{200, {}, R"({"url":"http://example.invalid/secret","accessToken":"secret"})"}, u"not secure"_s},
        {{200, {}, R"({"url":"/secret","accessToken":"secret\r\nX-Admin: 1"})"}, u"malformed"_s},
    };
    for (const auto& [answer, reason] : cases) {
        SCOPED_TRACE(answer.body.constData());
        answers = {answer};
        Open(u"/secret"_s);
        Await(u"failed"_s);
        RunDry();

        EXPECT_EQ(seen.events.count(u"failed"_s), 1);
        EXPECT_TRUE(seen.error.contains(reason)) << seen.error.toStdString();
        // The word stands in the path, the redirect's address and the tokens, so this shows that
        // none of them leaks into a message that a user may see or log.
        EXPECT_FALSE(seen.error.contains(u"secret"));
        // Neither a retry, nor a followed redirect, nor a socket came after the bad answer.
        EXPECT_EQ(requests.size(), 1);
    }
}

TEST_F(HubClientTest, RedirectsWithoutEndFailAtTheLimit)
{
    // A lone answer is repeated, so the hub redirects to itself for ever. The first request and
    // 200 followed redirects make 201 requests; the 201st answer is one redirect too many and is
    // reported as the failure.
    answers = {{200, {}, R"({"url":")" + web.Address().toEncoded() + R"(/hub"})"}};
    Open();
    Await(u"failed"_s);
    EXPECT_EQ(seen.events.count(u"redirected"_s), 200);
    EXPECT_EQ(requests.size(), 201);
}

TEST_F(HubClientTest, ARefusedSocketOrHandshakeFailsOnce)
{
    acceptsSockets = false;
    Open();
    Await(u"failed"_s);
    RunDry();
    EXPECT_THAT(seen.events, ElementsAre(u"failed"_s));

    acceptsSockets = true;
    // A refusal followed by an acceptance, a record that is no handshake answer, text that is not
    // JSON, and no answer at all. In the last case it is the close below that brings the failure;
    // in the others the close must not add a second one.
    for (const QString& answer : {uR"({"error":"No"}|{}|)"_s, uR"({"type":6}|)"_s, u"hello|"_s, u""_s}) {
        SCOPED_TRACE(answer.toStdString());
        OpenUpToTheHandshake();
        Say(answer);
        socket->close();
        Await(u"failed"_s);
        RunDry();
        EXPECT_THAT(seen.events, ElementsAre(u"failed"_s));
    }
}

// Negotiation and handshake share one limit: 10 s pass before the offer and 4.999 s after it, and
// the next millisecond completes the 15. Were the limit restarted at each step, the client would
// still be waiting.
TEST_F(HubClientTest, TheWholeAttemptHasFifteenSeconds)
{
    answers.clear();
    Open();
    ASSERT_TRUE(Eventually([&] { return hanging; }));
    clock.Advance(10s);
    WebServer::Reply(*hanging, {200, {}, kOffer});
    ASSERT_TRUE(Eventually([&] { return !frames.isEmpty(); }));

    clock.Advance(4999ms);
    EXPECT_THAT(seen.events, ElementsAre());
    clock.Advance(1ms);
    Await(u"failed"_s);
}

TEST_F(HubClientTest, NothingArrivesFromAnAttemptThatWasClosed)
{
    OpenUpToTheHandshake();
    Say(uR"({}|{"type":1,"target":"Late","arguments":[]}|)"_s);
    // Pushes the acceptance and the message out before the close, so that they may already be on
    // their way to the client when it closes.
    socket->flush();
    hub.Close();
    RunDry();
    EXPECT_THAT(seen.events, ElementsAre());

    answers.clear();
    Open();
    ASSERT_TRUE(Eventually([&] { return hanging; }));
    hub.Close();
    // Closing must also drop the unanswered request, which the server sees as its connection going
    // away.
    ASSERT_TRUE(Eventually([&] { return !hanging; }));
    RunDry();
    EXPECT_THAT(seen.events, ElementsAre());
    EXPECT_EQ(requests.size(), 1);
}

// The frames cut one record inside "type" and another inside "target", and the last separator
// comes alone in a binary frame. The ping, the completion, the unknown type 99 and the unknown
// member "new" must pass without an event or a failure.
TEST_F(HubClientTest, ReadsRecordsWhereverTheFramesEnd)
{
    OpenUpToTheHandshake();
    Say(uR"({}|{"type":6}|{"type":1,"target":"First","arguments":["سلام",7,null],"headers":{},"new":1}|{"ty)"_s);
    Say(uR"(pe":3,"invocationId":"1"}|{"type":99}|{"type":1,"tar)"_s);
    Say(uR"(get":"Second","arguments":[]})"_s);
    socket->sendBinaryMessage("\x1e");
    Await(u"Second"_s);

    EXPECT_THAT(seen.events, ElementsAre(u"connected"_s, u"First"_s, u"Second"_s));
    EXPECT_EQ(seen.arguments[u"First"_s], (QJsonArray{u"سلام"_s, 7, QJsonValue::Null}));
}

// A message with an invocation id expects a result, so the client answers it with an error rather
// than leave the server waiting. What was sent just before the close still has to go out. The
// members appear in alphabetical order because `QJsonObject` keeps its keys sorted.
TEST_F(HubClientTest, SendsOnlyWhileConnectedAndDeclinesToReturnResults)
{
    OpenUpToTheHandshake();
    hub.Send(u"TooEarly"_s, {});
    Say(uR"({}|{"type":1,"invocationId":"9","target":"Ask","arguments":[]}|)"_s);
    Await(u"Ask"_s);
    hub.Send(u"Leave"_s, {u"a+b"_s, 3});
    hub.Close();
    hub.Send(u"TooLate"_s, {});
    RunDry();

    EXPECT_THAT(frames, ElementsAre(uR"({"error":"The client returns no results","invocationId":"9","type":3}|)"_s,
                                    uR"({"arguments":["a+b",3],"target":"Leave","type":1}|)"_s));
}

TEST_F(HubClientTest, AnEndComesBehindEarlierMessagesAndBeforeNoOther)
{
    const QList<std::pair<QString, QString>> cases{
        {uR"({"type":7}|)"_s, u"closed"_s},
        {uR"({"type":7,"error":"Kicked","allowReconnect":true}|)"_s, u"failed"_s},
        {u"not json|"_s, u"failed"_s},
        {u"[1]|"_s, u"failed"_s},
        {uR"({"target":"Untyped"}|)"_s, u"failed"_s},
    };
    for (const auto& [ending, event] : cases) {
        SCOPED_TRACE(ending.toStdString());
        Connect();
        // All three parts travel in one frame, so the client already holds "After" when it meets
        // the ending; its absence cannot be a matter of timing.
        Say(uR"({"type":1,"target":"Before","arguments":[]}|)"_s + ending +
            uR"({"type":1,"target":"After","arguments":[]}|)"_s);
        Await(event);
        RunDry();
        EXPECT_THAT(seen.events, ElementsAre(u"connected"_s, u"Before"_s, event));
        EXPECT_FALSE(hub.IsConnected());
    }
}

TEST_F(HubClientTest, ABrokenLineOrAnEndlessRecordEndsTheConnectionOnce)
{
    Connect();
    // Neither half is too long by itself, but 1200 bytes without a separator exceed the 1000 that
    // a record may have.
    Say(QString(600, u' '));
    Say(QString(600, u' '));
    Await(u"failed"_s);

    Connect();
    socket->abort();
    ASSERT_TRUE(Eventually([&] { return seen.events.size() > 1; }));
    RunDry();
    EXPECT_THAT(seen.events, ElementsAre(u"connected"_s, u"failed"_s));
}

TEST_F(HubClientTest, AHandlerThatClosesGetsNoFurtherMessage)
{
    Connect();
    connect(&hub, &HubChannel::message, this, [this] { hub.Close(); });
    // The two later records arrive together with the first, so the client must stop handing out
    // what it already holds, and must not report the server's close either.
    Say(uR"({"type":1,"target":"Odl","arguments":[]}|{"type":1,"target":"More","arguments":[]}|{"type":7}|)"_s);
    Await(u"Odl"_s);
    RunDry();
    EXPECT_THAT(seen.events, ElementsAre(u"connected"_s, u"Odl"_s));
}

// Two rounds of 4 s bring no ping, though they add up to 8 s, because each round's marker restarts
// the idle time. The 10 s that follow are undisturbed and hold two pings.
TEST_F(HubClientTest, PingsOnlyWhenIdle)
{
    Connect();
    for (int request = 0; request < 2; ++request) {
        clock.Advance(4s);
        EXPECT_THAT(TakeFrames(), ElementsAre());
    }
    clock.Advance(10s);
    EXPECT_THAT(TakeFrames(), ElementsAre(uR"({"type":6}|)"_s, uR"({"type":6}|)"_s));
}

TEST_F(HubClientTest, StaysUpOnPingsAloneAndFailsAfterThirtySilentSeconds)
{
    Connect();
    // A pong comes back only once the client has read what was sent before it.
    int pongs = 0;
    connect(socket.get(), &QWebSocket::pong, this, [&] { ++pongs; });
    for (int ping = 1; ping <= 3; ++ping) {
        clock.Advance(29s);
        Say(uR"({"type":6}|)"_s);
        // This is the WebSocket's own ping, not the hub's record above. Waiting for its pong keeps
        // the clock from moving on before the client has read that record.
        socket->ping();
        ASSERT_TRUE(Eventually([&] { return pongs == ping; }));
    }
    // The three rounds covered 87 s, so the connection outlived the limit by far. Now the silence
    // grows to one millisecond short of 30 s, and the next step completes it.
    clock.Advance(29999ms);
    EXPECT_TRUE(hub.IsConnected());

    clock.Advance(1ms);
    Await(u"failed"_s);
    EXPECT_THAT(seen.events, ElementsAre(u"connected"_s, u"failed"_s));
}

TEST_F(HubClientTest, ARecordDrippedAByteASecondFailsThirtySecondsAfterTheLastWholeOne)
{
    Connect();
    int pongs = 0;
    connect(socket.get(), &QWebSocket::pong, this, [&] { ++pongs; });
    const auto drip = [&](const QString& bytes) {
        for (const QChar byte : bytes) {
            clock.Advance(1s);
            Say(byte);
            socket->ping();
            // The expected count is fixed when the lambda is made; computed inside, it would move
            // along with `pongs` and never be met.
            ASSERT_TRUE(Eventually([&, expected = pongs + 1] { return pongs == expected; }));
        }
    };
    // Pings that take eleven seconds each to arrive are still whole records well inside the time-out.
    drip(uR"({"type":6}|{"type":6}|{"type":6}|)"_s);
    // Each byte takes a second, so these 29 leave the connection 29 s past its last whole record.
    // The second added below makes 30, although bytes kept coming: parts of a record do not extend
    // the time.
    drip(uR"({"type":1,"target":"Endless","arguments":["x")"_s.left(29));
    EXPECT_TRUE(hub.IsConnected());

    clock.Advance(1s);
    Await(u"failed"_s);
    EXPECT_THAT(seen.events, ElementsAre(u"connected"_s, u"failed"_s));
}

/// `count` invocations of targets "R0", "R1" and so on, each 40 to 45 bytes long.
QString Invocations(int first, int count)
{
    QString records;
    for (int index = first; index < first + count; ++index)
        records += uR"({"type":1,"target":"R%1","arguments":[]}|)"_s.arg(index);
    return records;
}

TEST_F(HubClientTest, AServerThatOutpacesTheClientIsReadAsItCatchesUpAndCutOffPastTheBounds)
{
    // Three times the queue's records, but never more bytes than it may hold: all arrive in order.
    Connect();
    for (int frame = 0; frame < 3; ++frame)
        Say(Invocations(frame * 20, 20));
    Await(u"R59"_s);
    // "connected" and 60 messages. With R59 at index 60, nothing was lost or repeated on the way.
    EXPECT_EQ(seen.events.size(), 61);
    EXPECT_EQ(seen.events.indexOf(u"R59"_s), 60);

    // A flood that leaves more than a record's worth waiting behind a full queue.
    Connect();
    for (int frame = 0; frame < 50; ++frame)
        Say(Invocations(frame * 20, 20));
    Await(u"failed"_s);
    EXPECT_TRUE(seen.error.contains(u"more than the client can take")) << seen.error.toStdString();
    // Far fewer than the 1000 records sent, so the flood was cut off and not merely worked
    // through.
    EXPECT_LT(seen.events.size(), 200);
    // The events are "connected", R0 up to some Rn, and "failed", which makes n + 3. With 63
    // events the last message is R60, at index 61: what was delivered before the cut has no gaps.
    EXPECT_EQ(seen.events.indexOf(u"R%1"_s.arg(seen.events.size() - 3)), seen.events.size() - 2);
}

TEST_F(HubClientTest, AServerThatReadsNothingOfTheAnswersIsCutOff)
{
    // A socket that this side never reads, so that the client's answers pile up.
    QPointer<QTcpSocket> deaf;
    // The fixture's handler would answer the same requests and hand the socket to a `QWebSocket`,
    // which reads it. The upgrade is therefore done by hand below.
    disconnect(&web, &WebServer::requested, this, nullptr);
    connect(&web, &WebServer::requested, this, [&](const WebRequest& request, QTcpSocket& client) {
        if (!request.WantsWebSocket())
            return WebServer::Reply(client, {200, {}, kOffer});
        // The client's socket accepts the upgrade only if this value is derived from the key it
        // sent.
        const QByteArray accept = QCryptographicHash::hash(request.headers.value("sec-websocket-key") +
                                                               "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                           QCryptographicHash::Sha1);
        client.setReadBufferSize(1);
        client.write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Accept: " +
                     accept.toBase64() + "\r\n\r\n");
        deaf = &client;
    });
    const auto say = [&](const QString& records) {
        const QByteArray text = Framed(records).toUtf8();
        // A payload below 126 bytes has its length in one byte; a longer one has the marker 126
        // and then two bytes, high one first. The first batch below is 844 bytes long, giving 3
        // and 76, since 3 * 256 + 76 = 844.
        const QByteArray length = text.size() < 126 ? QByteArray(1, char(text.size()))
                                                    : QByteArray("\x7e") + char(text.size() >> 8) + char(text.size());
        deaf->write("\x81" + length + text);
    };

    Open();
    ASSERT_TRUE(Eventually([&] { return deaf; }));
    say(u"{}|"_s);
    Await(u"connected"_s);
    // Fourteen short records stay below the queue's bounds of 20 records and 2000 bytes, so it is
    // the unread answers that end the connection and not the incoming flood. `deaf` is checked
    // because it turns null once the connection is gone, and the upper limit keeps the loop
    // finite.
    for (int id = 0; deaf && !seen.Saw(u"failed"_s) && id < 200'000; id += 14) {
        QString asks;
        for (int ask = id; ask < id + 14; ++ask)
            asks += uR"({"type":1,"invocationId":"%1","target":"Ask","arguments":[]}|)"_s.arg(ask);
        say(asks);
        // "connected" and the messages up to this batch make id + 15 events, so the next batch
        // waits until the client has taken this one.
        ASSERT_TRUE(Eventually([&] { return seen.events.size() > id + 14 || seen.Saw(u"failed"_s); }));
    }
    Await(u"failed"_s);
    EXPECT_TRUE(seen.error.contains(u"reads nothing")) << seen.error.toStdString();
}

TEST(TurnQueue, RunsOneItemPerTurnAndMayBeDestroyedByOne)
{
    auto queue = std::make_unique<TurnQueue>();
    QList<int> done;
    queue->Post([&] { done << 1; });
    queue->Post([&] {
        // The item goes on to use its captures after destroying the queue, so the queue must not
        // own the running item any more. The third item goes with the queue, and the extra turn
        // below would show it if it were still to run.
        queue.reset();
        done << 2;
    });
    queue->Post([&] { done << 3; });

    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(done, ElementsAre(1));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(done, ElementsAre(1, 2));
}

TEST(RecordReader, SearchesALongRecordInTinyFramesOnlyOnce)
{
    // Searching all that is held again for each frame would take hours here.
    constexpr qsizetype kLength = 16 * 1024 * 1024;
    const QByteArray head = R"({"type":1,"target":"Big","arguments":[")";
    // The three closing characters bring the first record to exactly `kLength`, the longest that
    // the reader has to accept. A second, empty record follows it.
    const QByteArray stream = head + QByteArray(kLength - head.size() - 3, 'x') + "\"]}\x1e{}\x1e";
    HubProtocol::RecordReader reader(kLength);
    QList<QJsonObject> records;
    // About a million pieces of 16 bytes. The final one is 4 bytes long and holds the first
    // record's separator and the whole second record, so `Next` has to be asked until it has
    // nothing more.
    for (qsizetype start = 0; start < stream.size(); start += 16) {
        reader.Append(stream.sliced(start, std::min<qsizetype>(16, stream.size() - start)));
        while (const std::optional<QJsonObject> record = reader.Next())
            records << *record;
    }
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0][u"arguments"][0].toString().size(), kLength - head.size() - 3);
    EXPECT_TRUE(reader.Error().isEmpty());
    EXPECT_EQ(reader.Buffered(), 0);
}
