/*
 * Drives an ENet host from the Qt event loop and seals what passes through it. `Send` encodes a
 * packet, seals it for its channel and queues it; `Service` collects ENet's events, and `Open`
 * unseals and decodes what arrived before `received` is emitted. Both directions look up the
 * peer's seal in `m_seals`. A client makes its seal when it connects and sends its hello in front
 * of its first record; a server makes one per peer from that hello. Whether `m_findSecret` is set
 * tells the two roles apart.
 */
#include "voice/link/PacketHost.h"

#include "voice/link/LinkSeal.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>

#include <enet/enet.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace Voice {

namespace {

// These numbers travel with each packet and also go into the seal, so both ends must agree on
// their order.
enum Channel : enet_uint8 { Records, Audio, ChannelCount };

/// Resends and pings need a turn even when nothing arrives.
constexpr auto kServiceInterval = 20ms;
constexpr enet_uint32 kPingIntervalMs = 250;
constexpr enet_uint32 kMinTimeoutMs = 8000;
constexpr enet_uint32 kMaxTimeoutMs = 12000;
constexpr std::size_t kMaxWaitingBytes = 64 * 1024;
/// Keeps a flood from starving the rest of the thread.
constexpr int kMaxEventsPerTurn = 512;

bool Initialize()
{
    // ENet is set up once per process, on first use. A failure is remembered, and no host can be
    // created after it.
    static const bool initialized = enet_initialize() == 0;
    return initialized;
}

ENetHost* CreateHost(const ENetAddress* address, int maxPeers)
{
    return Initialize() ? enet_host_create(address, maxPeers, ChannelCount, 0, 0) : nullptr;
}

/// A client's host on the address by which the server is reached, taking datagrams from the server alone.
ENetHost* CreateClientHost(const ENetAddress* server)
{
    // Sockets need ENet's set-up on some platforms, and the probe below is opened before
    // `CreateHost` would see to it.
    if (!Initialize())
        return nullptr;
    // Connecting a datagram socket sends nothing; it only asks the system for the way.
    ENetAddress local{};
    const ENetSocket probe = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    const bool isRouted = probe != ENET_SOCKET_NULL && enet_socket_connect(probe, server) == 0 &&
                          enet_socket_get_address(probe, &local) == 0;
    if (probe != ENET_SOCKET_NULL)
        enet_socket_destroy(probe);
    if (!isRouted)
        return nullptr;

    // The port read from the probe was the probe's own; 0 lets the system choose one for the host.
    local.port = 0;
    ENetHost* host = CreateHost(&local, 1);
    if (host && enet_socket_connect(host->socket, server) != 0) {
        enet_host_destroy(host);
        return nullptr;
    }
    return host;
}

ENetAddress ToEnet(const QHostAddress& address, quint16 port)
{
    // ENet wants the address in network byte order but the port in the machine's own. An address
    // value of 0x01020304 is stored as the bytes 01 02 03 04 on either kind of machine.
    return {qToBigEndian(address.toIPv4Address()), port};
}

Channel ChannelOf(const Packet& packet)
{
    return std::holds_alternative<Speech>(packet) ? Audio : Records;
}

// Applied on each connect, because ENet puts a peer's settings back to their defaults when its
// slot is reset. The 0 keeps ENet's own retry limit; with these bounds, a peer that stops
// acknowledging is given up after roughly 8 to 12 seconds.
void Tune(ENetPeer* peer)
{
    enet_peer_ping_interval(peer, kPingIntervalMs);
    enet_peer_timeout(peer, 0, kMinTimeoutMs, kMaxTimeoutMs);
    // Left alone, ENet answers an uneven round trip by dropping unreliable packets: our speech.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

} // namespace

std::unique_ptr<PacketHost> PacketHost::Listen(const QHostAddress& address, quint16 port, int maxPeers,
                                               SecretFinder findSecret)
{
    const ENetAddress local = ToEnet(address, port);
    ENetHost* host = CreateHost(&local, maxPeers);
    if (!host)
        return nullptr;
    std::unique_ptr<PacketHost> server(new PacketHost(host));
    server->m_findSecret = std::move(findSecret);
    return server;
}

std::unique_ptr<PacketHost> PacketHost::Connect(const QHostAddress& address, quint16 port, const QByteArray& secret)
{
    const ENetAddress remote = ToEnet(address, port);
    ENetHost* host = CreateClientHost(&remote);
    if (!host)
        return nullptr;

    std::unique_ptr<PacketHost> client(new PacketHost(host));
    client->m_hello = NewHello(secret);
    // The client knows the secret already, so its seal exists before the connection does.
    // `Service` must leave it in place on connect, unlike a server's.
    client->m_seals.insert(kServer, std::make_shared<LinkSeal>(secret, client->m_hello, LinkSeal::Side::Client));
    if (!enet_host_connect(host, &remote, ChannelCount, 0))
        return nullptr;
    // Sends the connection request now instead of at the next service turn. The handshake is still
    // open on return; `connected` reports its end.
    enet_host_flush(host);
    return client;
}

PacketHost::PacketHost(ENetHost* host)
    : m_host(host)
    , m_readable(std::make_unique<QSocketNotifier>(host->socket, QSocketNotifier::Read))
    , m_serviceTimer(new QTimer(this))
{
    // The largest packet is a client's first: hello, a full record and the seal's own bytes.
    m_host->maximumPacketSize = kHelloBytes + kMaxPacketBytes + kSealBytes;
    m_host->maximumWaitingData = kMaxWaitingBytes;

    connect(m_readable.get(), &QSocketNotifier::activated, this, &PacketHost::Service);
    connect(m_serviceTimer, &QTimer::timeout, this, &PacketHost::Service);
    m_serviceTimer->start(kServiceInterval);
}

PacketHost::~PacketHost()
{
    // The notifier watches the host's socket, so it must go before `enet_host_destroy` closes that
    // socket.
    m_readable.reset();
    for (std::size_t peer = 0; peer < m_host->peerCount; ++peer)
        enet_peer_disconnect_now(&m_host->peers[peer], 0);
    enet_host_destroy(m_host);
}

quint16 PacketHost::Port() const
{
    return m_host->address.port;
}

// A peer without a seal, or a packet too large to encode, is dropped without notice.
void PacketHost::Send(PeerId peer, const Packet& packet)
{
    const std::shared_ptr<LinkSeal> seal = m_seals.value(peer);
    const QByteArray plain = Encode(packet);
    if (!seal || plain.isEmpty())
        return;

    const Channel channel = ChannelOf(packet);
    QByteArray bytes = seal->Seal(channel, plain);
    // The hello goes unsealed, since the server needs it to find the secret that opens the rest.
    // Speech never carries it, as it may get lost; the exchange empties `m_hello`, so it is sent
    // once.
    if (channel == Records && !m_hello.isEmpty())
        bytes.prepend(std::exchange(m_hello, {}));
    const enet_uint32 flags = channel == Audio ? ENET_PACKET_FLAG_UNSEQUENCED : ENET_PACKET_FLAG_RELIABLE;
    ENetPacket* outgoing = enet_packet_create(bytes.constData(), bytes.size(), flags);
    // ENet owns the packet only if it was queued; after a failure it is still ours to free.
    if (outgoing && enet_peer_send(Peer(peer), channel, outgoing) < 0)
        enet_packet_destroy(outgoing);
    enet_host_flush(m_host);
}

void PacketHost::Disconnect(PeerId peer)
{
    enet_peer_disconnect_later(Peer(peer), 0);
}

ConnectionQuality PacketHost::Quality(PeerId peer) const
{
    const ENetPeer* link = Peer(peer);
    if (link->state != ENET_PEER_STATE_CONNECTED)
        return ConnectionQuality::Estimating;

    // The round trip is only measured by answers, so a link gone quiet is judged by its silence.
    const auto silence = static_cast<qint32>(m_host->serviceTime - link->lastReceiveTime);
    // Four ping intervals, 1000 ms, of silence count as normal. After 1500 ms without a datagram
    // the link is rated at 500 ms even if its last round trip was 40 ms; after 200 ms the value is
    // negative and the round trip decides.
    const auto overdue = std::chrono::milliseconds(silence) - 4 * std::chrono::milliseconds(kPingIntervalMs);
    return RateConnection(std::max(std::chrono::milliseconds(link->roundTripTime), overdue),
                          double(link->packetLoss) / double(ENET_PEER_PACKET_LOSS_SCALE));
}

void PacketHost::SetWakeful(bool wakeful)
{
    m_readable->setEnabled(wakeful);
    if (wakeful)
        m_serviceTimer->start(kServiceInterval);
    else
        m_serviceTimer->stop();
}

ENetPeer* PacketHost::Peer(PeerId peer) const
{
    // A peer id is an index into the host's peer array and is not checked, so it must come from
    // this host's signals or be `kServer`.
    return &m_host->peers[peer];
}

void PacketHost::Service()
{
    // One pass over the socket, then what it brought: a pass after the last event would only find the socket empty,
    // and each costs a call into the system. What arrives meanwhile waits for the next turn.
    ENetEvent event;
    int found = enet_host_service(m_host, &event, 0);
    // The check only takes events that ENet has already queued. Those beyond the limit stay there
    // for the next turn.
    for (int i = 0; i < kMaxEventsPerTurn && found > 0; ++i, found = enet_host_check_events(m_host, &event)) {
        const auto peer = static_cast<PeerId>(event.peer - m_host->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // ENet reuses peer slots, so a server must not let a former peer's seal serve a new
            // one. A client has no finder and keeps its seal.
            if (m_findSecret)
                m_seals.remove(peer);
            Tune(event.peer);
            emit connected(peer);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            if (m_findSecret)
                m_seals.remove(peer);
            emit disconnected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const auto packet =
                Open(peer, event.channelID, QByteArrayView(event.packet->data, qsizetype(event.packet->dataLength)));
            // The decoded packet holds its own copies, so ENet's buffer can go before listeners
            // run.
            enet_packet_destroy(event.packet);
            // Speech on the record channel, or a record on the audio channel, is dropped.
            if (packet && ChannelOf(*packet) == event.channelID)
                emit received(peer, *packet);
        }
    }
}

std::optional<Packet> PacketHost::Open(PeerId peer, int channel, QByteArrayView bytes)
{
    if (const std::shared_ptr<LinkSeal> seal = m_seals.value(peer)) {
        // Once a peer has its seal, a packet that fails to open is dropped and the connection
        // stays up.
        const std::optional<QByteArray> plain = seal->Open(channel, bytes);
        return plain ? Decode(*plain) : std::nullopt;
    }

    // A server's new peer must first say which secret it holds, and prove it.
    if (!m_findSecret || channel != Records || bytes.size() < kHelloBytes)
        return std::nullopt;
    const QByteArray hello = bytes.first(kHelloBytes).toByteArray();
    const std::optional<QByteArray> secret = m_findSecret(peer, hello);
    auto seal = secret ? std::make_shared<LinkSeal>(*secret, hello, LinkSeal::Side::Server) : nullptr;
    const std::optional<QByteArray> plain = seal ? seal->Open(channel, bytes.sliced(kHelloBytes)) : std::nullopt;
    // An unknown hello and a failed proof end alike: the peer is disconnected, and no seal is
    // stored for it.
    if (!plain) {
        Disconnect(peer);
        return std::nullopt;
    }
    m_seals.insert(peer, seal);
    return Decode(*plain);
}

} // namespace Voice
