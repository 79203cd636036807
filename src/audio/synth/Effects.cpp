/*
 * Builds short sounds as note lists, leaving the samples to Synthesise. Small helpers return
 * Notes, which are joined with + and then wrapped by Dry, Room or Hall, where they gain a reverb
 * and a tail and become a Score. The table of effects is built once, on the first call of
 * EffectScores, and shared from then on. AnnouncerCue keeps no state and works its chime out from
 * the key at each call.
 */
#include "audio/synth/Effects.h"

#include "audio/DataSound.h"

#include <array>

namespace {

using enum Timbre;
using Notes = std::vector<Note>;

// Takes `left` by value, so a chain such as a + b + c hands one growing list along. A bare braced
// list cannot be an operand of +, which is why the table spells out Notes{{...}} for single notes.
Notes operator+(Notes left, const Notes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

/// `first` played at each of `intervals` above its pitch, `gap` seconds apart.
Notes Run(Note first, float gap, std::initializer_list<float> intervals)
{
    // `first` is a private copy whose start moves on while its pitch stays, so intervals count
    // from the root and do not add up. Pitch 91 at 0.06 s with a gap of 0.08 and intervals {0, 5}
    // gives 91 at 0.06 s and 96 at 0.14 s.
    Notes notes;
    for (const float interval : intervals) {
        notes.push_back(first);
        notes.back().pitch += interval;
        first.start += gap;
    }
    return notes;
}

// With no gap the notes start together. Each keeps the root's full level, so the loudness grows
// with the number of intervals.
Notes Chord(Note root, std::initializer_list<float> intervals)
{
    return Run(root, 0, intervals);
}

// A sine that drops 14 semitones gives the body, and a short noise burst three octaves higher
// gives the attack. Pitch 50 at level 0.8 slides down to 36, under noise at 86 with level 0.48.
Notes Knock(float start, float pitch, float level)
{
    return {{Sine, start, 0.22F, pitch, level, -14}, {Hit, start, 0.07F, pitch + 36, level * 0.6F, -12}};
}

// The pitches are fixed: the sine sinks from 45 to 25, and the noise from 66 to 36.
Notes Boom(float start, float level)
{
    return {{Sine, start, 0.9F, 45, level, -20}, {Hit, start, 0.7F, 66, level * 0.8F, -30}};
}

// Eight overlapping bells that climb in zigzag. The last starts 0.385 s after `start` and rings
// until 0.835 s, which counts when something must end together with it.
Notes Sparkle(float start, float pitch)
{
    return Run({Bell, start, 0.45F, pitch, 0.11F}, 0.055F, {0, 7, 4, 12, 9, 16, 14, 19});
}

// A click of noise 22 semitones above a very short bell, which lends it a pitch.
Notes Clack(float start, float pitch)
{
    return {{Hit, start, 0.04F, pitch + 22, 0.4F}, {Bell, start, 0.07F, pitch, 0.22F}};
}

// The third horn note starts at 0.26 s and lasts 0.14 s, so it ends just as the chord enters at
// 0.4 s. Changing the gap or the length of the run means moving that entry too. The whole takes
// 1.3 s, set by the chord.
Notes Fanfare(float start, float pitch)
{
    return Run({Horn, start, 0.14F, pitch, 0.25F}, 0.13F, {0, 4, 7}) +
           Chord({Horn, start + 0.4F, 0.9F, pitch, 0.15F}, {0, 7, 12, 16}) + Sparkle(start + 0.4F, pitch + 24);
}

// Reverb and tail keep their zero defaults, so the reverb pass is skipped and the sound ends with
// its last note.
Score Dry(Notes notes)
{
    return {std::move(notes)};
}

// The second number is the reverb and the third the tail in seconds. Without a tail the echoes
// would be cut off where the last note ends.
Score Room(Notes notes)
{
    return {std::move(notes), 0.3F, 0.3F};
}

// Twice the reverb of Room, with a longer tail for it to die away in.
Score Hall(Notes notes)
{
    return {std::move(notes), 0.6F, 0.7F};
}

// Rows give timbre, start, length, pitch, level and, where the pitch slides, glide. A name can
// have one score: of two rows with the same key, the later would replace the earlier.
QHash<QString, Score> MakeEffects()
{
    using S = DataSound;
    return {
        // Menus.
        {S::ButtonClick, Dry({{Pluck, 0, 0.07F, 81, 0.3F, 3}, {Hit, 0, 0.015F, 105, 0.15F}})},
        {S::ButtonClose, Dry({{Pluck, 0, 0.06F, 76, 0.26F}, {Pluck, 0.05F, 0.1F, 69, 0.26F, -2}})},
        {S::ButtonSwitch, Dry({{Hit, 0, 0.02F, 98, 0.25F}, {Pluck, 0.035F, 0.07F, 84, 0.24F}})},
        {S::ButtonShop, Room(Clack(0, 76) + Run({Bell, 0.06F, 0.5F, 91, 0.25F}, 0.08F, {0, 5}))},
        {S::MenuItemClick, Dry({{Vibes, 0, 0.12F, 86, 0.24F}})},
        {S::SliderMove, Dry(Run({Pluck, 0, 0.06F, 72, 0.2F}, 0.05F, {0, 2, 4, 5, 7, 9, 11, 12}))},
        {S::SwitchTheme, Dry({{Whoosh, 0, 0.22F, 86, 0.25F, 14}, {Pluck, 0.16F, 0.1F, 79, 0.2F}})},
        {S::SelectTheme, Room(Run({Vibes, 0, 0.4F, 74, 0.25F}, 0.07F, {0, 7, 12}))},
        {S::ShowItem, Room({{Sine, 0, 0.16F, 67, 0.4F, 17}, {Bell, 0.07F, 0.35F, 91, 0.14F}})},
        {S::AvatarBoxShown, Room({{Whoosh, 0, 0.2F, 78, 0.2F, 16}, {Vibes, 0.14F, 0.3F, 81, 0.25F}})},
        {S::ShortBounce, Dry({{Sine, 0, 0.13F, 57, 0.5F, 15}, {Sine, 0.13F, 0.1F, 62, 0.25F, 12}})},
        {S::Beep, Dry({{Hit, 0, 0.025F, 99, 0.3F}, {Sine, 0, 0.09F, 86, 0.12F}})},
        {S::Typing1, Dry(Clack(0, 72))},
        {S::Typing2, Dry(Clack(0, 75))},
        {S::Typing3, Dry(Clack(0, 69))},
        {S::Test, Room(Run({Vibes, 0, 0.4F, 69, 0.3F}, 0.18F, {0, 4, 7}))},

        // Rewards.
        {S::Gift, Room(Run({Vibes, 0, 0.5F, 72, 0.22F}, 0.09F, {0, 4, 7, 12}) + Sparkle(0.3F, 88))},
        {S::CollectCoin, Dry({{Bell, 0, 0.07F, 95, 0.16F}, {Bell, 0.05F, 0.25F, 100, 0.18F}})},
        {S::BurstReward, Room(Notes{{Whoosh, 0, 0.35F, 84, 0.3F, 24}} + Sparkle(0.08F, 84))},
        {S::RewardItemsPopup, Room({{Sine, 0, 0.12F, 64, 0.45F, 19}, {Vibes, 0.06F, 0.3F, 88, 0.18F}})},
        {S::ChampionUpgrade, Hall(Fanfare(0, 62))},
        {S::UnlockHero, Hall(Boom(0.5F, 0.5F) + Notes{{Whoosh, 0, 0.7F, 66, 0.3F, 36}} + Fanfare(0.5F, 58))},
        {S::BreakLock, Room(Clack(0, 79) + Knock(0.09F, 55, 0.5F) + Chord({Bell, 0.1F, 0.4F, 83, 0.16F}, {0, 6}))},
        {S::TreasureLockBreaking, Room(Clack(0, 74) + Clack(0.14F, 77) + Clack(0.26F, 80) + Knock(0.42F, 52, 0.6F) +
                                       Chord({Bell, 0.42F, 0.6F, 80, 0.16F}, {0, 6, 13}))},
        {S::TreasureOpening, Room(Run({Pluck, 0, 0.09F, 48, 0.3F}, 0.08F, {0, 1, 2, 4, 5, 7, 9, 11, 12, 14}) +
                                  Notes{{Whoosh, 0.2F, 1, 70, 0.22F, 30}})},
        {S::TreasureOpened,
         Hall(Knock(0, 50, 0.5F) + Chord({Pad, 0, 1.3F, 65, 0.16F}, {0, 4, 7, 14}) + Sparkle(0.05F, 89))},
        {S::TextBoomEffect, Hall(Boom(0, 0.7F))},
        {S::Flash, Room({{Whoosh, 0, 0.25F, 100, 0.2F, 14}, {Bell, 0.08F, 0.4F, 98, 0.14F}})},
        {S::Kick, Room(Knock(0, 50, 0.8F))},

        // Matchmaking.
        {S::ReadyCheckPopup, Hall(Boom(0, 0.4F) + Run({Bell, 0, 0.9F, 74, 0.3F}, 0.16F, {0, 7, 12}))},
        {S::QueueReadyCheck, Room(Run({Vibes, 0, 0.3F, 74, 0.3F}, 0.09F, {0, 5}))},
        {S::QueueReadyCheck2, Room(Run({Vibes, 0, 0.3F, 77, 0.3F}, 0.09F, {0, 5}))},
        {S::QueueReadyCheck3, Room(Run({Vibes, 0, 0.45F, 79, 0.28F}, 0.09F, {0, 5, 9}))},
        {S::CountDown, Dry({{Hit, 0, 0.025F, 96, 0.3F}, {Vibes, 0, 0.16F, 81, 0.28F}})},
        {S::Spawn,
         Room({{Whoosh, 0, 0.45F, 68, 0.3F, 30}, {Vibes, 0.3F, 0.5F, 74, 0.2F}, {Vibes, 0.3F, 0.5F, 81, 0.16F}})},
        {S::GoingThroughPortal, Hall({{Whoosh, 0, 1.3F, 58, 0.4F, 40}, {Pad, 0, 1.3F, 50, 0.25F, 24}})},

        // The table.
        {S::BirdCal, Hall(Run({Sine, 0, 0.1F, 98, 0.2F, 7}, 0.13F, {0, 1, 0}) +
                          Run({Sine, 0.6F, 0.07F, 106, 0.16F, -6}, 0.075F, {0, -1, 0, -2, -1}))},
        {S::NightSound,
         Hall(Chord({Pad, 0, 3, 45, 0.16F}, {0, 7, 15}) + Run({Pad, 0.7F, 0.4F, 69, 0.2F, -2}, 0.55F, {0, -1}) +
              Run({Sine, 1.8F, 0.05F, 107, 0.05F}, 0.07F, {0, 0, 0, 0, 0, 0}))},
        {S::PistolShot, Hall({{Hit, 0, 0.09F, 104, 0.9F, -14},
                              {Hit, 0, 0.4F, 78, 0.8F, -28},
                              {Sine, 0, 0.25F, 52, 0.8F, -24},
                              {Bell, 0.45F, 0.12F, 103, 0.06F}})},
        {S::ThrowingSpear, Room(Notes{{Whoosh, 0, 0.3F, 100, 0.4F, -24}} + Knock(0.26F, 57, 0.5F))},
        {S::Punch4, Dry(Knock(0, 48, 0.75F))},
        {S::Punch5, Dry(Knock(0, 52, 0.75F))},
        {S::Punch6, Room(Knock(0, 45, 0.85F))},
        {S::Sweep_02, Room({{Whoosh, 0, 0.45F, 72, 0.35F, 28}})},
        {S::Sweep_03, Room({{Whoosh, 0, 0.5F, 100, 0.35F, -30}})},
        {S::ImpactAliens_05, Hall(Boom(0, 0.6F) + Chord({Bell, 0, 1, 62, 0.18F, -3}, {0, 6, 11}))},
        {S::SkipChaosOn, Room(Clack(0, 70) + Run({Keys, 0.04F, 0.3F, 67, 0.25F}, 0.08F, {0, 7}))},
        {S::DoctorSpell, Hall(Chord({Pad, 0, 1.4F, 67, 0.13F}, {0, 4, 7}) +
                              Run({Vibes, 0.1F, 0.7F, 79, 0.16F}, 0.12F, {0, 4, 7, 11, 14}))},
        {S::LecterSpell,
         Hall(Chord({Pad, 0, 1.4F, 55, 0.15F}, {0, 3, 6}) + Run({Vibes, 0.1F, 0.7F, 74, 0.16F}, 0.14F, {0, 3, 6, 11}))},
        {S::GuardSpell, Hall(Knock(0, 50, 0.5F) + Chord({Bell, 0, 1.2F, 67, 0.2F}, {0, 7, 12}))},
        {S::HostageTakerSpell, Hall(Clack(0, 82) + Clack(0.09F, 80) + Clack(0.16F, 84) + Boom(0.3F, 0.45F))},
        {S::NatoSpell, Hall(Run({Bell, 0, 0.5F, 86, 0.18F}, 0.16F, {0, -1, -6}) + Boom(0.5F, 0.5F))},
        {S::RifleSpellPartOne, Room(Clack(0, 66) + Notes{{Whoosh, 0.04F, 0.16F, 94, 0.2F, 6}} + Clack(0.2F, 72))},
        {S::RifleSpellPartTwo,
         Hall(Clack(0, 78) + Knock(0.08F, 47, 0.6F) + Chord({Bell, 0.08F, 0.8F, 74, 0.14F}, {0, 7}))},
        {S::DeadSpellPartOne,
         Hall(Notes{{Whoosh, 0, 1.2F, 56, 0.3F, 22}} + Chord({Pad, 0, 1.3F, 45, 0.18F}, {0, 6, 13}))},
        {S::DeadSpellPartTwo, Hall(Boom(0, 0.55F) + Chord({Bell, 0, 2.2F, 50, 0.28F}, {0, 12, 15}))},
    };
}

} // namespace

const QHash<QString, Score>& EffectScores()
{
    // Initialised on the first call, which C++ guards against concurrent callers. The table never
    // changes afterwards, so references into it stay valid while the program runs.
    static const QHash<QString, Score> scores = MakeEffects();
    return scores;
}

Score AnnouncerCue(const QString& key)
{
    // A pentatonic scale, so that cues in a row never clash.
    static constexpr std::array<float, 7> kScale{62, 65, 67, 69, 72, 74, 77};
    // The part between the first and second slash picks the motif. A checksum is used because it
    // is the same in every run, while qHash may be seeded differently for each process.
    const uint topic = qChecksum(key.section(u'/', 1, 1).toUtf8());
    // Zero when the last part is not a plain number, which the choice of the second note below
    // takes as having none.
    const uint number = key.section(u'/', -1).toUInt();
    // Just the four lowest notes of the scale can open a cue.
    const float first = kScale[topic % 4];
    // A number wraps around the scale: 9 gives index 2, pitch 67, and 7 sounds like 14. Without
    // one, the bits of the checksum that did not choose the first note decide: 30 opens on index 2
    // and ends on 7 % 7 = 0, pitch 62.
    const float second = kScale[(number > 0 ? number : topic / 4) % kScale.size()];
    // The second note ends at 0.2 + 0.6 = 0.8 s, as does the low one, and the tail of 0.2 s fills
    // the second. Keep that sum when changing a start, a length or the tail.
    return {
        {{Vibes, 0, 0.5F, first, 0.16F}, {Vibes, 0.2F, 0.6F, second, 0.16F}, {Keys, 0, 0.8F, 50, 0.07F}}, 0.4F, 0.2F};
}
