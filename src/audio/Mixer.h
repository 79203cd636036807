#pragma once

#include "audio/Clip.h"
#include "core/Scope.h"
#include "core/Task.h"

#include <QMutex>
#include <QObject>

#include <array>
#include <map>
#include <span>

class AudioOutput;
class Clock;

/// Mixes four channels, each with a volume and a gain stage. When a clip ends is decided by the
/// clock, not by the device, so flows keep their timing without a speaker.
class Mixer : public QObject
{
    Q_OBJECT

public:
    enum class Channel { Effects, Champion, Announcer, Music };
    Q_ENUM(Channel)

    /// One playing of a clip; 0 is none.
    using Voice = quint64;

    struct Options
    {
        bool loop = false;
        float level = 1;
    };

    Mixer(Clock& clock, AudioOutput& output, QObject* parent = nullptr);
    ~Mixer() override;

    Voice Play(Channel channel, const ClipPtr& clip) { return Play(channel, clip, {false, 1}); }
    Voice Play(Channel channel, const ClipPtr& clip, Options options);
    void Stop(Voice voice);
    void Stop(Channel channel);
    /// Moves a voice's own level linearly to `level`, replacing any fade under way.
    void Fade(Voice voice, float level, std::chrono::milliseconds duration);

    /// Ends when the voice has run out or was stopped.
    Task<> Finished(Voice voice);
    /// Fades a voice to silence and stops it; ends at once when it is not playing.
    Task<> FadeOut(Voice voice, std::chrono::milliseconds duration);

    [[nodiscard]] bool IsPlaying(Voice voice) const;
    /// The names of the clips that are playing on `channel`, oldest first.
    [[nodiscard]] QStringList Playing(Channel channel) const;

    void SetVolume(Channel channel, float volume);
    [[nodiscard]] float Volume(Channel channel) const;
    void SetGain(Channel channel, float decibels);
    [[nodiscard]] float Gain(Channel channel) const;

signals:
    void started(Mixer::Channel channel, const QString& name);
    /// The clip ran out or was stopped.
    void ended(quint64 voice);

private:
    struct Strip
    {
        float volume = 1;
        float decibels = 0;
    };
    struct Track
    {
        Channel channel;
        ClipPtr clip;
        bool loop;
        float level;
        float targetLevel;
        float levelStep = 0;
        std::size_t position = 0;
        /// Over for the game, though the device may still be playing its tail.
        bool ended = false;

        /// False once there is nothing more to be heard.
        bool MixInto(std::span<float> block, float gain);
    };

    void End(Voice voice, bool cut);
    void Render(std::span<float> block);

    Clock& m_clock;
    AudioOutput& m_output;
    mutable QMutex m_mutex;
    std::array<Strip, 4> m_strips;
    std::map<Voice, Track> m_tracks;
    Voice m_lastVoice = 0;
    Scope m_scope;
};
