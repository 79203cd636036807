#pragma once

#include "voice/audio/AudioFrame.h"

#include <array>
#include <memory>
#include <optional>

struct JitterBuffer_;
struct OpusDecoder;

namespace Voice {

/// 20 ms of decoded sound, full scale at ±1, in its first `rate / 50` samples.
using DecodedFrame = std::array<float, kFrameSamples>;

/// One participant's speech: a jitter buffer, and a decoder that conceals what the network lost.
class SpeakerStream
{
public:
    SpeakerStream();

    void Put(const SpeechFrame& frame);
    /// The next 20 ms at Rate(); false while the participant is silent.
    bool Pull(DecodedFrame& frame);
    /// Drops whatever is waiting to be played.
    void Stop();

    bool IsSpeaking() const { return m_speaking; }
    /// `kSpeechRate` for a sentence of wideband speech, as this client sends, or `kSampleRate` for a wider one.
    int Rate() const { return m_rate; }

private:
    /// Chooses the rate of a sentence by its first packet.
    void ChooseRate(const QByteArray& opus);

    std::unique_ptr<JitterBuffer_, void (*)(JitterBuffer_*)> m_buffer;
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> m_decoder;
    std::optional<quint32> m_finishedAt;
    quint32 m_newest = 0;
    int m_rate = kSpeechRate;
    int m_missedFrames = 0;
    bool m_speaking = false;
};

} // namespace Voice
