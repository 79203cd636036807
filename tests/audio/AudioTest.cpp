/*
 * Plays recordings and built-in sounds through the whole Audio object, with nothing reaching a
 * loudspeaker. There are two ways to let time pass: clock.Advance moves the manual clock that ends
 * clips, waits and tracks, while ear.After pulls samples out of the mix and leaves the clock
 * alone. Loudness is therefore checked with the ear and order and duration with the clock,
 * together with the list of started names. Recordings hold one steady level, so a single sample
 * shows the volume at that moment.
 */
#include "audio/Audio.h"
#include "audio/AudioOutput.h"
#include "audio/synth/Effects.h"
#include "audio/synth/Music.h"
#include "core/Clock.h"
#include "core/Preferences.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "support/FakeStorage.h"
#include "support/Testing.h"

#include <QThreadPool>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Channel = Mixer::Channel;

namespace {

/// A stereo 16-bit recording of one steady level, with a chunk of tags before its samples.
QByteArray Wav(std::chrono::milliseconds length, float level = 0.1F)
{
    constexpr quint32 kRate = 8000;
    // A frame is two channels of two bytes, so one second gives 8000 * 4 = 32000 bytes, written
    // below as 16000 samples.
    const auto bytes = quint32(length.count() * kRate / 1000 * 4);
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The length is passed because the text contains zero bytes. The file's overall size is left
    // at 0, so the reader must do without it.
    out.writeRawData("RIFF\0\0\0\0WAVEfmt ", 16);
    out << 16U << quint16(1) << quint16(2) << kRate << kRate * 4 << quint16(4) << quint16(16);
    // A chunk of 3 bytes is followed by one filler byte, as chunks start at even places. A reader
    // that forgets the filler does not find "data".
    out.writeRawData("LIST\3\0\0\0abc\0data", 16);
    out << bytes;
    // A level of 0.5 is written as 16384. The level must stay below 1, which would give 32768, one
    // more than a qint16 holds.
    for (quint32 i = 0; i < bytes / 2; ++i)
        out << qint16(level * 32768);
    return file;
}

float Peak(const Samples& samples)
{
    // The inner abs only chooses the sample, and max returns it with its sign, so the outer one is
    // needed for a peak below zero. There must be at least one sample.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

class Ear final : public AudioOutput
{
public:
    void Start(Source source) override { m_source = std::move(source); }
    void Stop() override { m_source = {}; }

    /// The last sample of the next `length` of the mix.
    float After(std::chrono::milliseconds length)
    {
        // An empty block is pulled first and the thread pool is waited for, so that work handed to
        // other threads is done before the block that is measured.
        m_source({});
        QThreadPool::globalInstance()->waitForDone();
        Samples block(length.count() * kSampleRate / 1000);
        m_source(block);
        // The length must cover at least one sample, as an empty block has no last one.
        return block.back();
    }

private:
    Source m_source;
};

} // namespace

class AudioTest : public testing::Test
{
protected:
    AudioTest()
    {
        QObject::connect(&audio.mixer, &Mixer::started, [this](Channel, const QString& name) { started << name; });
    }

    QTemporaryDir dataDir;
    Preferences preferences{Settings::ForDataDir(dataDir.path())};
    FakeStorage storage;
    ManualClock clock;
    // A fixed seed makes each run choose the same variants and track orders.
    Random random{1};
    Ear ear;
    // Takes references to the members above, which therefore have to be declared before it.
    Audio audio{ear, storage.store, preferences, clock, random};
    QStringList started;
    // Last, so that it is destroyed before the audio that its flows are waiting on.
    Scope scope;
};

TEST_F(AudioTest, EffectsOverlapAtTheStoredVolumeAndABundleReplacesThem)
{
    ASSERT_TRUE(storage.Install(u"Sounds/Effects/Kick"_s, Wav(1s, 0.2F)));
    preferences.SetFloat(u"sound_size"_s, 0.5);
    audio.volumes.Restore();
    audio.sound.PlaySound(DataSound::Kick);
    audio.sound.PlaySound(DataSound::Kick);
    // The name is matched by case, so "kick" finds nothing and only two sounds start.
    audio.sound.PlaySound(u"kick"_s);

    // Two copies of 0.2 at half volume add up to 0.2 again. 990 ms is just before the end of the
    // recording, and 20 ms more is past it.
    EXPECT_NEAR(ear.After(990ms), 0.2, 0.001);
    EXPECT_EQ(ear.After(20ms), 0);
    EXPECT_EQ(started.size(), 2);
}

TEST_F(AudioTest, ABrokenRecordingFallsBackOnTheBuiltInSound)
{
    // Measured before anything is installed, so this is the length of the built-in sound.
    const auto builtIn = audio.clips.Effect(DataSound::Kick)->Duration();
    // In turn: no header at all, a header cut short, a channel count of 0 (it is stored at byte
    // 22), and a proper header without samples.
    for (const QByteArray& file : {QByteArray("junk"), Wav(5s).left(30), Wav(5s).replace(22, 1, "\0", 1), Wav(0s)}) {
        ASSERT_TRUE(storage.Install(u"Sounds/Effects/Kick"_s, file));
        EXPECT_EQ(audio.clips.Effect(DataSound::Kick)->Duration(), builtIn);
    }
}

TEST_F(AudioTest, TheAnnouncerGoesAboveFullVolumeWithoutClipping)
{
    ASSERT_TRUE(storage.Install(u"Announcer/Quiet"_s, Wav(1s, 0.1F)));
    ASSERT_TRUE(storage.Install(u"Announcer/Loud"_s, Wav(1s, 0.5F)));
    audio.announcer.Play(u"Announcer/Quiet"_s);
    // Up to 10 the level is a tenth of the volume each: 3 gives 0.1 * 0.3 = 0.03. 10.5 is still
    // full volume, then 11 multiplies by about 2.24 and 12 by about 5.62.
    for (const auto& [level, heard] : {std::pair{0.0, 0.0}, {3, 0.03}, {10.5, 0.1}, {11, 0.224}, {12, 0.562}}) {
        preferences.SetFloat(u"announcer_sound_size"_s, level);
        audio.volumes.Restore();
        EXPECT_NEAR(ear.After(10ms), heard, 0.001) << level;
    }
    audio.announcer.Play(u"Announcer/Loud"_s);
    // The level is still 12, so 0.5 would become 2.81. The mix has to hold it just under full
    // scale.
    EXPECT_THAT(ear.After(10ms), testing::AllOf(testing::Gt(0.9F), testing::Le(1.F)));
    audio.volumes.DropAnnouncerBoost();
    // Without the boost the clip is back at full volume, its own 0.5.
    EXPECT_NEAR(ear.After(10ms), 0.5, 0.001);
}

TEST_F(AudioTest, ALoopIsHeldLowAndRunsOutATenthOfItsLengthLater)
{
    ASSERT_TRUE(storage.Install(u"Sounds/Effects/Beep"_s, Wav(2s, 0.5F)));
    // Level 2 plays the 0.5 recording at 0.1, but level 8 gives only 0.15: a loop is not played
    // above 0.3 of its own level. The second loop replaces the first, or the two would add up to
    // 0.25.
    for (const auto& [level, heard] : {std::pair{2.0, 0.1}, {8, 0.15}}) {
        audio.volumes.Apply(Channel::Effects, level);
        audio.sound.PlayLoopSound(DataSound::Beep, true);
        // Five seconds is more than the recording's two, so it must have started over.
        EXPECT_NEAR(ear.After(5s), heard, 0.001);
    }
    audio.sound.DisableLoopClearMode();
    // A tenth of 2 s is 200 ms: at 199 ms the loop still plays, and one more ends it.
    clock.Advance(199ms);
    EXPECT_THAT(audio.mixer.Playing(Channel::Effects), ElementsAre(DataSound::Beep));
    clock.Advance(1ms);
    EXPECT_THAT(audio.mixer.Playing(Channel::Effects), IsEmpty());

    audio.sound.DisableLoopClearMode();
    audio.sound.PlayLoopSound(DataSound::Beep, false);
    clock.Advance(5s);
    EXPECT_THAT(audio.mixer.Playing(Channel::Effects), ElementsAre(DataSound::Beep)) << "a newer loop is not cut";
}

TEST_F(AudioTest, AnAnnouncementEndsOnTheClockOrWhenCut)
{
    ASSERT_TRUE(storage.Install(u"Announcer/ItsDay"_s, Wav(3s)));
    int ended = 0;
    const auto announce = [&](const QString& key) {
        // The key is copied into the flow, which goes on after this call has returned.
        scope.Start([&, key]() -> Task<> {
            co_await audio.announcer.PlayAndWait(key, ClipWait::UntilCut);
            ++ended;
        });
    };
    announce(u"Announcer/Number/7"_s);
    // The built-in number lasts exactly one second.
    clock.Advance(999ms);
    EXPECT_EQ(ended, 0);
    clock.Advance(1ms);
    EXPECT_EQ(ended, 1);

    announce(u"Announcer/Number/7"_s);
    // Cuts the number at once, which ends the first of the two waits; the second needs the full 3
    // s.
    announce(u"Announcer/ItsDay"_s);
    clock.Advance(2999ms);
    EXPECT_EQ(ended, 2) << "the cut clip's end leaves the newer one alone";
    EXPECT_THAT(audio.mixer.Playing(Channel::Announcer), ElementsAre(u"Announcer/ItsDay"_s));
    clock.Advance(1ms);
    EXPECT_EQ(ended, 3);
}

TEST_F(AudioTest, AWholeClipWaitOutlastsTheCutAndEndsOnCancel)
{
    ASSERT_TRUE(storage.Install(u"Announcer/ItsDay"_s, Wav(3s)));
    CancelSource cancel;
    int ended = 0;
    const auto announce = [&](const QString& key, CancelToken token) {
        scope.Start([&, key, token]() -> Task<> {
            co_await audio.announcer.PlayAndWait(key, ClipWait::WholeLength, token);
            ++ended;
        });
    };
    announce(u"Announcer/ItsDay"_s, {});
    clock.Advance(1s);
    announce(u"Announcer/Number/7"_s, {});
    clock.Advance(1s);
    // At 2 s the number, started at 1 s, is over. The first clip was cut at 1 s, but its wait runs
    // on to 3 s.
    EXPECT_EQ(ended, 1);
    clock.Advance(999ms);
    EXPECT_EQ(ended, 1) << "the cut clip still holds its flow";
    clock.Advance(1ms);
    EXPECT_EQ(ended, 2);

    announce(u"Announcer/ItsDay"_s, cancel.Token());
    cancel.Cancel();
    clock.Advance(1ms);
    EXPECT_EQ(ended, 3) << "a cancelled flow stops waiting";
}

TEST_F(AudioTest, AVariantIsOneOfTheRecordedKeysOrTheStem)
{
    // With no list of recorded keys the stem itself is the answer.
    EXPECT_EQ(audio.announcer.Variant(u"Announcer/Winner/Mafia"_s), u"Announcer/Winner/Mafia"_s);
    ASSERT_TRUE(storage.Install(u"Announcer/Data"_s, R"(["A/Mafia/1", "A/Mafia/2", "A/Citizen/1"])"));
    QSet<QString> picked;
    // Thirty draws are plenty to see both keys of the stem, and the Citizen key must not turn up
    // among them.
    for (int i = 0; i < 30; ++i)
        picked << audio.announcer.Variant(u"A/Mafia"_s);
    EXPECT_EQ(picked, QSet<QString>({u"A/Mafia/1"_s, u"A/Mafia/2"_s}));
}

TEST_F(AudioTest, AChampionSpeaksOneRecordedLineAtATime)
{
    ASSERT_TRUE(storage.Install(u"Kaveh/Voice/Hi"_s, Wav(1s)) && storage.Install(u"Kaveh/Voice/Lobby1"_s, Wav(2s)));
    audio.champion.PlayChampionVoice(u"Kaveh"_s, u"Hi"_s, false);
    // A line may be given by its short name, as "Hi" above, or by its full address. The new line
    // replaces the one that is playing.
    audio.champion.PlayChampionVoice(u"Kaveh"_s, u"Kaveh/Voice/Lobby1"_s, true);
    // A line without a recording starts nothing and leaves the current one playing.
    audio.champion.PlayChampionVoice(u"Kaveh"_s, u"Unrecorded"_s, false);
    EXPECT_EQ(started.size(), 2);
    EXPECT_THAT(audio.mixer.Playing(Channel::Champion), ElementsAre(u"Kaveh/Voice/Lobby1"_s));
}

TEST_F(AudioTest, EachPassPlaysEveryTrackOnceAndSkipsTheBroken)
{
    const QStringList tracks{u"Sounds/Music/A"_s, u"Sounds/Music/B"_s, u"Sounds/Music/C"_s};
    for (const QString& track : tracks + QStringList{u"Sounds/Effects/Kick"_s})
        ASSERT_TRUE(storage.Install(track, Wav(1s)));
    // Broken has no recording. Kick has one but is not music, and it is passed over as well.
    audio.music.InitializeMusicPlayer(tracks + QStringList{u"Sounds/Music/Broken"_s, u"Sounds/Effects/Kick"_s});
    // Tracks of one second start at 0, 1, 2, 3, 4 and 5 s, which makes two passes of three.
    clock.Advance(5500ms);
    ASSERT_EQ(started.size(), 6);
    EXPECT_THAT(started.first(3), UnorderedElementsAreArray(tracks));
    EXPECT_THAT(started.last(3), UnorderedElementsAreArray(tracks));

    audio.music.InitializeMusicPlayer({u"Sounds/Music/Broken"_s});
    EXPECT_THAT(audio.mixer.Playing(Channel::Music), IsEmpty());
    // An empty list means the built-in music, whereas a list with nothing playable in it means
    // silence.
    audio.music.InitializeMusicPlayer({});
    EXPECT_THAT(audio.mixer.Playing(Channel::Music), ElementsAre(testing::AnyOfArray(MusicAddresses())));
}

TEST_F(AudioTest, AStopWinsOverAFadeIn)
{
    const QString track = u"Sounds/Music/A"_s;
    ASSERT_TRUE(storage.Install(track, Wav(10s, 0.4F)));
    audio.music.InitializeMusicPlayer({track});
    // The music is still fading in: after 2 s the 0.4 recording is heard at 0.2.
    EXPECT_NEAR(ear.After(2s), 0.2, 0.005);

    audio.music.FadeOut(4s);
    // Halfway through its 4 s the fade-out has halved the 0.2 it began with. Had the fade-in gone
    // on, more would be heard.
    EXPECT_NEAR(ear.After(2s), 0.1, 0.005);
    clock.Advance(4s);
    EXPECT_THAT(audio.mixer.Playing(Channel::Music), IsEmpty());
    // Long enough for the track to have come round again, had the player not ended.
    clock.Advance(60s);
    EXPECT_EQ(started.size(), 1);

    audio.music.InitializeMusicPlayer({track});
    // This stop is still waiting out its second when the next player starts. Advancing by 2 s
    // takes the clock past its end.
    scope.Start(audio.music.StopMusic(1s));
    audio.music.InitializeMusicPlayer({track});
    clock.Advance(2s);
    EXPECT_THAT(audio.mixer.Playing(Channel::Music), ElementsAre(track)) << "an old stop does not end a new player";
}

TEST(Synth, EverySoundIsAudibleWithinFullScaleAndEndsWithoutAClick)
{
    QHash<QString, Score> scores = EffectScores();
    EXPECT_EQ(scores.size(), 56);
    // One announcer cue and one piece of music join the effects, so that the same limits are
    // checked for all three kinds.
    scores.insert(u"cue"_s, AnnouncerCue(u"Announcer/Number/12"_s));
    scores.insert(u"music"_s, *MusicScore(MusicAddresses().last()));
    for (const auto& [name, score] : scores.asKeyValueRange()) {
        const Samples samples = Synthesise(score);
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.1F), testing::Lt(0.86F))) << qPrintable(name);
        // A sound that broke off at another value would jump to silence, which is heard as a
        // click.
        EXPECT_EQ(samples.back(), 0) << qPrintable(name);
    }
}
