/*
 * Speaks one announcement at a time. Every clip goes through Start, which keeps the new voice in
 * m_voice and cuts the one before; Stop, IsPlaying and FadeOut act on the voice held there.
 */
#include "audio/Announcer.h"

#include "audio/ClipLibrary.h"
#include "core/Clock.h"
#include "core/Random.h"

Announcer::Announcer(Mixer& mixer, ClipLibrary& clips, Clock& clock, Random& random)
    : m_mixer(mixer)
    , m_clips(clips)
    , m_clock(clock)
    , m_random(random)
{
}

std::chrono::milliseconds Announcer::Play(const QString& key)
{
    const ClipPtr clip = m_clips.Announcement(key);
    Start(clip);
    return clip->Duration();
}

Task<> Announcer::PlayAndWait(QString key, ClipWait wait, CancelToken token)
{
    if (wait == ClipWait::WholeLength) {
        // Lasts the clip's full duration even if the voice is cut, whereas the other branch
        // follows the voice itself.
        co_await m_clock.Wait(Play(key), token);
    } else {
        const Mixer::Voice voice = Start(m_clips.Announcement(key));
        co_await m_mixer.Finished(voice);
    }
}

Mixer::Voice Announcer::Start(const ClipPtr& clip)
{
    // The cut comes last: it wakes whoever awaited the old clip, and they may start another.
    const Mixer::Voice voice = m_mixer.Play(Mixer::Channel::Announcer, clip);
    // exchange stores the new voice before Stop runs, so a clip started by someone woken here
    // replaces the right one. The local is returned because m_voice may have changed by then.
    m_mixer.Stop(std::exchange(m_voice, voice));
    return voice;
}

void Announcer::Stop()
{
    m_mixer.Stop(m_voice);
}

bool Announcer::IsPlaying() const
{
    return m_mixer.IsPlaying(m_voice);
}

QString Announcer::Variant(const QString& stem)
{
    const QStringList keys = m_clips.AnnouncerKeys().filter(stem);
    return keys.isEmpty() ? stem : m_random.Pick(keys);
}

Task<> Announcer::FadeOut()
{
    // A volume of 0.5 fades over 500 ms, so the sound falls at the same average rate from any
    // level.
    const std::chrono::milliseconds duration(qRound(1000 * m_mixer.Volume(Mixer::Channel::Announcer)));
    return m_mixer.FadeOut(m_voice, duration);
}
