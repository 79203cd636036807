#pragma once

#include "voice/audio/AudioFrame.h"

namespace Voice {

/// How much a real speaker queues: every frame more is 20 ms of delay.
inline constexpr int kSpeakerBufferFrames = 2;

/// A microphone and a speaker. They set the pace of the pipeline, which polls them from the voice thread;
/// no call may block.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    /// Opens or releases the microphone. Sound from before it was opened is never delivered.
    virtual void SetCapturing(bool capturing) = 0;
    /// Takes the next captured frame, if a whole one is ready.
    virtual bool Read(AudioFrame& frame) = 0;

    virtual void SetPlaying(bool playing) = 0;
    /// Whether the speaker has room for another frame.
    virtual bool WantsFrame() = 0;
    virtual void Write(const AudioFrame& frame) = 0;
};

} // namespace Voice
