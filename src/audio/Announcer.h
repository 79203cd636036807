#pragma once

#include "audio/Mixer.h"
#include "core/Task.h"

class ClipLibrary;
class Random;

/// The table's announcer: one clip at a time, a new one cuts the last.
class Announcer
{
public:
    Announcer(Mixer& mixer, ClipLibrary& clips, Random& random);

    /// Starts the clip and returns its length.
    std::chrono::milliseconds Play(const QString& key);
    /// Starts the clip and ends when it has run out or was cut.
    Task<> PlayAsync(QString key);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    /// One of the recorded keys that contain `stem`, at random; the stem itself when there is none.
    [[nodiscard]] QString Variant(const QString& stem);

    /// Fades the clip out, a second from full volume, and stops it. Ends at once when silent.
    Task<> FadeOut();

private:
    Mixer::Voice Start(const ClipPtr& clip);

    Mixer& m_mixer;
    ClipLibrary& m_clips;
    Random& m_random;
    Mixer::Voice m_voice = 0;
};
