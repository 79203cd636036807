#pragma once

#include "voice/link/VoiceLink.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

class QHostInfo;

namespace Voice {

class AudioDevice;
class AudioPipeline;
class PacketHost;

/// One connection and its sound, on the voice thread. See `ThreadedLink`.
class LinkWorker final : public VoiceLink
{
    Q_OBJECT

public:
    explicit LinkWorker(AudioDevice& device);
    ~LinkWorker() override;

    void Open(const QString& host, quint16 port, const QString& token, const QByteArray& secret) override;
    void Close() override;
    void Send(const Packet& packet) override;
    void LeaveRoom() override;
    void SetMutes(const Mutes& mutes) override;

private:
    void ConnectTo(const QHostInfo& server, quint16 port, const QString& token, const QByteArray& secret);
    void Receive(const Packet& packet);
    void Follow(const Presence& presence);
    void EnterRoom(const Presence& self);
    void Pump();
    void RateLink();

    AudioDevice& m_device;
    Mutes m_mutes;
    /// Lives as long as the look-up of the server's address is wanted.
    std::unique_ptr<QObject> m_lookup;
    std::unique_ptr<PacketHost> m_host;
    std::unique_ptr<AudioPipeline> m_pipeline;
    QTimer m_pumpTimer{this};
    QElapsedTimer m_sinceService;
    QTimer m_qualityTimer{this};
    ConnectionQuality m_quality = ConnectionQuality::Estimating;
};

} // namespace Voice
