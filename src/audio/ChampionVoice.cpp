/*
 * Looks up a champion's recording and plays it on the Champion channel in place of the last.
 */
#include "audio/ChampionVoice.h"

#include "audio/ClipLibrary.h"
#include "audio/Mixer.h"
#include "core/Literals.h"

ChampionVoice::ChampionVoice(Mixer& mixer, ClipLibrary& clips)
    : m_mixer(mixer)
    , m_clips(clips)
{
}

void ChampionVoice::PlayChampionVoice(const QString& champName, const QString& voiceName, bool fullname)
{
    const ClipPtr clip = m_clips.Recording(fullname ? voiceName : QString(champName + u"/Voice/"_s + voiceName));
    if (!clip)
        return;
    // Reached only with a recording, so a missing one leaves the current line playing.
    m_mixer.Stop(Mixer::Channel::Champion);
    m_mixer.Play(Mixer::Channel::Champion, clip);
}
