/*
 * Turns microphone frames into Opus packets. Process brings a frame down to the speech rate, has
 * Clean remove echo and noise, and encodes it while the loudness gate is open. NotePlayed queues
 * what the speaker plays, and Clean uses up one queued frame for each captured one, so the two
 * sides must advance at the same pace. Interrupt clears the sound and the gate between stretches
 * of capture, while the sequence number runs on.
 */
#include "voice/audio/CaptureChain.h"

#include <opus.h>
#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

#include <numeric>
#include <span>

namespace Voice {

namespace {

/// The denoiser delays the sound by one block, so it works on half frames.
constexpr int kBlockSamples = kSpeechSamples / 2;
// 3200 samples, or 200 ms: echo that returns later than this is beyond the canceller's filter.
constexpr int kEchoTailSamples = kSpeechRate / 5;
constexpr int kBitRate = 32000;
constexpr int kComplexity = 5;
constexpr int kExpectedLossPercent = 10;
/// About -44 dBFS, after noise suppression.
constexpr double kGateLevel = 200;
/// Carries the gate over the pauses between words.
constexpr int kHoldFrames = 400 / kFrameMs;

// Compares energies and so needs no square root: 320 samples must exceed 200 × 200 × 320 =
// 12,800,000. The sum is a double because squares of loud samples would overflow an int.
bool IsLoud(std::span<const std::int16_t> frame)
{
    const double energy = std::inner_product(frame.begin(), frame.end(), frame.begin(), 0.0);
    return energy > kGateLevel * kGateLevel * double(frame.size());
}

} // namespace

CaptureChain::CaptureChain()
    : m_echo(speex_echo_state_init(kBlockSamples, kEchoTailSamples), speex_echo_state_destroy)
    , m_denoiser(speex_preprocess_state_init(kBlockSamples, kSpeechRate), speex_preprocess_state_destroy)
    , m_encoder(opus_encoder_create(kSpeechRate, 1, OPUS_APPLICATION_VOIP, nullptr), opus_encoder_destroy)
{
    Q_CHECK_PTR(m_encoder.get());
    int sampleRate = kSpeechRate;
    speex_echo_ctl(m_echo.get(), SPEEX_ECHO_SET_SAMPLING_RATE, &sampleRate);
    // Lets the denoiser also suppress the echo that the canceller leaves. It keeps using the echo
    // state, which is declared before it and so destroyed after it.
    speex_preprocess_ctl(m_denoiser.get(), SPEEX_PREPROCESS_SET_ECHO_STATE, m_echo.get());
    opus_encoder_ctl(m_encoder.get(), OPUS_SET_BITRATE(kBitRate));
    opus_encoder_ctl(m_encoder.get(), OPUS_SET_COMPLEXITY(kComplexity));
    opus_encoder_ctl(m_encoder.get(), OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(m_encoder.get(), OPUS_SET_PACKET_LOSS_PERC(kExpectedLossPercent));
}

void CaptureChain::NotePlayed(const WidebandFrame& frame)
{
    // When full, the oldest frame gives way. With first 1 and count 3, first becomes 2, and the
    // new frame goes to slot (2 + 2) % 3 = 1, the one just freed.
    if (m_playedCount == kMaxPlayedFrames) {
        m_playedFirst = (m_playedFirst + 1) % kMaxPlayedFrames;
        --m_playedCount;
    }
    m_played[(m_playedFirst + m_playedCount++) % kMaxPlayedFrames] = frame;
}

std::optional<SpeechFrame> CaptureChain::Process(const AudioFrame& captured)
{
    WidebandFrame downsampled;
    m_microphoneRate.Process(captured, downsampled);
    // Runs for silent frames too, so the filters keep adapting and the queue of played frames
    // keeps moving.
    const WidebandFrame clean = Clean(downsampled);
    const quint32 sequence = m_sequence++;
    // A loud frame sets the hold to 20. The next 20 quiet frames are still sent, the twentieth
    // marked as last because it brings the hold to 0, and the one after is dropped.
    if (IsLoud(clean))
        m_holdFrames = kHoldFrames;
    else if (IsSpeaking())
        --m_holdFrames;
    else
        return std::nullopt;

    QByteArray opus(kMaxEncodedBytes, Qt::Uninitialized);
    const int size = opus_encode(m_encoder.get(), clean.data(), kSpeechSamples,
                                 reinterpret_cast<unsigned char*>(opus.data()), kMaxEncodedBytes);
    if (size <= 0)
        return std::nullopt;
    opus.truncate(size);
    return SpeechFrame{sequence, !IsSpeaking(), opus};
}

void CaptureChain::Interrupt()
{
    // Emptied before the Clean below, which then runs against silence and not against old
    // playback.
    m_playedCount = 0;
    m_microphoneRate.Reset();
    // Pushes the last half frame out of the denoiser, or it would open the next sentence.
    Clean(WidebandFrame{});
    // The encoder predicts from earlier frames, and the next sentence must not build on this one.
    opus_encoder_ctl(m_encoder.get(), OPUS_RESET_STATE);
    m_holdFrames = 0;
}

WidebandFrame CaptureChain::Clean(const WidebandFrame& captured)
{
    static constexpr WidebandFrame kSilence{};
    // With nothing queued, the canceller is told that the speaker was silent.
    const WidebandFrame* played = &kSilence;
    if (m_playedCount > 0) {
        played = &m_played[m_playedFirst];
        m_playedFirst = (m_playedFirst + 1) % kMaxPlayedFrames;
        --m_playedCount;
    }

    WidebandFrame clean;
    // Two blocks, at offsets 0 and 160, since both Speex states were created for 160 samples a
    // call. The echo goes first, and the denoiser then works in place on the result.
    for (int offset = 0; offset < kSpeechSamples; offset += kBlockSamples) {
        speex_echo_cancellation(m_echo.get(), &captured[offset], &(*played)[offset], &clean[offset]);
        speex_preprocess_run(m_denoiser.get(), &clean[offset]);
    }
    return clean;
}

} // namespace Voice
