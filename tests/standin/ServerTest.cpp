/*
 * Drives the server over in-memory connections and checks which requests reach a handler, which
 * keys a connection gets and when listeners hear of a departure. The tests let the hub settle
 * before they look at results that arrive later.
 */
#include "StandinFixture.h"
#include "support/RequestLog.h"

using Standin::Peer;
using testing::ElementsAre;

using StandinServer = StandinFixture;

TEST_F(StandinServer, RunsHandlersForSignedInPeersAndSurvivesUnreadableRequests)
{
    // The log also records requests that no handler took. Of the four Say requests, the first
    // comes before Register, the second has no argument and the third cannot be decrypted, so just
    // the last lands in the handled list.
    const RequestLog log(server);
    QStringList handled;
    server.On(u"Say"_s, [&](Peer&, const Message& request) { handled << request.Personal(0); });
    const auto say = [&](const QString& text) {
        visitor.hub.Send(u"Say"_s, {visitor.keys.Encrypt(text, Utility::Sm::Personal)});
    };

    visitor.CheckServer();
    say(u"too early"_s);
    visitor.Register();
    visitor.hub.Send(u"Say"_s, {});
    visitor.hub.Send(u"Say"_s, {u"not Base64"_s});
    visitor.hub.Send(u"NoSuchMethod"_s, {});
    say(u"سلام"_s);
    MemoryHub::Settle();

    EXPECT_THAT(handled, ElementsAre(u"سلام"_s));
    ASSERT_EQ(log.Of(u"Say"_s).size(), 4);
    EXPECT_EQ(log.Of(u"Say"_s).first().Personal(0), u"too early"_s);
}

TEST_F(StandinServer, GivesEachConnectionItsOwnPersonalKeysAndAllTheSameSystemKeys)
{
    Visitor other(server, u"device-2"_s);
    visitor.CheckServer();
    other.CheckServer();
    const Peer& peer = *visitor.hub.ServerSide();

    EXPECT_NE(peer.Personal(7), other.hub.ServerSide()->Personal(7));
    EXPECT_EQ(other.keys.Decrypt(peer.System(true), Utility::Sm::System), u"True"_s);

    Standin::Server sameSeed(clock, 1);
    Standin::InstallFeatures(sameSeed);
    Visitor stranger(sameSeed, u"device-1"_s);
    stranger.CheckServer();
    EXPECT_NE(stranger.hub.ServerSide()->System(true), peer.System(true));
}

TEST_F(StandinServer, TellsFeaturesOnceWhoHasLeftHoweverTheConnectionEnded)
{
    QStringList left;
    QObject listener;
    QObject::connect(&server, &Standin::Server::left, &listener, [&](Peer& peer) {
        // When the signal fires, the peer must already be gone from the lookup by tag, yet still
        // be readable for its user.
        left << peer.User().Tag;
        EXPECT_EQ(server.PeerOf(peer.User().Tag), nullptr);
    });
    Visitor kicked(server, u"device-2"_s);
    Visitor anonymous(server, u"device-3"_s);
    const QString first = visitor.Register().Tag;
    const QString second = kicked.Register().Tag;

    visitor.hub.Cut();
    anonymous.hub.Close();
    MemoryHub::Settle();
    // A message sent just before Close still arrives, so the client sees Error and then closed.
    server.PeerOf(second)->Send(u"Error"_s);
    server.PeerOf(second)->Close();
    MemoryHub::Settle();

    EXPECT_THAT(left, ElementsAre(first, second));
    EXPECT_THAT(kicked.seen.events.last(2), ElementsAre(u"Error"_s, u"closed"_s));
    EXPECT_TRUE(server.Peers().isEmpty());
}
