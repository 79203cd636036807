// Delay, gaps under loss and processor time of the voice link.

#include "bench/support/Report.h"
#include "core/Random.h"
#include "standin/voice/VoiceRelay.h"
#include "support/Sound.h"
#include "voice/audio/AudioPipeline.h"
#include "voice/link/PacketHost.h"
#include "voice/link/ThreadedLink.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>

#include <atomic>
#include <ctime>

using namespace Voice;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kAudible = 400;
constexpr int kSamplesPerMs = kSampleRate / 1000;

double NowMs()
{
    static const auto origin = std::chrono::steady_clock::now();
    return Milliseconds(std::chrono::steady_clock::now() - origin).count();
}

void RunFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// A sound card in real time: a frame is ready once its last sample has been spoken, and plays behind those
/// already queued. Read its results only after its link has gone.
class PacedDevice final : public AudioDevice
{
public:
    /// The microphone hears a burst of this many frames in every `period`.
    PacedDevice(int burst, int period)
    {
        for (int i = 0; i < period; ++i)
            m_script << (i < burst ? Sound::Tone(i) : AudioFrame{});
    }

    void SetCapturing(bool) override { m_capturedUpTo = NowMs(); }
    void SetPlaying(bool) override { m_queuedUpTo = NowMs(); }
    bool WantsFrame() override { return m_queuedUpTo - NowMs() <= (kSpeakerBufferFrames - 1) * kFrameMs; }

    bool Read(AudioFrame& frame) override
    {
        if (NowMs() < m_capturedUpTo + kFrameMs)
            return false;
        const qsizetype position = m_captured++ % m_script.size();
        if (position == 0)
            spokenAt << m_capturedUpTo;
        frame = m_script[position];
        m_capturedUpTo += kFrameMs;
        return true;
    }

    void Write(const AudioFrame& frame) override
    {
        const double start = std::max(m_queuedUpTo, NowMs());
        const auto loud = std::ranges::find_if(frame, [](int sample) { return std::abs(sample) > kAudible; });
        if (loud != frame.end() && start - m_lastLoud > 300)
            heardAt << start + double(loud - frame.begin()) / kSamplesPerMs;
        if (loud != frame.end())
            m_lastLoud = start;
        m_queuedUpTo = start + kFrameMs;

        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        threadCpuMs = cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6;
    }

    QList<double> spokenAt;
    QList<double> heardAt;
    /// What the voice thread has used so far; may be read at any time.
    std::atomic<double> threadCpuMs = 0;

private:
    QList<AudioFrame> m_script;
    qsizetype m_captured = 0;
    double m_capturedUpTo = 0;
    double m_queuedUpTo = 0;
    double m_lastLoud = -1e9;
};

/// One channel on a relay over loopback.
struct Room
{
    Room() { relay.Start(); }

    QString Token() { return issuer.Sign({}, QString::number(++members), QDateTime::currentDateTimeUtc()); }
    static ChannelRequest Join() { return {QUuid::createUuid(), ChannelRequest::kJoin, u"bench"_s}; }

    std::unique_ptr<ThreadedLink> Enter(AudioDevice& device, const Mutes& mutes)
    {
        auto link = std::make_unique<ThreadedLink>(device);
        QObject::connect(link.get(), &VoiceLink::received, [link = link.get()](const Packet& packet) {
            if (std::holds_alternative<AuthResponseMessage>(packet))
                link->Send(Join());
        });
        link->SetMutes(mutes);
        link->Open(u"127.0.0.1"_s, relay.Port(), Token(), issuer.key);
        return link;
    }

    /// A participant without sound of its own, which sends prepared packets.
    std::unique_ptr<PacketHost> EnterBare()
    {
        auto host = PacketHost::Connect(QHostAddress::LocalHost, relay.Port(), issuer.key);
        QObject::connect(host.get(), &PacketHost::connected, [host = host.get(), token = Token()] {
            host->Send(PacketHost::kServer, AuthRequestMessage{token});
            host->Send(PacketHost::kServer, Join());
        });
        return host;
    }

    const TokenIssuer issuer{u"bench"_s, u"bench"_s, QUuid::createUuid().toRfc4122()};
    Standin::VoiceRelay relay{issuer};
    int members = 0;
};

/// The packets of one unbroken sentence.
QList<SpeechFrame> Sing(int frames)
{
    CaptureChain chain;
    QList<SpeechFrame> packets;
    for (int i = 0; i < frames; ++i) {
        if (const auto packet = chain.Process(Sound::Tone(i)))
            packets << *packet;
    }
    return packets;
}

/// From a sound reaching one microphone to its leaving another speaker: the median of eight sentences, for
/// the worst of four offsets between the two sound cards.
double CaptureToPlayback()
{
    double worst = 0;
    for (int offset = 0; offset < kFrameMs; offset += kFrameMs / 4) {
        PacedDevice mouth(5, 45);
        PacedDevice ear(0, 1);
        {
            Room room;
            const auto listener = room.Enter(ear, {.speaker = false});
            RunFor(std::chrono::milliseconds(500 + offset));
            const auto talker = room.Enter(mouth, {.microphone = false});
            RunFor(7s);
        }

        QList<double> delays;
        for (const double spoken : std::as_const(mouth.spokenAt)) {
            const auto heard = std::ranges::upper_bound(ear.heardAt, spoken);
            delays << (heard == ear.heardAt.end() ? INFINITY : *heard - spoken);
        }
        worst = std::max(worst, delays.isEmpty() ? INFINITY : Median(delays));
    }
    return worst;
}

/// Five minutes of unbroken speech, in simulated time. A gap is where the sound stays 20 dB down.
double GapUnderLoss()
{
    constexpr int kFrames = 5 * 60 * 1000 / kFrameMs;
    constexpr int kWindowMs = 5;

    Random random(1);
    std::multimap<double, SpeechFrame> inFlight;
    for (const SpeechFrame& packet : Sing(kFrames)) {
        if (!random.Chance(0.1))
            inFlight.emplace(packet.Sequence * kFrameMs + 40 * random.Real(), packet);
    }

    SteppedAudioDevice device;
    AudioPipeline pipeline(device, {.speaker = false});
    pipeline.AddSpeaker(1, u"talker"_s);
    int gap = 0;
    int longest = 0;
    for (int now = 0; now < kFrames * kFrameMs; now += kFrameMs) {
        while (!inFlight.empty() && inFlight.begin()->first <= now)
            pipeline.Receive(1, inFlight.extract(inFlight.begin()).mapped());
        device.Listen();
        pipeline.Pump();

        const AudioFrame played = device.TakePlayed().constFirst();
        // The sentence's own way to the listener is not a gap.
        for (int at = 0; at < kFrameMs && now >= 100; at += kWindowMs) {
            const auto window = std::span(played).subspan(at * kSamplesPerMs, kWindowMs * kSamplesPerMs);
            gap = Sound::Level(window) < kAudible ? gap + kWindowMs : 0;
            longest = std::max(longest, gap);
        }
    }
    return longest;
}

/// The voice thread's processor time, network included, while twelve others and the player all talk.
double TwelveSpeakers()
{
    constexpr int kSpeakers = 12;

    const QList<SpeechFrame> song = Sing(1000);
    PacedDevice device(500, 500);
    Room room;
    const auto link = room.Enter(device, {.microphone = false, .speaker = false});
    QSet<QString> talking;
    QObject::connect(link.get(), &VoiceLink::speakingChanged, [&](const QString& tag) { talking << tag; });

    std::vector<std::unique_ptr<PacketHost>> others(kSpeakers);
    std::ranges::generate(others, [&] { return room.EnterBare(); });
    QTimer sender;
    QObject::connect(&sender, &QTimer::timeout, [&, begin = NowMs(), next = 0]() mutable {
        for (; next < song.size() && begin + next * kFrameMs <= NowMs(); ++next) {
            for (const auto& other : others)
                other->Send(PacketHost::kServer, Speech{0, song[next]});
        }
    });
    sender.start(5ms);

    RunFor(1s);
    const double cpuBefore = device.threadCpuMs;
    const double before = NowMs();
    RunFor(8s);
    const double share = 100 * (device.threadCpuMs - cpuBefore) / (NowMs() - before);
    return talking.size() == kSpeakers + 1 ? share : INFINITY;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    Report report;
    // `VoiceBench speakers` measures the processor time alone, for comparing builds.
    if (argc < 2 || QLatin1StringView(argv[1]) != "speakers"_L1) {
        report.Limit("Voice: capture to playback on loopback", "ms", CaptureToPlayback(), 100);
        report.Limit("Voice: longest gap at 10 % loss, 40 ms jitter", "ms", GapUnderLoss(), 60);
    }
    report.Limit("Voice: twelve speakers, of one core", "%", TwelveSpeakers(), 5);
    return report.ExitCode();
}
