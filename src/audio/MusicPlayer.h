#pragma once

#include "audio/Mixer.h"
#include "core/Task.h"

#include <QStringList>

class ClipLibrary;
class Random;

/// The menu's music: shuffled passes through the playlist, each track faded in.
class MusicPlayer
{
public:
    MusicPlayer(Mixer& mixer, ClipLibrary& clips, Random& random);

    /// Starts afresh with the music among `soundAddresses` (the bundle group "Sounds"), or with
    /// the built-in tracks when the group has none.
    void InitializeMusicPlayer(const QStringList& soundAddresses);
    /// Fades out over `duration` and stops; ends at once when nothing plays.
    Task<> StopMusic(std::chrono::milliseconds duration);
    /// `StopMusic` for callers that do not wait.
    void FadeOut(std::chrono::milliseconds duration);
    void TerminateMusicPlayer();

private:
    Task<> PlaybackSystem(QStringList addresses);

    Mixer& m_mixer;
    ClipLibrary& m_clips;
    Random& m_random;
    Mixer::Voice m_voice = 0;
    Scope m_scope;
};
