#pragma once

#include "voice/audio/AudioFrame.h"
#include "voice/audio/Resampler.h"

#include <array>
#include <memory>
#include <optional>

struct OpusEncoder;
struct SpeexEchoState_;
struct SpeexPreprocessState_;

namespace Voice {

/// From the microphone to packets: cancels echo, suppresses noise, gates and encodes, at `kSpeechRate`.
class CaptureChain
{
public:
    CaptureChain();

    /// Tells the echo canceller what the speaker is about to play, at `kSpeechRate`.
    void NotePlayed(const WidebandFrame& frame);
    /// The packet for this frame, or nothing while the gate is shut.
    std::optional<SpeechFrame> Process(const AudioFrame& captured);
    /// Shuts the gate and forgets the sound in flight, for when the microphone is muted.
    void Interrupt();

    bool IsSpeaking() const { return m_holdFrames > 0; }

private:
    WidebandFrame Clean(const WidebandFrame& captured);

    Resampler m_microphoneRate{kSampleRate, kSpeechRate};
    std::unique_ptr<SpeexEchoState_, void (*)(SpeexEchoState_*)> m_echo;
    std::unique_ptr<SpeexPreprocessState_, void (*)(SpeexPreprocessState_*)> m_denoiser;
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> m_encoder;
    /// A longer queue would make the reference later than the echo it has to explain.
    static constexpr int kMaxPlayedFrames = 3;
    /// What the speaker played and the canceller has not yet used, oldest at `m_playedFirst`; a ring, as a queue
    /// would allocate for every frame.
    std::array<WidebandFrame, kMaxPlayedFrames> m_played{};
    int m_playedFirst = 0;
    int m_playedCount = 0;
    quint32 m_sequence = 0;
    int m_holdFrames = 0;
};

} // namespace Voice
