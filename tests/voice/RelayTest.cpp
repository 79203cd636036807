/*
 * Runs the voice relay on a local port and meets it with raw clients, a tap on the wire and a bare
 * ENet connection. A client first signs in with a token under a sealed connection, then asks for a
 * channel, and from then on gets the comings, goings and speech of that channel. The tests check
 * who is let in, what others get to see and when the relay ends a connection. Much of what they
 * claim is that something does not arrive, so they Sync the clients before they look.
 */
#include "standin/voice/VoiceRelay.h"
#include "support/RawVoiceClient.h"

#include "voice/link/LinkSeal.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

#include <enet/enet.h>

using namespace Voice;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Passes datagrams both ways between one client and the relay, and keeps a copy of each.
class Tap
{
public:
    explicit Tap(quint16 relayPort)
        : m_relayPort(relayPort)
    {
        // The client talks to the front socket, and the relay sees the back one as its client.
        EXPECT_TRUE(m_front.bind(QHostAddress::LocalHost) && m_back.bind(QHostAddress::LocalHost));
        QObject::connect(&m_front, &QUdpSocket::readyRead, [this] {
            while (m_front.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = m_front.receiveDatagram();
                // Kept for its sender, to whom the relay's answers go. The relay speaks only when
                // spoken to, so this is set before the first answer.
                m_client = datagram;
                heard << datagram.data();
                m_back.writeDatagram(datagram.data(), QHostAddress::LocalHost, m_relayPort);
            }
        });
        QObject::connect(&m_back, &QUdpSocket::readyRead, [this] {
            while (m_back.hasPendingDatagrams()) {
                const QByteArray data = m_back.receiveDatagram().data();
                heard << data;
                m_front.writeDatagram(data, m_client.senderAddress(), quint16(m_client.senderPort()));
            }
        });
    }

    quint16 Port() const { return m_front.localPort(); }

    // Datagrams of both directions, in the order in which they passed.
    QByteArrayList heard;

private:
    const quint16 m_relayPort;
    QUdpSocket m_front;
    QUdpSocket m_back;
    QNetworkDatagram m_client;
};

/// An ENet connection that sends bytes as they are, as someone who copied them off the wire would.
class BareEnet
{
public:
    explicit BareEnet(quint16 port)
        : m_host(enet_host_create(nullptr, 1, 2, 0, 0))
    {
        // ENet wants the host in network byte order but the port in the machine's own, so only the
        // address is swapped.
        const ENetAddress relay{qToBigEndian(QHostAddress(QHostAddress::LocalHost).toIPv4Address()), port};
        m_peer = enet_host_connect(m_host, &relay, 2, 0);
        EXPECT_EQ(Next(), ENET_EVENT_TYPE_CONNECT);
    }

    // Frees the peer along with the host, and sends the relay no goodbye.
    ~BareEnet() { enet_host_destroy(m_host); }

    void Send(const QByteArray& bytes)
    {
        // ENet takes over the packet once it is queued, so it is not destroyed here. The flush
        // puts it on the wire without waiting for the next service call.
        enet_peer_send(m_peer, 0, enet_packet_create(bytes.constData(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(m_host);
    }

    /// True for an answer, false when the relay ends the connection.
    bool AwaitAnswerOrEnd() { return Next() == ENET_EVENT_TYPE_RECEIVE; }

private:
    ENetEventType Next()
    {
        ENetEvent event{};
        // Waits up to 500 turns of 20 ms, about 10 s. This blocks the thread without running the
        // Qt event loop, so the relay has to answer from another one.
        for (int turns = 0; turns < 500; ++turns) {
            if (enet_host_service(m_host, &event, 20) > 0) {
                // Only the kind of event matters to the callers, but a received packet belongs to
                // the receiver and must be freed.
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_packet_destroy(event.packet);
                return event.type;
            }
        }
        return ENET_EVENT_TYPE_NONE;
    }

    ENetHost* m_host;
    ENetPeer* m_peer = nullptr;
};

class VoiceRelayTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(relay.Start()); }

    std::unique_ptr<RawVoiceClient> Join(const QString& tag, const QString& channel)
    {
        // The relay takes the issuer's key as a secret without AddSecret, so most tests need no
        // secret of their own.
        return Join(tag, channel, relay.Port(), issuer.key);
    }

    std::unique_ptr<RawVoiceClient> Join(const QString& tag, const QString& channel, quint16 port,
                                         const QByteArray& secret)
    {
        auto client = std::make_unique<RawVoiceClient>(port, secret);
        // These only record a failure, so a client comes back even when it was refused.
        EXPECT_EQ(client->SignIn(Token(tag)).code, AuthResponseMessage::kAccepted);
        EXPECT_EQ(client->Ask(ChannelRequest::kJoin, channel).UserTag, tag);
        return client;
    }

    // Signed at the real time, since the relay is given no clock by the tests.
    QString Token(const QString& tag) const { return issuer.Sign(u"id"_s, tag, QDateTime::currentDateTimeUtc()); }

    // Must stand before the relay, which is built from it.
    const TokenIssuer issuer{u"issuer"_s, u"domain"_s, "key"};
    const SpeechFrame word{1, false, "word"};
    Standin::VoiceRelay relay{issuer};
};

} // namespace

TEST_F(VoiceRelayTest, ForwardsSpeechWithinAChannelUnderTheNameInTheToken)
{
    const auto anna = Join(u"ANNA"_s, u"one"_s);
    const auto bijan = Join(u"BIJAN"_s, u"one"_s);
    const auto cyrus = Join(u"CYRUS"_s, u"two"_s);
    // A newcomer hears of himself first and then of those already there. So met[0] below is Bijan
    // and met[1] is Anna.
    ASSERT_THAT(bijan->Comings(), ElementsAre("+BIJAN", "+ANNA"));
    const QList<Presence> met = bijan->All<Presence>();

    // Anna claims Bijan's speaker id. The relay must put her own in its place, which is why Bijan
    // is later expected to get met[1].
    anna->Send(Speech{met[0].SpeakerId, word});
    anna->Ask(ChannelRequest::kLeaveAll, u"All"_s);
    // Sent after she has left, so nobody may hear it.
    anna->Send(Speech{0, word});
    for (RawVoiceClient* client : {anna.get(), bijan.get(), cyrus.get()})
        client->Sync();

    EXPECT_THAT(bijan->All<Speech>(), ElementsAre(Speech{met[1].SpeakerId, word}));
    EXPECT_EQ(bijan->Comings().last(), "-ANNA");
    EXPECT_THAT(anna->All<Speech>(), IsEmpty());
    EXPECT_THAT(cyrus->All<Speech>(), IsEmpty());
    EXPECT_THAT(cyrus->Comings(), ElementsAre("+CYRUS"));
}

TEST_F(VoiceRelayTest, GivesNothingToAStrangerAndSurvivesRubbish)
{
    const auto anna = Join(u"ANNA"_s, u"one"_s);
    QUdpSocket socket;
    // Raw datagrams from empty to far larger than a usual network packet, none of them valid ENet
    // traffic.
    for (const int size : {0, 1, 7, 1400, 9000})
        socket.writeDatagram(QByteArray(size, '\x8f'), QHostAddress::LocalHost, relay.Port());

    // This one knows a good secret, so its packets are opened and it is the missing sign-in that
    // must stop them.
    RawVoiceClient stranger(relay.Port(), issuer.key);
    stranger.Send(ChannelRequest{QUuid::createUuid(), ChannelRequest::kJoin, u"one"_s, u"ANNA"_s});
    stranger.Send(Speech{1, word});
    const TokenIssuer forger{issuer.name, issuer.domain, "guess"};
    stranger.Send(AuthRequestMessage{forger.Sign(u"id"_s, u"ANNA"_s, QDateTime::currentDateTimeUtc())});
    ASSERT_TRUE(Eventually([&] { return !stranger.isConnected; }));
    // The refusal is the only thing it ever got, so the join and the speech before it went
    // unanswered.
    ASSERT_EQ(stranger.inbox.size(), 1);
    EXPECT_NE(stranger.All<AuthResponseMessage>().at(0).code, AuthResponseMessage::kAccepted);

    // Without a secret that the relay knows, even a good token goes unheard.
    RawVoiceClient outsider(relay.Port(), "guess");
    outsider.SignIn(Token(u"ANNA"_s));
    EXPECT_FALSE(outsider.isConnected);
    EXPECT_THAT(outsider.inbox, IsEmpty());

    // The stranger used Anna's name throughout. She must have noticed nothing: no second arrival,
    // no speech.
    anna->Sync();
    EXPECT_THAT(anna->Comings(), ElementsAre("+ANNA"));
    EXPECT_THAT(anna->All<Speech>(), IsEmpty());
}

TEST_F(VoiceRelayTest, AListenerOnThePathReadsNothingAndCannotPlayTheHelloAgain)
{
    const QByteArray secret(kSecretBytes, 'k');
    relay.AddSecret(secret, u"ANNA"_s);
    // Only Anna's traffic passes the tap; Bijan talks to the relay directly.
    Tap tap(relay.Port());
    const auto anna = Join(u"ANNA"_s, u"one"_s, tap.Port(), secret);
    const auto bijan = Join(u"BIJAN"_s, u"one"_s, relay.Port(), issuer.key);
    anna->Send(Speech{0, word});
    bijan->Send(Speech{0, {2, false, "secret words"}});
    bijan->Sync();
    anna->Sync();
    // Proves that Bijan's words did pass the tap on their way to Anna. Otherwise not finding them
    // there would mean nothing.
    ASSERT_THAT(anna->All<Speech>(), SizeIs(1));
    ASSERT_THAT(bijan->All<Speech>(), SizeIs(1));

    const QByteArray everything = tap.heard.join();
    for (const QByteArray& clear :
         {Token(u"ANNA"_s).toLatin1().first(40), QByteArray("secret words"), QByteArray("BIJAN")})
        EXPECT_FALSE(everything.contains(clear)) << clear.toStdString();

    // The hello as it went by, in a connection of the listener's own.
    const QByteArray hello = NewHello(secret);
    LinkSeal seal(secret, hello, LinkSeal::Side::Client);
    // The first packet of a connection is the hello in front of the sealed token.
    const QByteArray sealed = hello + seal.Seal(0, Encode(AuthRequestMessage{Token(u"ANNA"_s)}));
    // The same bytes go out over two connections. The first is answered; the second must be cut
    // off, because the relay has seen that hello before.
    for (const bool isFirst : {true, false}) {
        BareEnet copy(relay.Port());
        copy.Send(sealed);
        EXPECT_EQ(copy.AwaitAnswerOrEnd(), isFirst);
    }
}

TEST_F(VoiceRelayTest, ASecretSealsOnlyItsOwnPlayersTokenAndAPlayerHoldsAFewAtMost)
{
    const auto secret = [](char fill) { return QByteArray(kSecretBytes, fill); };
    relay.AddSecret(secret('a'), u"ANNA"_s);
    // Another's token under one's own secret.
    RawVoiceClient thief(relay.Port(), secret('a'));
    // The token is genuine, but the secret was given out for Anna, so Bijan's name does not go
    // with it.
    EXPECT_NE(thief.SignIn(Token(u"BIJAN"_s)).code, AuthResponseMessage::kAccepted);

    // Each request for a token brings a secret; only the last few stay good.
    for (char fill = 'b'; fill < 'b' + 10; ++fill)
        relay.AddSecret(secret(fill), u"CYRUS"_s);
    for (char fill = 'b'; fill < 'b' + 10; ++fill) {
        RawVoiceClient cyrus(relay.Port(), secret(fill));
        // Ten secrets run from 'b' to 'k'. With a limit of 4, for instance, only 'h' to 'k' would
        // still be good.
        const bool isRecent = fill >= 'b' + 10 - Standin::VoiceRelay::kSecretsPerPlayer;
        cyrus.SignIn(Token(u"CYRUS"_s));
        // A secret that has been dropped brings no answer at all, so the list must be checked
        // before its first entry is read.
        EXPECT_EQ(cyrus.isConnected && !cyrus.All<AuthResponseMessage>().isEmpty() &&
                      cyrus.All<AuthResponseMessage>().at(0).code == AuthResponseMessage::kAccepted,
                  isRecent)
            << fill;
    }
    // Anna's one secret is older than all ten of Cyrus's and still works, so the limit counts per
    // player.
    RawVoiceClient anna(relay.Port(), secret('a'));
    EXPECT_EQ(anna.SignIn(Token(u"ANNA"_s)).code, AuthResponseMessage::kAccepted) << "another's secrets are his own";
}

TEST_F(VoiceRelayTest, ATokenIsJudgedByTheSecretOfTheConnectionThatBringsIt)
{
    const QByteArray thiefs(kSecretBytes, 't');
    const QByteArray owners(kSecretBytes, 'o');
    relay.AddSecret(thiefs, u"THIEF"_s);
    relay.AddSecret(owners, u"ANNA"_s);
    // The thief seals a connection with his own secret and says something else first; the owner signs in since.
    RawVoiceClient thief(relay.Port(), thiefs);
    // This makes the relay meet the thief's connection and its secret before Anna signs in.
    // Judging by whichever secret was used last would then pick hers.
    thief.Send(Speech{0, word});
    const auto anna = Join(u"ANNA"_s, u"one"_s, relay.Port(), owners);

    // Anna's token is genuine and her secret is known by now, yet it comes over a connection
    // sealed with the thief's.
    EXPECT_NE(thief.SignIn(Token(u"ANNA"_s)).code, AuthResponseMessage::kAccepted);
    anna->Sync();
    // A sign-in that is accepted replaces the player's older connection, so a refused one must
    // leave the owner's alone.
    EXPECT_TRUE(anna->isConnected);
    EXPECT_THAT(anna->Comings(), ElementsAre("+ANNA"));
}

TEST_F(VoiceRelayTest, OneKickedFromALobbyLeavesItsChannelAtOnce)
{
    relay.SetMembers(u"lobby"_s, QSet<QString>{u"ANNA"_s, u"BIJAN"_s});
    const auto anna = Join(u"ANNA"_s, u"lobby"_s);
    const auto bijan = Join(u"BIJAN"_s, u"lobby"_s);

    // The new set replaces the old one, and whoever is missing from it is out.
    relay.SetMembers(u"lobby"_s, QSet<QString>{u"ANNA"_s});
    // Sent right after the kick, without a pause in which Bijan might still be leaving.
    anna->Send(Speech{0, word});
    anna->Sync();
    bijan->Sync();
    EXPECT_THAT(bijan->All<Speech>(), IsEmpty());
    EXPECT_EQ(bijan->Comings().last(), "-BIJAN");
    EXPECT_EQ(anna->Comings().last(), "-BIJAN");
    // Besides the news of his own going, he gets a leave request for the channel, the same kind
    // that makes a client's backend drop the room.
    const QList<ChannelRequest> told = bijan->All<ChannelRequest>();
    EXPECT_TRUE(std::ranges::any_of(told, [](const ChannelRequest& request) {
        return request.Type == ChannelRequest::kLeave && request.Channel == u"lobby";
    }));
}

TEST_F(VoiceRelayTest, ALobbysChannelAdmitsItsMembersOnly)
{
    relay.SetMembers(u"lobby"_s, QSet<QString>{u"ANNA"_s});
    const auto anna = Join(u"ANNA"_s, u"lobby"_s);
    // Join would record a failure here, as it expects to be admitted.
    RawVoiceClient bijan(relay.Port(), issuer.key);
    ASSERT_EQ(bijan.SignIn(Token(u"BIJAN"_s)).code, AuthResponseMessage::kAccepted);
    // Sent without waiting for an answer, since a refused join need not bring one.
    bijan.Send(ChannelRequest{QUuid::createUuid(), ChannelRequest::kJoin, u"lobby"_s, u"BIJAN"_s});
    bijan.Sync();
    anna->Sync();
    EXPECT_THAT(anna->Comings(), ElementsAre("+ANNA"));

    // Closing drops the list of members as well as those inside, so the name then works like any
    // channel without a list.
    relay.Close(u"lobby"_s);
    anna->Sync();
    EXPECT_EQ(anna->Comings().last(), "-ANNA") << "a lobby that is gone keeps nobody";
    EXPECT_EQ(bijan.Ask(ChannelRequest::kJoin, u"lobby"_s).UserTag, u"BIJAN"_s) << "nor keeps anybody out";
}

TEST_F(VoiceRelayTest, APlayersNewConnectionReplacesTheOldOne)
{
    const auto anna = Join(u"ANNA"_s, u"one"_s);
    const auto before = Join(u"BIJAN"_s, u"one"_s);
    auto after = Join(u"BIJAN"_s, u"one"_s);
    ASSERT_TRUE(Eventually([&] { return !before->isConnected; }));

    // Ends the newer connection. Anna must hear of this going too, as the old connection's end
    // must not have been taken for the last.
    after.reset();
    ASSERT_TRUE(Eventually([&] { return anna->Comings().size() == 5; }));
    // The old connection leaves before the new one arrives, so Bijan is never present twice.
    EXPECT_THAT(anna->Comings(), ElementsAre("+ANNA", "+BIJAN", "-BIJAN", "+BIJAN", "-BIJAN"));
}

TEST_F(VoiceRelayTest, AClientsSocketTakesTheWayToTheServerAndNoOtherAddress)
{
    const auto anna = Join(u"ANNA"_s, u"one"_s);
    const quint16 port = anna->host->Port();
    // Binding to port 0 would let the system pick any free port, and the check below would pass
    // without proving anything.
    ASSERT_NE(port, 0);
    QUdpSocket neighbour;
    EXPECT_TRUE(neighbour.bind(QHostAddress(u"127.0.0.2"_s), port, QUdpSocket::DontShareAddress));
}
