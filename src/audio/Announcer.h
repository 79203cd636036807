#pragma once

#include "audio/Mixer.h"
#include "core/Cancel.h"
#include "core/Task.h"

class ClipLibrary;
class Clock;
class Random;

/// The table's announcer: one clip at a time, a new one cuts the last.
class Announcer
{
public:
    Announcer(Mixer& mixer, ClipLibrary& clips, Clock& clock, Random& random);

    /// Starts the clip and returns its length.
    std::chrono::milliseconds Play(const QString& key);
    /// Starts the clip and ends when it has run out or was cut.
    Task<> PlayAsync(QString key);
    /// The same, but ends only when the clip's whole length has passed, even if a newer one cut it, so that a flow
    /// keeps its pace however the announcements that cross it cut each other.
    Task<> PlayWhole(QString key, CancelToken token = {});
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
    Clock& m_clock;
    Random& m_random;
    Mixer::Voice m_voice = 0;
};
