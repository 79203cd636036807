/*
 * Turns lead sheets into scores for a small band. MusicScore looks the address up in a fixed table
 * and hands the tune to a Band, which lays down melody, bass, chords and brushes for each lead
 * instrument and then a closing chord. Positions are counted in beats throughout, and Add turns
 * them into seconds on the way into the shared note list.
 */
#include "audio/synth/Music.h"

#include <array>

namespace {

using enum Timbre;

/// A chord as its bass note and a voicing above it, all MIDI note numbers.
struct Harmony
{
    float bass;
    std::array<float, 4> voicing;
};

/// A melody note; pitch 0 is a rest.
struct Step
{
    float pitch;
    // The beats of a melody have to add up to bars times beatsPerBar, 48 for 12 bars of 4. Nothing
    // checks this, and a wrong sum makes the melody drift from the band or run into the next pass.
    float beats;
};

/// A lead sheet. The band plays it twice, with another instrument on the melody each time.
struct Tune
{
    const char16_t* address;
    // Beats per minute.
    float tempo;
    // Three selects the waltz patterns. Other values get those written for four beats, where the
    // bass lays down four notes whatever the number says.
    int beatsPerBar;
    std::array<Timbre, 2> leads;
    // One chord per bar. It must not be empty, since the ending takes the first chord.
    std::vector<Harmony> bars;
    std::vector<Step> melody;
};

const std::vector<Tune>& Tunes()
{
    constexpr Harmony dm9{38, {53, 57, 60, 64}}, gm9{43, {53, 57, 58, 62}}, bbMaj7{46, {53, 57, 60, 62}},
        a7{45, {55, 58, 61, 65}}, eHalfDim{40, {55, 58, 62, 64}}, am{45, {57, 60, 64, 71}}, dm6{38, {57, 59, 62, 65}},
        e7{40, {56, 59, 62, 65}}, fMaj7{41, {57, 60, 64, 65}}, cm9{36, {51, 55, 58, 62}}, fm9{41, {51, 55, 56, 60}},
        ab13{44, {54, 58, 60, 65}}, g7{43, {53, 56, 59, 63}};

    // clang-format off
    static const std::vector<Tune> tunes{
        {u"Sounds/Music/SmokeAndVelvet", 76, 4, {Vibes, Horn},
         {dm9, dm9, gm9, gm9, bbMaj7, a7, dm9, a7, gm9, eHalfDim, a7, dm9},
         {{0, 1}, {69, .5}, {74, .5}, {77, 1.5}, {76, .5},   {74, 3}, {0, 1},
          {0, 1}, {70, .5}, {74, .5}, {81, 1.5}, {79, .5},   {77, .5}, {74, 2.5}, {0, 1},
          {77, 1.5}, {74, .5}, {69, 1}, {70, 1},             {73, 1.5}, {76, .5}, {79, 1}, {77, 1},
          {76, .5}, {74, 2.5}, {0, 1},                       {0, 2}, {69, .5}, {70, .5}, {73, .5}, {76, .5},
          {77, 1.5}, {74, .5}, {81, 2},                      {79, 1.5}, {76, .5}, {70, 2},
          {69, 1}, {73, .5}, {76, .5}, {77, 1}, {73, 1},     {74, 4}}},
        {u"Sounds/Music/LastWaltzInTown", 92, 3, {Horn, Vibes},
         {am, am, dm6, am, fMaj7, dm6, e7, e7, am, a7, dm6, dm6, am, fMaj7, e7, am},
         {{76, 2}, {72, 1},   {71, 1}, {69, 1}, {72, 1},   {77, 2}, {74, 1},   {76, 3},
          {81, 2}, {79, 1},   {77, 1}, {76, 1}, {74, 1},   {71, 2}, {77, 1},   {76, 2}, {0, 1},
          {76, 2}, {72, 1},   {73, 1}, {76, 1}, {79, 1},   {77, 2}, {81, 1},   {74, 2}, {77, 1},
          {76, 1}, {72, 1}, {69, 1},   {72, 2}, {69, 1},   {71, 2}, {68, 1},   {69, 3}}},
        {u"Sounds/Music/BackAlleyBlues", 96, 4, {Keys, Horn},
         {cm9, cm9, cm9, cm9, fm9, fm9, cm9, cm9, ab13, g7, cm9, cm9},
         {{0, .5}, {67, .5}, {70, .5}, {72, .5}, {75, 1}, {72, 1},   {78, .5}, {77, .5}, {75, .5}, {72, 1.5}, {0, 1},
          {0, .5}, {67, .5}, {70, .5}, {72, .5}, {75, 1}, {79, 1},   {74, 3}, {0, 1},
          {0, .5}, {72, .5}, {75, .5}, {77, .5}, {80, 1}, {79, 1},   {77, .5}, {75, .5}, {77, 2}, {0, 1},
          {79, 1}, {78, .5}, {77, .5}, {75, 1}, {70, 1},             {72, 3}, {0, 1},
          {78, 1.5}, {77, .5}, {75, 1}, {72, 1},                     {75, 1.5}, {74, .5}, {71, 1}, {67, 1},
          {70, .5}, {72, 3.5},                                       {0, 4}}},
    };
    // clang-format on
    return tunes;
}

// Made for a single Perform, which moves the collected notes out.
class Band
{
public:
    explicit Band(const Tune& tune)
        : m_tune(tune)
    {
    }

    Score Perform()
    {
        const auto barLength = float(m_tune.beatsPerBar);
        float beat = 0;
        for (const Timbre lead : m_tune.leads) {
            // Lays the whole melody of this pass from its first beat, so it has to come before the
            // loop below moves `beat` on.
            PlayMelody(beat, lead);
            for (std::size_t bar = 0; bar < m_tune.bars.size(); ++bar, beat += barLength) {
                // The last bar leads into the first chord, which is right for the repeat and for
                // the ending alike, as both start there.
                PlayBass(beat, m_tune.bars[bar], m_tune.bars[(bar + 1) % m_tune.bars.size()]);
                PlayChords(beat, m_tune.bars[bar]);
                PlayBrushes(beat);
            }
        }
        // The ending spreads the first chord upwards, one note per beat, each held for a bar. In a
        // tune of 12 bars of 4 these start at beats 96 to 99 and the last ends at 103.
        const Harmony& home = m_tune.bars.front();
        Add(Pluck, beat, barLength, home.bass, 0.2F);
        for (const float pitch : home.voicing)
            Add(Vibes, beat++, barLength, pitch + 12, 0.06F);
        return {std::move(m_notes), 0.45F, 1.5F};
    }

private:
    /// Off-beats come late, which is the swing.
    float Seconds(float beat) const
    {
        // A start in the second half of a beat counts as off. Beat 2.5 becomes 2.667, two thirds
        // into the beat, which is 1.667 s at tempo 96.
        const bool isOffBeat = int(beat * 2) % 2 == 1;
        return (beat + (isOffBeat ? 1.F / 6 : 0)) * 60 / m_tune.tempo;
    }

    // The swing shifts the start and leaves the length alone, so a half-beat note on the beat
    // stops shortly before the late one after it.
    void Add(Timbre timbre, float beat, float beats, float pitch, float level)
    {
        m_notes.push_back({timbre, Seconds(beat), beats * 60 / m_tune.tempo, pitch, level});
    }

    void PlayMelody(float beat, Timbre lead)
    {
        for (const Step& step : m_tune.melody) {
            // The horn plays an octave lower and for the written length. Other leads ring 0.6
            // beats into the next note.
            if (step.pitch > 0 && lead == Horn)
                Add(lead, beat, step.beats, step.pitch - 12, 0.095F);
            else if (step.pitch > 0)
                Add(lead, beat, step.beats + 0.6F, step.pitch, 0.11F);
            // Rests add no note but still take their time.
            beat += step.beats;
        }
    }

    /// Walks through the chord and approaches the next one from a semitone below.
    void PlayBass(float beat, const Harmony& chord, const Harmony& next)
    {
        if (m_tune.beatsPerBar == 3) {
            Add(Pluck, beat, 2.5F, chord.bass, 0.2F);
            return;
        }
        // From a bass of 38 with a lowest voice of 53 to a next bass of 43, this plays 38, 50, 41,
        // 42.
        for (const float pitch : {chord.bass, chord.bass + 12, chord.voicing[0] - 12, next.bass - 1})
            Add(Pluck, beat++, 0.95F, pitch, 0.18F);
    }

    void PlayChords(float beat, const Harmony& chord)
    {
        // A waltz has its chords on the second and third beats. Otherwise they fall on the first
        // beat and on the off-beat after the second, which Seconds delays.
        const bool isWaltz = m_tune.beatsPerBar == 3;
        for (const float pitch : chord.voicing) {
            Add(Keys, beat + (isWaltz ? 1 : 0), isWaltz ? 0.8F : 1.4F, pitch, 0.036F);
            Add(Keys, beat + (isWaltz ? 2 : 1.5F), isWaltz ? 0.8F : 2.2F, pitch, 0.028F);
        }
    }

    void PlayBrushes(float beat)
    {
        Add(Whoosh, beat, float(m_tune.beatsPerBar), 108, 0.006F);
        for (int i = 0; i < m_tune.beatsPerBar; ++i) {
            Add(Hit, beat + float(i), 0.4F, 118, 0.022F);
            // The second beat, and the fourth where there is one, gets a lower stroke and a swung
            // light one after it.
            if (i % 2 == 1) {
                Add(Hit, beat + float(i), 0.3F, 100, 0.025F);
                Add(Hit, beat + float(i) + 0.5F, 0.2F, 118, 0.014F);
            }
        }
    }

    // Must outlive the band. The tunes live in a static table, so they do.
    const Tune& m_tune;
    std::vector<Note> m_notes;
};

} // namespace

QStringList MusicAddresses()
{
    QStringList addresses;
    for (const Tune& tune : Tunes())
        addresses.append(QString::fromUtf16(tune.address));
    return addresses;
}

// Compares the whole address, case included, and arranges the tune anew at each call. An unknown
// address gives nothing.
std::optional<Score> MusicScore(const QString& address)
{
    for (const Tune& tune : Tunes()) {
        if (address == QStringView(tune.address))
            return Band(tune).Perform();
    }
    return std::nullopt;
}
