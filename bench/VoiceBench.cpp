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

#include <opus.h>

#include <atomic>
#include <ctime>
#include <functional>

using namespace Voice;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kAudible = 400;
constexpr int kSamplesPerMs = kSampleRate / 1000;
constexpr int kSpeakers = 12;
/// What the voice thread may spend on twelve speakers beside what their bare decoding and mixing costs: the player's
/// own capture (canceller, denoiser, encoder), the resampling, the link and the jitter buffers.
constexpr double kSpeakersRatio = 4.5;

double NowMs()
{
    static const auto origin = std::chrono::steady_clock::now();
    return Milliseconds(std::chrono::steady_clock::now() - origin).count();
}

double ThreadCpuMs()
{
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6;
}

void RunFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// How much of one core `cpuMs` grows by in eight seconds of the event loop, after one to settle.
double ShareOfACore(const std::function<double()>& cpuMs)
{
    RunFor(1s);
    const double cpuBefore = cpuMs();
    const double before = NowMs();
    RunFor(8s);
    return 100 * (cpuMs() - cpuBefore) / (NowMs() - before);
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
        threadCpuMs = ThreadCpuMs();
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
double TwelveSpeakers(const QList<SpeechFrame>& song)
{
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

    const double share = ShareOfACore([&] { return device.threadCpuMs.load(); });
    return talking.size() == kSpeakers + 1 ? share : INFINITY;
}

/// Twelve decoders of the same codec as a speaker's, whose frames are summed into one, as the voice thread mixes
/// them, with nothing else.
class BareMix
{
public:
    BareMix()
    {
        for (int i = 0; i < kSpeakers; ++i)
            m_decoders.emplace_back(opus_decoder_create(kSpeechRate, 1, nullptr), opus_decoder_destroy);
    }

    /// Decodes the same packet for each, and mixes them.
    void Mix(const SpeechFrame& packet)
    {
        std::array<float, kSpeechSamples> mix{};
        const auto* opus = reinterpret_cast<const unsigned char*>(packet.Opus.constData());
        for (const Decoder& decoder : m_decoders) {
            m_isWhole &= opus_decode_float(decoder.get(), opus, opus_int32(packet.Opus.size()), m_decoded.data(),
                                           kSpeechSamples, 0) == kSpeechSamples;
            std::ranges::transform(mix, m_decoded, mix.begin(), std::plus{});
        }
        std::ranges::transform(mix, m_mixed.begin(), [](float sample) {
            return std::int16_t(std::clamp(std::lrint(sample * 32768.F), long(INT16_MIN), long(INT16_MAX)));
        });
        m_heard += std::ranges::count_if(m_mixed, [](std::int16_t sample) { return std::abs(sample) > kAudible; });
    }

    /// Whether every frame decoded, and something was heard.
    bool IsSound() const { return m_isWhole && m_heard > 0; }

private:
    using Decoder = std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)>;

    std::vector<Decoder> m_decoders;
    std::array<float, kSpeechSamples> m_decoded{};
    WidebandFrame m_mixed{};
    qint64 m_heard = 0;
    bool m_isWhole = true;
};

/// The floor of that, in processor time of one core: the same twelve streams decoded and mixed on this thread alone,
/// woken when each frame is due as the voice thread is, with no link, jitter buffer, capture or thread of the voice's.
/// On this virtual machine a thread that sleeps between frames pays for waking, more so when the machine is idle, and
/// the floor pays it too.
double BareDecodingAndMixing(const QList<SpeechFrame>& song)
{
    BareMix mix;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    qsizetype next = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] { mix.Mix(song[next++ % song.size()]); });
    beat.start(kFrameMs);

    const double share = ShareOfACore(ThreadCpuMs);
    return mix.IsSound() ? share : INFINITY;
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
    const QList<SpeechFrame> song = Sing(1000);
    const double speakers = TwelveSpeakers(song);
    report.Compare("Voice: twelve speakers, of one core", "%", speakers, BareDecodingAndMixing(song), kSpeakersRatio);
    return report.ExitCode();
}
