/*
 * Runs one voice connection and, while the user is in a room, its sound. `ConnectTo` creates the
 * `PacketHost`, whose signals drive the rest: connecting sends the token, and arriving packets
 * reach `Receive`, which feeds speech to the pipeline and hands other records to the listener. A
 * presence record about the user opens or closes the room. While a room is open the host does not
 * wake itself and `Pump` services it instead, so the room must be closed before the host goes.
 */
#include "voice/link/LinkWorker.h"

#include "voice/VoiceLog.h"
#include "voice/audio/AudioPipeline.h"
#include "voice/link/PacketHost.h"

#include <QHostInfo>

using namespace std::chrono_literals;

namespace Voice {

namespace {

/// As often as the link is serviced on its own while there is no room.
constexpr auto kServiceInterval = 20ms;
constexpr auto kQualityInterval = 2s;

} // namespace

LinkWorker::LinkWorker(AudioDevice& device)
    : m_device(device)
{
    m_pumpTimer.setTimerType(Qt::PreciseTimer);
    // `Pump` works out a new delay after each run, so the timer must not repeat by itself.
    m_pumpTimer.setSingleShot(true);
    connect(&m_pumpTimer, &QTimer::timeout, this, &LinkWorker::Pump);
    connect(&m_qualityTimer, &QTimer::timeout, this, &LinkWorker::RateLink);
}

LinkWorker::~LinkWorker() = default;

// A literal address skips the look-up and is tried before this returns, so `closed` may be emitted
// from within the call.
void LinkWorker::Open(const QString& host, quint16 port, const QString& token, const QByteArray& secret)
{
    Close();
    if (const QHostAddress address(host); !address.isNull()) {
        QHostInfo server;
        server.setAddresses({address});
        ConnectTo(server, port, token, secret);
        return;
    }
    // The look-up reports only while this context object lives. Resetting it in `Close` keeps a
    // late answer from opening a connection that is no longer wanted.
    m_lookup = std::make_unique<QObject>();
    QHostInfo::lookupHost(host, m_lookup.get(), [this, port, token, secret](const QHostInfo& server) {
        ConnectTo(server, port, token, secret);
    });
}

void LinkWorker::Close()
{
    // The pump and the capture handler use `m_host`, so they have to stop before it is freed.
    LeaveRoom();
    m_qualityTimer.stop();
    m_quality = ConnectionQuality::Estimating;
    m_lookup.reset();
    m_host.reset();
}

void LinkWorker::Send(const Packet& packet)
{
    if (m_host)
        m_host->Send(PacketHost::kServer, packet);
}

void LinkWorker::LeaveRoom()
{
    m_pumpTimer.stop();
    m_pipeline.reset();
    if (m_host)
        m_host->SetWakeful(true);
}

void LinkWorker::SetMutes(const Mutes& mutes)
{
    m_mutes = mutes;
    if (m_pipeline) {
        m_pipeline->SetMutes(mutes);
        // An opened microphone is due at once.
        m_pumpTimer.start(m_pipeline->UntilDue());
    }
}

void LinkWorker::ConnectTo(const QHostInfo& server, quint16 port, const QString& token, const QByteArray& secret)
{
    const QList<QHostAddress> addresses = server.addresses();
    // The first IPv4 entry is taken: with one IPv6 address followed by two IPv4 ones, that is the
    // second entry. A failed look-up gives an empty list and ends in `closed` as well.
    const auto address = std::ranges::find(addresses, QAbstractSocket::IPv4Protocol, &QHostAddress::protocol);
    if (address != addresses.end())
        m_host = PacketHost::Connect(*address, port, secret);
    if (!m_host) {
        qCWarning(lcVoice) << "Connection failed: the voice server cannot be reached over IPv4";
        emit closed();
        return;
    }

    connect(m_host.get(), &PacketHost::connected, this, [this, token] {
        Send(AuthRequestMessage{token});
        m_qualityTimer.start(kQualityInterval);
    });
    connect(m_host.get(), &PacketHost::received, this, [this](int, const Packet& packet) { Receive(packet); });
    // The host is kept here because it must not be destroyed from its own signal; `Close` frees
    // it.
    connect(m_host.get(), &PacketHost::disconnected, this, [this] {
        LeaveRoom();
        m_qualityTimer.stop();
        emit closed();
    });
}

void LinkWorker::Receive(const Packet& packet)
{
    if (const auto* speech = std::get_if<Speech>(&packet)) {
        if (m_pipeline)
            m_pipeline->Receive(speech->SpeakerId, speech->Frame);
        return;
    }
    if (const auto* presence = std::get_if<Presence>(&packet))
        Follow(*presence);
    emit received(packet);
}

void LinkWorker::Follow(const Presence& presence)
{
    if (presence.IsSelf) {
        // A new entry also drops the old pipeline, so speakers of the last room are not carried
        // over.
        LeaveRoom();
        if (presence.IsPresent)
            EnterRoom(presence);
    } else if (m_pipeline && presence.IsPresent) {
        m_pipeline->AddSpeaker(presence.SpeakerId, presence.UserTag);
    } else if (m_pipeline) {
        m_pipeline->RemoveSpeaker(presence.SpeakerId);
    }
}

void LinkWorker::EnterRoom(const Presence& self)
{
    m_pipeline = std::make_unique<AudioPipeline>(m_device, m_mutes);
    AudioPipeline* pipeline = m_pipeline.get();
    connect(pipeline, &AudioPipeline::captured, this, [this](const SpeechFrame& frame) { Send(Speech{0, frame}); });
    connect(pipeline, &AudioPipeline::speakingChanged, this, &VoiceLink::speakingChanged);
    connect(pipeline, &AudioPipeline::selfSpeakingChanged, this,
            [this, tag = self.UserTag](bool speaking) { emit speakingChanged(tag, speaking); });
    // The pump services the link as well, so that one wake-up of the thread does for both, and only as it is about
    // to play: speech that arrives before would only wait in its jitter buffer. It wakes only when the sound card is
    // due a frame, and at least every 20 ms.
    m_host->SetWakeful(false);
    m_sinceService.start();
    // Entering happens inside the host's `Service`, so the first pump waits for the event loop
    // rather than nesting a second pass.
    m_pumpTimer.start(0ms);
}

void LinkWorker::Pump()
{
    if (m_pipeline->WantsToPlay() || m_sinceService.hasExpired(kServiceInterval.count())) {
        m_sinceService.start();
        m_host->Service();
    }
    // What arrived may have closed the room.
    if (!m_pipeline)
        return;
    m_pipeline->Pump();
    // A frame due in 7 ms sets the timer to 7 ms; one due in 45 ms is cut to 20 ms, so that
    // resends and pings go on.
    m_pumpTimer.start(std::min<std::chrono::milliseconds>(m_pipeline->UntilDue(), kServiceInterval));
}

void LinkWorker::RateLink()
{
    // The timer runs only between `connected` and the end of the link, so `m_host` is set here.
    const ConnectionQuality quality = m_host->Quality(PacketHost::kServer);
    if (std::exchange(m_quality, quality) != quality)
        emit qualityChanged(quality);
}

} // namespace Voice
