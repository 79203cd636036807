#pragma once

#include "audio/Clip.h"

enum class Timbre {
    Sine,
    /// A struck metal bar with inharmonic overtones.
    Bell,
    Vibes,
    /// An electric piano.
    Keys,
    /// A plucked string; an upright bass when low.
    Pluck,
    /// A muted trumpet.
    Horn,
    /// Slow, detuned strings.
    Pad,
    /// Noise around the pitch, struck and dying away.
    Hit,
    /// Noise around the pitch, swelling and fading.
    Whoosh,
};

/// Times are in seconds, pitches in MIDI note numbers.
struct Note
{
    Timbre timbre;
    float start;
    float length;
    float pitch;
    float level;
    /// Semitones that the pitch slides over the note's length.
    float glide = 0;
};

/// A sound as data.
struct Score
{
    std::vector<Note> notes;
    /// How much room is heard, 0 to 1.
    float reverb = 0;
    /// Seconds added after the last note.
    float tail = 0;

    [[nodiscard]] std::chrono::milliseconds Duration() const;
};

/// The same score always gives the same samples, within full scale.
Samples Synthesise(const Score& score);
