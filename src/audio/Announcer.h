#pragma once

#include "audio/Mixer.h"
#include "core/Cancel.h"
#include "core/Task.h"

class ClipLibrary;
class Clock;
class Random;

/// How long a flow that plays a clip waits for it.
enum class ClipWait {
    /// Until it has run out or a newer one cut it; the token is not seen.
    UntilCut,
    /// Its whole length, even if a newer one cut it, so that a flow keeps its pace however the announcements that
    /// cross it cut each other; or until the token is cancelled.
    WholeLength,
};

/// The table's announcer: one clip at a time, a new one cuts the last.
class Announcer
{
public:
    Announcer(Mixer& mixer, ClipLibrary& clips, Clock& clock, Random& random);

    /// Starts the clip and returns its length.
    std::chrono::milliseconds Play(const QString& key);
    /// Starts the clip and waits for it as `wait` says. A table's steps wait through `Announce`, which keeps its pace.
    Task<> PlayAndWait(QString key, ClipWait wait, CancelToken token = {});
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
