#pragma once

#include "voice/audio/AudioDevice.h"

#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <span>

/// Frames of sound for voice tests and benchmarks.
namespace Sound {

/// Frame number `index` of an endless sung vowel around `pitch` Hz. It wavers, as a steady tone would be
/// taken for noise and suppressed.
Voice::AudioFrame Tone(qint64 index, double pitch = 220);

/// Root mean square; the tone's is about 4000.
double Level(std::span<const std::int16_t> samples);
/// The level of the loudest frame.
double Peak(const QList<Voice::AudioFrame>& frames);

} // namespace Sound

/// A microphone and a speaker that move only as far as the test lets them. Safe to use from two threads.
class SteppedAudioDevice final : public Voice::AudioDevice
{
public:
    /// Offers a frame to the microphone, which misses it while closed.
    void Say(const Voice::AudioFrame& frame);
    /// Lets the speaker play one more frame.
    void Listen();
    /// Blocks until the voice thread has dealt with all that was said and asked for.
    void WaitUntilIdle();
    bool IsCapturing() const;
    /// What has been played since the last call.
    QList<Voice::AudioFrame> TakePlayed();

    void SetCapturing(bool capturing) override;
    bool Read(Voice::AudioFrame& frame) override;
    void SetPlaying(bool playing) override;
    bool WantsFrame() override;
    void Write(const Voice::AudioFrame& frame) override;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_moved;
    bool m_isCapturing = false;
    bool m_isPlaying = false;
    int m_wanted = 0;
    QList<Voice::AudioFrame> m_said;
    QList<Voice::AudioFrame> m_played;
};
