#pragma once

#include "voice/link/ConnectionQuality.h"
#include "voice/link/Packets.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QHostAddress;
class QSocketNotifier;
class QTimer;
struct _ENetHost;
struct _ENetPeer;

namespace Voice {

class LinkSeal;

/// One end of the voice link: an ENet host, run by its thread's event loop, that speaks in sealed packets.
/// Malformed, forged and replayed packets never leave it. It must not be destroyed from one of its own signals.
class PacketHost : public QObject
{
    Q_OBJECT

public:
    /// Names a connection until `disconnected`; the number may then be used again.
    using PeerId = int;
    /// Gives the secret that the hello of the client at `peer` names, or nothing to turn the client away.
    using SecretFinder = std::function<std::optional<QByteArray>(PeerId peer, const QByteArray& hello)>;

    /// A server. Port 0 picks a free one; null when the port cannot be bound.
    static std::unique_ptr<PacketHost> Listen(const QHostAddress& address, quint16 port, int maxPeers,
                                              SecretFinder findSecret);
    /// A client, whose only peer is `kServer`, with its socket bound to the way there and heeding nothing else;
    /// null when there is no socket to be had.
    static std::unique_ptr<PacketHost> Connect(const QHostAddress& address, quint16 port, const QByteArray& secret);
    static constexpr PeerId kServer = 0;

    /// Tells every peer that the connection is over.
    ~PacketHost() override;

    quint16 Port() const;
    /// Speech goes unreliably and unordered, everything else reliably and in order.
    void Send(PeerId peer, const Packet& packet);
    /// Closes the connection once what was sent has arrived.
    void Disconnect(PeerId peer);
    ConnectionQuality Quality(PeerId peer) const;
    /// Whether the host wakes its thread for each datagram that arrives, and every 20 ms to resend and ping. An owner
    /// that turns that off calls Service() itself, at least as often.
    void SetWakeful(bool wakeful);
    /// Sends what is due and hands over what has arrived.
    void Service();

signals:
    void connected(int peer);
    void received(int peer, const Voice::Packet& packet);
    void disconnected(int peer);

private:
    explicit PacketHost(_ENetHost* host);
    _ENetPeer* Peer(PeerId peer) const;
    /// The packet's record; a client's first one also makes the connection's seal.
    std::optional<Packet> Open(PeerId peer, int channel, QByteArrayView bytes);

    _ENetHost* m_host;
    std::unique_ptr<QSocketNotifier> m_readable;
    QTimer* m_serviceTimer;
    SecretFinder m_findSecret;
    /// A client's, until it has gone with its first record.
    QByteArray m_hello;
    QHash<PeerId, std::shared_ptr<LinkSeal>> m_seals;
};

} // namespace Voice
