/*
 * Plays named effects on the Effects channel and keeps track of one looping voice, which is
 * replaced or stopped through its stored number.
 */
#include "audio/DataSound.h"

#include "audio/ClipLibrary.h"
#include "core/Clock.h"

DataSound::DataSound(Mixer& mixer, ClipLibrary& clips, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_mixer(mixer)
    , m_clips(clips)
    , m_clock(clock)
{
}

void DataSound::PlaySound(const QString& soundName)
{
    m_mixer.Play(Mixer::Channel::Effects, m_clips.Effect(soundName));
}

void DataSound::PlayLoopSound(const QString& soundName, bool needLowSound)
{
    constexpr float kLowVolume = 0.3F;
    const float volume = m_mixer.Volume(Mixer::Channel::Effects);
    // At volume 0.6 the level is 0.5, which is heard as 0.3. At 0.3 or less it stays 1, which also
    // avoids dividing by zero.
    const float level = needLowSound && volume > kLowVolume ? kLowVolume / volume : 1;
    const ClipPtr clip = m_clips.Effect(soundName);

    m_mixer.Stop(m_loop);
    m_loop = m_mixer.Play(Mixer::Channel::Effects, clip, {.loop = true, .level = level});
    m_loopLength = clip ? clip->Duration() : std::chrono::milliseconds::zero();
}

void DataSound::DisableLoopClearMode()
{
    // The voice is captured by value, so a loop started during the delay is not stopped.
    m_clock.After(m_scope, m_loopLength / 10, [this, loop = m_loop] { m_mixer.Stop(loop); });
}
