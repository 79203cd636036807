/*
 * Makes and measures test sound, and stands in for an audio device that advances by explicit
 * steps. The test queues microphone frames with Say and speaker requests with Listen; the voice
 * thread drains them through Read and Write. One mutex guards all of the device's state, and
 * m_moved wakes WaitUntilIdle whenever either queue shrinks or is reset.
 */
#include "support/Sound.h"

#include <cmath>
#include <numbers>
#include <numeric>

using Voice::AudioFrame;

AudioFrame Sound::Tone(qint64 index, double pitch)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    constexpr double kWaverHz = 1.3;
    constexpr double kWaverDepth = 0.3;

    AudioFrame frame;
    for (int i = 0; i < Voice::kFrameSamples; ++i) {
        // Time runs on from frame to frame, so consecutive indexes join without a click.
        const double time = double(index * Voice::kFrameSamples + i) / Voice::kSampleRate;
        // This is the integral of a frequency that swings by 30% around the pitch: 220 Hz moves
        // between 154 and 286 Hz, 1.3 times a second.
        const double phase = pitch * (kTurn * time + kWaverDepth / kWaverHz * std::sin(kTurn * kWaverHz * time));
        // The amplitudes add up to 9000 at most, well within 16 bits.
        frame[i] = std::int16_t(4500 * std::sin(phase) + 3000 * std::sin(2 * phase) + 1500 * std::sin(3 * phase));
    }
    return frame;
}

double Sound::Level(std::span<const std::int16_t> samples)
{
    // The 0.0 makes the sum a double, as an int would overflow on loud frames. The span must not
    // be empty.
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

double Sound::Peak(const QList<AudioFrame>& frames)
{
    double peak = 0;
    for (const AudioFrame& frame : frames)
        peak = std::max(peak, Level(frame));
    return peak;
}

void SteppedAudioDevice::Say(const AudioFrame& frame)
{
    const QMutexLocker lock(&m_mutex);
    if (m_isCapturing)
        m_said << frame;
}

void SteppedAudioDevice::Listen()
{
    const QMutexLocker lock(&m_mutex);
    if (m_isPlaying)
        ++m_wanted;
}

// Returns only if another thread reads and writes, or the device is switched, which drops what is
// pending.
void SteppedAudioDevice::WaitUntilIdle()
{
    const QMutexLocker lock(&m_mutex);
    while (!m_said.isEmpty() || m_wanted > 0)
        m_moved.wait(&m_mutex);
}

bool SteppedAudioDevice::IsCapturing() const
{
    const QMutexLocker lock(&m_mutex);
    return m_isCapturing;
}

QList<AudioFrame> SteppedAudioDevice::TakePlayed()
{
    const QMutexLocker lock(&m_mutex);
    return std::exchange(m_played, {});
}

void SteppedAudioDevice::SetCapturing(bool capturing)
{
    const QMutexLocker lock(&m_mutex);
    m_isCapturing = capturing;
    m_said.clear();
    m_moved.wakeAll();
}

bool SteppedAudioDevice::Read(AudioFrame& frame)
{
    const QMutexLocker lock(&m_mutex);
    if (m_said.isEmpty())
        return false;
    frame = m_said.takeFirst();
    m_moved.wakeAll();
    return true;
}

void SteppedAudioDevice::SetPlaying(bool playing)
{
    const QMutexLocker lock(&m_mutex);
    m_isPlaying = playing;
    m_wanted = 0;
    m_moved.wakeAll();
}

bool SteppedAudioDevice::WantsFrame()
{
    const QMutexLocker lock(&m_mutex);
    return m_wanted > 0;
}

void SteppedAudioDevice::Write(const AudioFrame& frame)
{
    const QMutexLocker lock(&m_mutex);
    m_played << frame;
    --m_wanted;
    m_moved.wakeAll();
}
