/*
 * Moves sound in 20 ms frames between the device and the packets. Pump reads the microphone
 * through the capture chain, which yields packets for `captured`, then has Mix add up one frame
 * from each speaker's stream for the device. The same mix at the speech rate returns to the
 * capture chain as the echo reference. Receive only fills a stream, so a packet is heard at a
 * later Pump, and UntilDue tells the caller how long to wait for that.
 */
#include "voice/audio/AudioPipeline.h"

#include "voice/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <utility>

namespace Voice {

namespace {

/// Keeps a device that never says "enough" from starving the network.
constexpr int kMaxFramesPerPump = 10;

// Full scale is 1.0, and loud voices together can exceed it. They are clamped, not wrapped: 0.7 +
// 0.6 gives 42598, which is cut to 32767. `out` must be at least as long as `mix`.
void Quantize(std::span<const float> mix, std::span<std::int16_t> out)
{
    std::ranges::transform(mix, out.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(std::lrint(sample * 32768.F), long(INT16_MIN), long(INT16_MAX)));
    });
}

} // namespace

AudioPipeline::AudioPipeline(AudioDevice& device, const Mutes& mutes)
    : m_device(device)
{
    m_device.SetPlaying(true);
    SetMutes(mutes);
}

AudioPipeline::~AudioPipeline()
{
    m_device.SetCapturing(false);
    m_device.SetPlaying(false);
}

void AudioPipeline::SetMutes(const Mutes& mutes)
{
    // Only a change of the microphone itself gets here, so muting a participant does not break the
    // player's sentence. The cadence is forgotten because a reopened device starts a new beat.
    if (mutes.microphone != m_mutes.microphone) {
        m_device.SetCapturing(!mutes.microphone);
        m_capture.Interrupt();
        m_captureCadence.Forget();
    }
    m_mutes = mutes;
    // Drops what is already queued from those now muted; Receive turns away what they send later.
    for (auto& [id, speaker] : m_speakers) {
        if (!m_mutes.CanHear(speaker.tag))
            speaker.stream.Stop();
    }
    ReportSpeaking();
}

void AudioPipeline::AddSpeaker(quint32 id, const QString& tag)
{
    // Someone beyond the limit gets no entry, so Receive does not find the id and drops their
    // packets.
    if (std::ssize(m_speakers) < kMaxParticipants)
        m_speakers[id].tag = tag;
}

void AudioPipeline::RemoveSpeaker(quint32 id)
{
    m_speakers.erase(id);
}

void AudioPipeline::Receive(quint32 id, const SpeechFrame& frame)
{
    const auto found = m_speakers.find(id);
    if (found != m_speakers.end() && m_mutes.CanHear(found->second.tag))
        found->second.stream.Put(frame);
}

void AudioPipeline::Pump()
{
    const auto now = FrameCadence::Clock::now();
    AudioFrame frame;
    int read = 0;
    // At most ten frames, 200 ms of sound, are caught up in one go. The mute is tested before
    // Read, so a muted microphone is not polled.
    for (; read < kMaxFramesPerPump && !m_mutes.microphone && m_device.Read(frame); ++read) {
        if (const auto speech = m_capture.Process(frame))
            emit captured(*speech);
    }
    if (read > 0)
        m_captureCadence.Moved(now);
    int written = 0;
    WidebandFrame reference;
    for (; written < kMaxFramesPerPump && m_device.WantsFrame(); ++written) {
        m_device.Write(Mix(reference));
        // A muted microphone forgets the sound in flight when it opens again.
        if (!m_mutes.microphone)
            m_capture.NotePlayed(reference);
    }
    if (written > 0)
        m_playCadence.Moved(now);
    ReportSpeaking();
}

std::chrono::milliseconds AudioPipeline::UntilDue() const
{
    const auto now = FrameCadence::Clock::now();
    // Playback goes on whatever the mutes, so its beat always counts.
    auto until = m_playCadence.Until(now);
    if (!m_mutes.microphone)
        until = std::min(until, m_captureCadence.Until(now));
    // Rounded up: a wake-up before the frame is ready would only poll until it is, and lose the beat.
    return std::chrono::ceil<std::chrono::milliseconds>(until);
}

bool AudioPipeline::WantsToPlay()
{
    return m_device.WantsFrame();
}

AudioFrame AudioPipeline::Mix(WidebandFrame& reference)
{
    std::array<float, kSpeechSamples> wideband{};
    std::array<float, kFrameSamples> fullband{};
    bool isWidebandHeard = false;
    bool isFullbandHeard = false;
    for (auto& [id, speaker] : m_speakers) {
        if (!speaker.stream.Pull(m_decoded))
            continue;
        if (speaker.stream.Rate() == kSampleRate) {
            std::ranges::transform(fullband, m_decoded, fullband.begin(), std::plus{});
            isFullbandHeard = true;
        } else {
            // Bounded by `wideband`, as a speech-rate frame fills only the first 320 samples of
            // the larger buffer.
            std::transform(wideband.begin(), wideband.end(), m_decoded.begin(), wideband.begin(), std::plus{});
            isWidebandHeard = true;
        }
    }

    // A silent frame once lets the end of the last one out; after that a resampler would only give silence.
    std::array<float, kFrameSamples> mix = fullband;
    // The exchange stands left of the `||` so that the flag is updated for every frame. With
    // voices in frames 1 and 2 only, the resampler runs for 1, 2 and 3 and rests from 4 on.
    if (std::exchange(m_upsamplerRings, isWidebandHeard) || isWidebandHeard) {
        m_upsampler.Process(wideband, m_decoded);
        std::ranges::transform(mix, m_decoded, mix.begin(), std::plus{});
    }
    // The canceller hears the wideband mix as it is, rather than brought up to the device's rate and down again.
    if (std::exchange(m_downsamplerRings, isFullbandHeard) || isFullbandHeard) {
        // `m_decoded` is free to serve as scratch, since its upsampled sound is already in `mix`.
        const std::span<float> down = std::span(m_decoded).first(kSpeechSamples);
        // Takes `fullband` and not `mix`, which by now holds the wideband voices too; they would
        // enter the reference twice.
        m_downsampler.Process(fullband, down);
        std::ranges::transform(wideband, down, wideband.begin(), std::plus{});
    }
    Quantize(wideband, reference);

    AudioFrame frame;
    Quantize(mix, frame);
    return frame;
}

void AudioPipeline::ReportSpeaking()
{
    // The exchange stores the new state and returns the old, so a signal goes out once per change
    // and not once per frame.
    if (std::exchange(m_selfReported, m_capture.IsSpeaking()) != m_capture.IsSpeaking())
        emit selfSpeakingChanged(m_selfReported);
    for (auto& [id, speaker] : m_speakers) {
        if (std::exchange(speaker.reported, speaker.stream.IsSpeaking()) != speaker.stream.IsSpeaking())
            emit speakingChanged(speaker.tag, speaker.reported);
    }
}

} // namespace Voice
