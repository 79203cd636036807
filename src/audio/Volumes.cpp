/*
 * Converts between slider steps, stored preferences and the mixer's volume and gain. Apply changes
 * only what is heard and Store only what is saved, so a caller that wants both calls both.
 */
#include "audio/Volumes.h"

#include "core/Literals.h"
#include "core/Preferences.h"

#include <algorithm>
#include <cmath>

namespace {

using Channel = Mixer::Channel;

constexpr int kFullLevel = 10;

QString Key(Channel channel)
{
    // In the order of Mixer::Channel, whose value is the index.
    static const std::array keys{u"sound_size"_s, u"champion_sound_size"_s, u"announcer_sound_size"_s,
                                 u"music_sound_size"_s};
    return keys[qToUnderlying(channel)];
}

/// The announcer is stored in slider steps, the others from 0 to 1.
double StepsPerUnit(Channel channel)
{
    return channel == Channel::Announcer ? 1 : kFullLevel;
}

} // namespace

Volumes::Volumes(Mixer& mixer, Preferences& preferences)
    : m_mixer(mixer)
    , m_preferences(preferences)
{
    Restore();
}

int Volumes::MaxLevel(Channel channel)
{
    return channel == Channel::Announcer ? 12 : kFullLevel;
}

double Volumes::StoredLevel(Channel channel) const
{
    const double steps = StepsPerUnit(channel);
    // The default is full level in stored units: 10 for the announcer, 1 for the others.
    const double level = m_preferences.GetFloat(Key(channel), kFullLevel / steps) * steps;
    // Rounded, or a stored 0.7 would come back a hair above 7 and show as 8.
    return std::clamp<double>(std::round(level * 1000) / 1000, 0, MaxLevel(channel));
}

void Volumes::Apply(Channel channel, double level)
{
    // Announcer levels 11 and 12 give 1.1 and 1.2, which the mixer clamps to 1; the gain below
    // makes them louder. Under 11 the gain returns to 0.
    m_mixer.SetVolume(channel, float(level / kFullLevel));
    if (channel == Channel::Announcer)
        m_mixer.SetGain(channel, level >= 12 ? 15 : level >= 11 ? 7 : 0);
}

void Volumes::Store(Channel channel, double level)
{
    m_preferences.SetFloat(Key(channel), level / StepsPerUnit(channel));
}

void Volumes::DropAnnouncerBoost()
{
    // The volume and the stored level are untouched, so Restore brings the boost back.
    m_mixer.SetGain(Channel::Announcer, 0);
}

void Volumes::Restore()
{
    for (const Channel channel : {Channel::Effects, Channel::Champion, Channel::Announcer, Channel::Music})
        Apply(channel, StoredLevel(channel));
}
