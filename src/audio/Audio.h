/*
 * Gathers the sound objects and holds them by value, so that they share one lifetime.
 */
#pragma once

#include "audio/Announcer.h"
#include "audio/ChampionVoice.h"
#include "audio/ClipLibrary.h"
#include "audio/DataSound.h"
#include "audio/Mixer.h"
#include "audio/MusicPlayer.h"
#include "audio/Volumes.h"

/// Everything that the client plays, wired to one mixer.
struct Audio
{
    Audio(AudioOutput& output, const BundleStore& bundles, Preferences& preferences, Clock& clock, Random& random);

    ClipLibrary clips;
    // Declared before the members that refer to it, so it is destroyed after them.
    Mixer mixer;
    Volumes volumes;
    DataSound sound;
    Announcer announcer;
    ChampionVoice champion;
    MusicPlayer music;
};
