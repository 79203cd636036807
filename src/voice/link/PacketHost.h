#pragma once

#include "voice/link/ConnectionQuality.h"
#include "voice/link/Packets.h"

#include <QObject>

#include <memory>

class QHostAddress;
class QSocketNotifier;
struct _ENetHost;
struct _ENetPeer;

namespace Voice {

/// One end of the voice link: an ENet host, run by its thread's event loop, that speaks in packets.
/// Malformed packets never leave it. It must not be destroyed from one of its own signals.
class PacketHost : public QObject
{
    Q_OBJECT

public:
    /// Names a connection until `disconnected`; the number may then be used again.
    using PeerId = int;

    /// A server. Port 0 picks a free one; null when the port cannot be bound.
    static std::unique_ptr<PacketHost> Listen(const QHostAddress& address, quint16 port, int maxPeers);
    /// A client, whose only peer is `kServer`; null when there is no socket to be had.
    static std::unique_ptr<PacketHost> Connect(const QHostAddress& address, quint16 port);
    static constexpr PeerId kServer = 0;

    /// Tells every peer that the connection is over.
    ~PacketHost() override;

    quint16 Port() const;
    /// Speech goes unreliably and unordered, everything else reliably and in order.
    void Send(PeerId peer, const Packet& packet);
    /// Closes the connection once what was sent has arrived.
    void Disconnect(PeerId peer);
    ConnectionQuality Quality(PeerId peer) const;

signals:
    void connected(int peer);
    void received(int peer, const Voice::Packet& packet);
    void disconnected(int peer);

private:
    explicit PacketHost(_ENetHost* host);
    _ENetPeer* Peer(PeerId peer) const;
    void Service();

    _ENetHost* m_host;
    std::unique_ptr<QSocketNotifier> m_readable;
};

} // namespace Voice
