/*
 * Runs each voice on two timelines. The clock decides when a voice is over for callers: Play sets
 * a timer, and End marks the track and emits `ended`. The output decides what is heard: it calls
 * Render, which adds the tracks into a block and drops ended ones that have no more sound. The
 * mutex guards the track map between the two sides, and signals are emitted with it released.
 */
#include "audio/Mixer.h"

#include "audio/AudioOutput.h"
#include "core/Await.h"
#include "core/Clock.h"

#include <algorithm>
#include <cmath>

namespace {

/// A cut is a fade of 5 ms, which does not click.
constexpr float kCutStep = 200.F / kSampleRate;

/// Rounds off peaks instead of clipping them: the announcer's boost goes well over full scale.
float Limit(float sample)
{
    // Up to 0.8 a sample passes unchanged; above that it nears 1 without exceeding it. For
    // example, 1.0 becomes about 0.95.
    constexpr float kKnee = 0.8F;
    const float over = std::abs(sample) - kKnee;
    return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

} // namespace

Mixer::Mixer(Clock& clock, AudioOutput& output, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_output(output)
{
    // Done in the body, when all members exist, since the output may call Render from another
    // thread at once.
    m_output.Start([this](std::span<float> block) { Render(block); });
}

Mixer::~Mixer()
{
    // Must come first: Render uses members that are about to be destroyed.
    m_output.Stop();
}

Mixer::Voice Mixer::Play(Channel channel, const ClipPtr& clip, Options options)
{
    if (!clip)
        return 0;
    const Voice voice = ++m_lastVoice;
    {
        const QMutexLocker lock(&m_mutex);
        m_tracks.emplace(voice, Track{channel, clip, options.loop, options.level, options.level});
    }
    // A loop gets no timer and plays until it is stopped.
    if (!options.loop)
        m_clock.After(m_scope, clip->Duration(), [this, voice] { End(voice, false); });
    // Outside the lock, because the mutex is not recursive and a slot may call back into the
    // mixer.
    emit started(channel, clip->Name());
    return voice;
}

void Mixer::Stop(Voice voice)
{
    End(voice, true);
}

void Mixer::Stop(Channel channel)
{
    // Collected first, since stopping a voice takes the lock again and may erase its track.
    std::vector<Voice> voices;
    {
        const QMutexLocker lock(&m_mutex);
        for (const auto& [voice, track] : m_tracks) {
            if (track.channel == channel)
                voices.push_back(voice);
        }
    }
    for (const Voice voice : voices)
        Stop(voice);
}

void Mixer::End(Voice voice, bool cut)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_tracks.find(voice);
    if (found == m_tracks.end())
        return;
    Track& track = found->second;
    // True only for the first call, so `ended` is emitted once even if both a stop and the timer
    // arrive.
    const bool wasPlaying = !std::exchange(track.ended, true);
    // The device runs a little behind the clock, so a clip that it has begun may ring out.
    if (track.position == 0) {
        // Nothing has been heard yet, so no fade is needed. With an output that never renders,
        // every track is removed here.
        m_tracks.erase(found);
    } else if (cut) {
        track.targetLevel = 0;
        track.levelStep = kCutStep;
    }
    lock.unlock();
    if (wasPlaying)
        emit ended(voice);
}

void Mixer::Fade(Voice voice, float level, std::chrono::milliseconds duration)
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_tracks.find(voice);
    // An ended voice is left alone, or a new fade could bring a cut one back.
    if (found == m_tracks.end() || found->second.ended)
        return;
    Track& track = found->second;
    // At least one sample, so a zero duration jumps to the level instead of dividing by zero.
    const float samples = std::max(1.F, std::chrono::duration<float>(duration).count() * kSampleRate);
    track.targetLevel = level;
    track.levelStep = std::abs(level - track.level) / samples;
}

Task<> Mixer::Finished(Voice voice)
{
    const auto isOver = [this, voice] { return !IsPlaying(voice); };
    co_await Until(this, &Mixer::ended, isOver);
}

Task<> Mixer::FadeOut(Voice voice, std::chrono::milliseconds duration)
{
    if (!IsPlaying(voice))
        co_return;
    Fade(voice, 0, duration);
    // Not left to the caller's flow, which may be dropped halfway.
    m_clock.After(m_scope, duration, [this, voice] { Stop(voice); });
    co_await Finished(voice);
}

bool Mixer::IsPlaying(Voice voice) const
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_tracks.find(voice);
    return found != m_tracks.end() && !found->second.ended;
}

QStringList Mixer::Playing(Channel channel) const
{
    const QMutexLocker lock(&m_mutex);
    QStringList names;
    for (const auto& [voice, track] : m_tracks) {
        if (track.channel == channel && !track.ended)
            names.append(track.clip->Name());
    }
    return names;
}

void Mixer::SetVolume(Channel channel, float volume)
{
    const QMutexLocker lock(&m_mutex);
    // Levels above full are cut to 1 here; only the gain can go beyond.
    m_strips[qToUnderlying(channel)].volume = std::clamp(volume, 0.F, 1.F);
}

float Mixer::Volume(Channel channel) const
{
    return m_strips[qToUnderlying(channel)].volume;
}

void Mixer::SetGain(Channel channel, float decibels)
{
    const QMutexLocker lock(&m_mutex);
    m_strips[qToUnderlying(channel)].decibels = decibels;
}

float Mixer::Gain(Channel channel) const
{
    return m_strips[qToUnderlying(channel)].decibels;
}

bool Mixer::Track::MixInto(std::span<float> block, float gain)
{
    clip->Prepare();
    const Samples* samples = clip->Ready();
    // Position stays put while the samples are being made, so the clip starts late rather than
    // losing its beginning.
    if (!samples)
        return true;
    for (float& out : block) {
        if (loop && position == samples->size())
            position = 0;
        if (position == samples->size())
            return false;
        // Moves by at most one step and lands on the target without overshooting.
        level += std::clamp(targetLevel - level, -levelStep, levelStep);
        out += (*samples)[position++] * level * gain;
    }
    return level > 0 || targetLevel > 0;
}

void Mixer::Render(std::span<float> block)
{
    std::ranges::fill(block, 0.F);
    {
        const QMutexLocker lock(&m_mutex);
        for (auto it = m_tracks.begin(); it != m_tracks.end();) {
            Track& track = it->second;
            const Strip& strip = m_strips[qToUnderlying(track.channel)];
            const bool hasMore = track.MixInto(block, strip.volume * std::pow(10.F, strip.decibels / 20));
            // Both are required: a track that the device finishes before the clock stays until End
            // has reported it.
            it = !hasMore && track.ended ? m_tracks.erase(it) : std::next(it);
        }
    }
    std::ranges::transform(block, block.begin(), Limit);
}
