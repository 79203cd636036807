#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

namespace Voice {

inline constexpr int kSampleRate = 48000;
inline constexpr int kFrameMs = 20;
inline constexpr int kFrameSamples = kSampleRate * kFrameMs / 1000;
/// Speech is cleaned, encoded, decoded and mixed at this rate: it needs no more than wideband, and at a third of the
/// device's rate the echo canceller and the denoiser cost about a quarter as much, and a decoder half.
inline constexpr int kSpeechRate = 16000;
inline constexpr int kSpeechSamples = kSpeechRate * kFrameMs / 1000;
inline constexpr int kMaxEncodedBytes = 400;
/// In one channel, spectators included.
inline constexpr int kMaxParticipants = 256;

/// 20 ms of mono sound.
using AudioFrame = std::array<std::int16_t, kFrameSamples>;
/// 20 ms of mono sound at `kSpeechRate`.
using WidebandFrame = std::array<std::int16_t, kSpeechSamples>;

/// One encoded frame of someone's speech.
struct SpeechFrame
{
    /// Counts captured frames, sent or not, so a pause keeps its length.
    quint32 Sequence = 0;
    /// The speaker falls silent after this frame.
    bool IsLast = false;
    QByteArray Opus;

    bool operator==(const SpeechFrame&) const = default;
};

} // namespace Voice
