/*
 * Renders a score into samples. Synthesise sizes the buffer by the score's duration, adds each
 * note in turn, runs the reverb over the sum, and last scales and fades the result. That order
 * matters, because the reverb can raise the peak that the scaling has to bring down.
 */
#include "audio/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kStep = 1.F / kSampleRate;
constexpr float kPeak = 0.85F;

float Sine(double turns)
{
    // Whole turns are dropped while still in double, since a float would lose the fraction of a
    // large phase: 10000.25 turns become 0.25.
    return std::sin(kTurn * float(turns - std::floor(turns)));
}

/// A state-variable band-pass over white noise.
class NoiseBand
{
public:
    explicit NoiseBand(unsigned seed)
        : m_noise(seed + 1)
    {
    }

    float Next(float hertz)
    {
        constexpr float kDamping = 0.9F;
        // With this damping the filter would blow up at a tuning of about 1.29, so high pitches
        // are capped below that.
        const float tuning = std::min(1.1F, kTurn * hertz * kStep);
        const float white = float(m_noise()) / float(std::minstd_rand::max()) * 2 - 1;
        // The low output is updated first and the band then uses the new value; the stability
        // limit depends on this order.
        m_low += tuning * m_band;
        m_band += tuning * (white - m_low - kDamping * m_band);
        // A narrow, low band holds less energy; this evens the loudness out.
        return m_band * 0.7F / std::sqrt(tuning);
    }

private:
    std::minstd_rand m_noise;
    float m_low = 0;
    float m_band = 0;
};

/// `phase` counts turns of the fundamental, `time` seconds, and `age` runs from 0 to 1.
float Wave(Timbre timbre, double phase, float time, float age)
{
    switch (timbre) {
    case Timbre::Bell:
        return 0.7F * Sine(phase) + 0.3F * (1 - age) * Sine(phase * 2.76) +
               0.15F * std::exp(-9 * age) * Sine(phase * 5.4);
    case Timbre::Vibes:
        return (Sine(phase) + 0.25F * std::exp(-7 * time) * Sine(phase * 4)) * (0.85F + 0.15F * Sine(time * 4.5));
    case Timbre::Keys:
        return Sine(phase + (0.05F + 0.18F * std::exp(-3 * time)) * Sine(phase));
    case Timbre::Pluck:
        return 0.7F * Sine(phase) + 0.4F * std::exp(-3 * age) * Sine(phase * 2) +
               0.2F * std::exp(-7 * age) * Sine(phase * 3);
    case Timbre::Horn: {
        // The vibrato, 5.2 swings a second, grows to its full depth over the first two thirds of a
        // second.
        const double sung = phase + 0.09F * std::min(1.F, time * 1.5F) * Sine(time * 5.2);
        return 0.8F * Sine(sung + (0.16F + 0.14F * Sine(age / 2)) * Sine(sung));
    }
    case Timbre::Pad:
        // The two main voices lie 0.3% either side of the pitch and beat slowly against each
        // other, about 1.3 times a second at 220 Hz.
        return 0.45F * (Sine(phase * 0.997) + Sine(phase * 1.003)) + 0.15F * Sine(phase * 2.002);
    default:
        return Sine(phase);
    }
}

float Envelope(Timbre timbre, float time, float age)
{
    // A ramp of 3 ms, so that struck notes do not begin with a click.
    const float onset = std::min(1.F, time / 0.003F);
    switch (timbre) {
    case Timbre::Pad:
        return Sine(age / 2);
    case Timbre::Whoosh:
        return std::pow(Sine(age / 2), 2.F);
    case Timbre::Horn:
        return std::min({1.F, time / 0.04F, (1 - age) * 5}) * (1 - 0.3F * age);
    case Timbre::Keys:
    case Timbre::Vibes:
    case Timbre::Pluck:
        // The decay still leaves about a tenth of the level at the end, so the last eighth of the
        // note fades to zero.
        return onset * std::exp(-2.2F * age) * std::min(1.F, (1 - age) * 8);
    default:
        return onset * std::exp(-4 * age) * (1 - age);
    }
}

void AddNote(Samples& out, const Note& note, unsigned seed)
{
    const auto first = std::size_t(note.start * kSampleRate);
    const auto count = std::size_t(note.length * kSampleRate);
    const bool isNoise = note.timbre == Timbre::Hit || note.timbre == Timbre::Whoosh;
    // The factor per sample that adds up to the whole glide: 12 semitones double the frequency
    // over `count` samples. When `count` is zero the loop never uses it.
    const double slide = std::exp2(note.glide / 12.0 / double(count));
    double hertz = 440 * std::exp2((note.pitch - 69) / 12.0);
    double phase = 0;
    NoiseBand noise(seed);

    // Rounding can put a note's end past the buffer, hence the second check.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float time = float(i) * kStep;
        const float age = float(i) / float(count);
        const float wave = isNoise ? noise.Next(float(hertz)) : Wave(note.timbre, phase, time, age);
        out[first + i] += wave * Envelope(note.timbre, time, age) * note.level;
        // Summing the phase step by step keeps the wave continuous while the frequency slides.
        phase += hertz * kStep;
        hertz *= slide;
    }
}

/// Schroeder's room: parallel damped combs, then all-passes in series.
void AddReverb(Samples& samples, float amount)
{
    Samples wet(samples.size());
    // The delays share no common factor, so the echoes of the four combs seldom coincide. Feedback
    // of 0.76 makes them die out, and the damping dulls them a little more on each pass.
    for (const std::size_t delay : {1687U, 1901U, 2251U, 2557U}) {
        Samples line(delay);
        float damped = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            float& slot = line[i % delay];
            wet[i] += slot;
            damped += 0.45F * (slot - damped);
            slot = samples[i] + 0.76F * damped;
        }
    }
    // These smear the echoes in time without favouring any frequency.
    for (const std::size_t delay : {557U, 223U}) {
        Samples line(delay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % delay];
            const float stored = wet[i] + 0.5F * slot;
            wet[i] = slot - 0.5F * stored;
            slot = stored;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += wet[i] * amount / 4;
}

} // namespace

std::chrono::milliseconds Score::Duration() const
{
    // A score without notes lasts as long as its tail.
    float end = 0;
    for (const Note& note : notes)
        end = std::max(end, note.start + note.length);
    return std::chrono::milliseconds(std::lround((end + tail) * 1000));
}

Samples Synthesise(const Score& score)
{
    Samples samples(score.Duration().count() * kSampleRate / 1000);
    unsigned seed = 0;
    // Each note gets its own seed from its place in the list, so layered noises differ while
    // repeated renderings agree. Reordering notes changes their noise.
    for (const Note& note : score.notes)
        AddNote(samples, note, 7919 * ++seed);
    if (score.reverb > 0)
        AddReverb(samples, score.reverb);

    // Starting at the ceiling means that loud scores are scaled down and quiet ones are left as
    // they are.
    float peak = kPeak;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // The room would otherwise stop with a click.
    const float release = std::max(0.004F, score.tail) * kSampleRate;
    // The fade falls in a straight line to zero at the last sample, over the tail or at least 4
    // ms.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= kPeak / peak * std::min(1.F, float(samples.size() - 1 - i) / release);
    return samples;
}
