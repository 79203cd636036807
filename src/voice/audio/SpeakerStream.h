#pragma once

#include "voice/audio/AudioFrame.h"

#include <memory>
#include <optional>

struct JitterBuffer_;
struct OpusDecoder;

namespace Voice {

/// One participant's speech: a jitter buffer, and a decoder that conceals what the network lost.
class SpeakerStream
{
public:
    SpeakerStream();

    void Put(const SpeechFrame& frame);
    /// The next 20 ms; false while the participant is silent.
    bool Pull(AudioFrame& frame);
    /// Drops whatever is waiting to be played.
    void Stop();

    bool IsSpeaking() const { return m_speaking; }

private:
    std::unique_ptr<JitterBuffer_, void (*)(JitterBuffer_*)> m_buffer;
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> m_decoder;
    std::optional<quint32> m_finishedAt;
    quint32 m_newest = 0;
    int m_missedFrames = 0;
    bool m_speaking = false;
};

} // namespace Voice
