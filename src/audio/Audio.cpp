/*
 * Builds the sound objects in their order of declaration, so that the mixer and clip library exist
 * before their users.
 */
#include "audio/Audio.h"

Audio::Audio(AudioOutput& output, const BundleStore& bundles, Preferences& preferences, Clock& clock, Random& random)
    : clips(bundles)
    , mixer(clock, output)
    , volumes(mixer, preferences)
    , sound(mixer, clips, clock)
    , announcer(mixer, clips, clock, random)
    , champion(mixer, clips)
    , music(mixer, clips, random)
{
}
