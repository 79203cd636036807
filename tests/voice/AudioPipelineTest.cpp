/*
 * Drives the voice pipeline frame by frame through a stepped device, with no real microphone,
 * speaker or timer. Speech is made by a CaptureChain or by a separate Opus encoder, handed to
 * Receive as packets, and judged by the level of what the device played; in the other direction,
 * tones go in as microphone sound and the captured packets are logged. Each Step is one 20 ms
 * frame, so counts of steps are also lengths of time: 50 steps make one second.
 */
#include "voice/audio/AudioPipeline.h"
#include "core/Random.h"
#include "support/Sound.h"
#include "support/Testing.h"

#include <opus.h>

#include <numbers>

using namespace Voice;
using testing::ElementsAre;

namespace {

// In the units of Sound::Level and Sound::Peak; tests scale it where they need a looser or
// stricter bound.
constexpr double kAudible = 500;

AudioFrame Noise(Random& random, int amplitude)
{
    AudioFrame frame;
    std::ranges::generate(frame, [&] { return std::int16_t(random.Between(-amplitude, amplitude)); });
    return frame;
}

/// As another client might send: fullband, with notes that wideband cannot carry.
class FullbandSender
{
public:
    // The encoder is a member with its own initializer, so it exists before this body sets the
    // bitrate.
    FullbandSender() { opus_encoder_ctl(m_encoder.get(), OPUS_SET_BITRATE(64000)); }

    SpeechFrame Encode(quint32 sequence, const AudioFrame& frame)
    {
        // The encoder keeps state between calls, so one sender must be given its frames in order.
        std::array<unsigned char, kMaxEncodedBytes> opus;
        const int size = opus_encode(m_encoder.get(), frame.data(), kFrameSamples, opus.data(), int(opus.size()));
        EXPECT_GT(size, 0);
        // opus_encode returns a negative code on failure, and QByteArray would take a negative
        // length as "read up to the zero byte". Clamping to 0 yields an empty packet after the
        // expectation has reported the error.
        return {sequence, false, QByteArray(reinterpret_cast<const char*>(opus.data()), std::max(size, 0))};
    }

private:
    const std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> m_encoder{
        opus_encoder_create(kSampleRate, 1, OPUS_APPLICATION_AUDIO, nullptr), opus_encoder_destroy};
};

/// The packets of a sentence of `frames` frames, and of the silence behind it.
QList<SpeechFrame> Sentence(CaptureChain& speaker, int frames)
{
    // The 50 silent frames, one second, let the gate close so that the sentence gets its end. The
    // gate holds for a while, so the list can be longer than `frames`; tests that want only the
    // voiced part take the first `frames` packets.
    QList<SpeechFrame> packets;
    for (int i = 0; i < frames + 50; ++i) {
        if (const auto packet = speaker.Process(i < frames ? Sound::Tone(i) : AudioFrame{}))
            packets << *packet;
    }
    return packets;
}

class VoicePipeline : public testing::Test
{
protected:
    VoicePipeline()
    {
        pipeline.AddSpeaker(1, u"ANNA"_s);
        QObject::connect(&pipeline, &AudioPipeline::captured, [this](const SpeechFrame& frame) { sent << frame; });
        QObject::connect(&pipeline, &AudioPipeline::selfSpeakingChanged, [this](bool on) { selfSpeaking << on; });
        // The speaker's id is dropped, so the list can be read as Anna's only where she alone is
        // sending.
        QObject::connect(&pipeline, &AudioPipeline::speakingChanged, [this](auto, bool on) { annaSpeaking << on; });
    }

    /// 20 ms pass; returns what the speaker played.
    AudioFrame Step(const AudioFrame& said = {})
    {
        // The device gets its microphone sound and its turn to play before Pump, which handles
        // both. Taking the first played frame requires that Pump produced at least one.
        device.Say(said);
        device.Listen();
        pipeline.Pump();
        return device.TakePlayed().constFirst();
    }

    // The device comes before the pipeline that uses it, so it is destroyed later.
    SteppedAudioDevice device;
    AudioPipeline pipeline{device, {.microphone = false, .speaker = false}};
    CaptureChain anna;
    Random random{1};
    QList<SpeechFrame> sent;
    QList<bool> selfSpeaking;
    QList<bool> annaSpeaking;
};

} // namespace

TEST_F(VoicePipeline, TheGateIgnoresHissAndHoldsOverAPause)
{
    for (int i = 0; i < 50; ++i)
        Step(Noise(random, 200));
    EXPECT_TRUE(sent.isEmpty());

    // Ten frames of tone, ten of silence, ten of tone. All 30 are sent and speaking turns on just
    // once, so the gate bridges a pause of 200 ms.
    for (int i = 0; i < 30; ++i)
        Step(i < 10 || i >= 20 ? Sound::Tone(i) : AudioFrame{});
    EXPECT_EQ(sent.size(), 30);
    EXPECT_THAT(selfSpeaking, ElementsAre(true));

    // A full second of silence does close the gate, and exactly one packet carries the end mark:
    // the last.
    for (int i = 0; i < 50; ++i)
        Step();
    EXPECT_THAT(selfSpeaking, ElementsAre(true, false));
    EXPECT_TRUE(sent.last().IsLast);
    EXPECT_EQ(std::ranges::count_if(sent, &SpeechFrame::IsLast), 1);
}

TEST_F(VoicePipeline, MutingReleasesTheMicrophoneAndNothingOfTheSentenceFollows)
{
    for (int i = 0; i < 5; ++i)
        Step(Sound::Tone(i));
    // Cleared before muting, so that even a packet sent by SetMutes itself would show up in the
    // final check.
    sent.clear();

    pipeline.SetMutes({.microphone = true, .speaker = false});
    EXPECT_FALSE(device.IsCapturing());
    EXPECT_THAT(selfSpeaking, ElementsAre(true, false));
    Step(Sound::Tone(5));

    // A silent step after unmuting would bring out anything left over from before or during the
    // mute.
    pipeline.SetMutes({.microphone = false, .speaker = false});
    Step();
    EXPECT_TRUE(sent.isEmpty());
}

TEST(VoiceEcho, WhatTheSpeakerPlaysIsNotSentBack)
{
    // The canceller's reference is made one way for wideband speech, as this client sends, and another for fullband.
    for (const bool isFullband : {false, true}) {
        SCOPED_TRACE(isFullband ? "fullband" : "wideband");
        SteppedAudioDevice device;
        AudioPipeline pipeline{device, {.microphone = false, .speaker = false}};
        pipeline.AddSpeaker(1, u"ANNA"_s);
        qsizetype sent = 0;
        QObject::connect(&pipeline, &AudioPipeline::captured, [&sent] { ++sent; });
        CaptureChain anna;
        FullbandSender bijan;

        // The room is a delay line of three frames: what is played in one step returns to the
        // microphone three steps, or 60 ms, later at half strength.
        QList<AudioFrame> room(3);
        qsizetype sentWhileLearning = 0;
        for (int i = 0; i < 400; ++i) {
            if (isFullband)
                pipeline.Receive(1, bijan.Encode(quint32(i), Sound::Tone(i)));
            else if (const auto packet = anna.Process(Sound::Tone(i)))
                pipeline.Receive(1, *packet);
            AudioFrame echo = room.takeFirst();
            std::ranges::transform(echo, echo.begin(), [](int sample) { return std::int16_t(sample / 2); });
            device.Say(echo);
            device.Listen();
            pipeline.Pump();
            room << device.TakePlayed().constFirst();
            // The canceller may let echo through while it adapts. The count is taken after 251
            // frames, about 5 s, and the remaining 149 must add nothing to it.
            if (i == 250)
                sentWhileLearning = sent;
        }
        // Proves that the speaker was really playing, since silence would pass the next check too.
        // Halved by the echo, a peak above 1000 is still above kAudible.
        ASSERT_GT(Sound::Peak(room), 2 * kAudible);
        EXPECT_EQ(sent, sentWhileLearning);
    }
}

TEST_F(VoicePipeline, LostLateAndDamagedPacketsLeaveNoHole)
{
    QList<SpeechFrame> packets = Sentence(anna, 60);
    // Swapping the packets leaves their sequence numbers untouched, so 21 simply arrives before
    // 20. Packet 40 is damaged, and 10, 30 and 31 never arrive.
    packets.swapItemsAt(20, 21);
    packets[40].Opus = "\xff\xff\xff";
    for (int i = 0; i < packets.size(); ++i) {
        if (i != 10 && i != 30 && i != 31)
            pipeline.Receive(1, packets[i]);
        const double level = Sound::Level(Step());
        // The first two frames and those near the end of the 60 are left out, where playback
        // starts and fades. Every frame between them must have sound, including those of lost
        // packets.
        if (i > 1 && i < 55) {
            EXPECT_GT(level, kAudible / 2) << "frame " << i;
        }
    }
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_THAT(annaSpeaking, ElementsAre(true, false));
}

TEST_F(VoicePipeline, ASentenceCutShortEndsByItselfAndTheNextIsHeard)
{
    const QList<SpeechFrame> first = Sentence(anna, 10);
    // Only the ten voiced packets are delivered, so the end of the sentence never arrives and the
    // pipeline must notice the silence within the 12 steps that follow.
    for (const SpeechFrame& packet : first.first(10)) {
        pipeline.Receive(1, packet);
        Step();
    }
    for (int i = 0; i < 12; ++i)
        Step();
    EXPECT_THAT(annaSpeaking, ElementsAre(true, false));

    // The first packet belongs to the sentence that has already ended; the second comes from an id
    // that was never added.
    pipeline.Receive(1, first[4]);
    pipeline.Receive(99, first[4]);
    EXPECT_EQ(Sound::Level(Step()), 0) << "neither a straggler nor a stranger is played";

    for (const SpeechFrame& packet : Sentence(anna, 10).first(3))
        pipeline.Receive(1, packet);
    EXPECT_GT(Sound::Peak({Step(), Step()}), kAudible);
}

TEST_F(VoicePipeline, ACrowdIsMixedAndClippedRatherThanWrapped)
{
    constexpr int kCrowd = 12;
    // Everyone sends the same packets, so the right mix is simply one voice times twelve. The solo
    // pipeline supplies that voice and is pumped in step with the crowd.
    const QList<SpeechFrame> packets = Sentence(anna, 10).first(10);
    for (quint32 id = 1; id <= kCrowd; ++id) {
        pipeline.AddSpeaker(id, QString::number(id));
        for (const SpeechFrame& packet : packets)
            pipeline.Receive(id, packet);
    }
    SteppedAudioDevice soloDevice;
    AudioPipeline solo(soloDevice, {.microphone = true, .speaker = false});
    solo.AddSpeaker(1, u"ANNA"_s);
    for (const SpeechFrame& packet : packets)
        solo.Receive(1, packet);

    int clipped = 0;
    for (int frame = 0; frame < 12; ++frame) {
        soloDevice.Listen();
        solo.Pump();
        const AudioFrame one = soloDevice.TakePlayed().constFirst();
        // A sample of 3000 times 12 is 36000, which must be held at 32767; wrapped, it would
        // become -29536.
        const AudioFrame all = Step();
        // Each of the twelve is rounded on its own in `one`.
        for (int i = 0; i < kFrameSamples; ++i)
            ASSERT_NEAR(all[i], std::clamp<int>(one[i] * kCrowd, INT16_MIN, INT16_MAX), kCrowd) << frame << ":" << i;
        clipped += std::ranges::count(all, INT16_MAX);
    }
    // Without a sample at the limit, the comparison above would never have tested clipping.
    EXPECT_GT(clipped, 0);
}

TEST_F(VoicePipeline, AFullbandSenderKeepsItsHighNoteBesideWidebandSpeech)
{
    FullbandSender bijan;
    pipeline.AddSpeaker(2, u"BIJAN"_s);
    const QList<SpeechFrame> sentence = Sentence(anna, 30);
    std::vector<std::int16_t> played;
    for (int i = 0; i < 30; ++i) {
        AudioFrame high;
        // The phase counts samples from the start of the first frame, so the tone runs on across
        // frame borders without clicks.
        for (int j = 0; j < kFrameSamples; ++j)
            high[j] =
                std::int16_t(6000 * std::sin(2 * std::numbers::pi * 12000 * (i * kFrameSamples + j) / kSampleRate));
        pipeline.Receive(2, bijan.Encode(quint32(i), high));
        pipeline.Receive(1, sentence[i]);
        const AudioFrame frame = Step();
        // The first five frames are skipped so that the start of playback doesn't affect the
        // levels.
        if (i >= 5)
            played.insert(played.end(), frame.begin(), frame.end());
    }

    // An average of four samples silences 12 kHz; a second difference leaves the sung vowel under 1 %.
    std::vector<std::int16_t> low;
    std::vector<std::int16_t> high;
    // Starts at 3 because the average looks back three samples. At four samples a period, the tone
    // reads 0, 6000, 0, -6000: the average is 0, while the second difference swings to 12000,
    // twice the amplitude.
    for (std::size_t i = 3; i < played.size(); ++i) {
        low.push_back(std::int16_t((played[i] + played[i - 1] + played[i - 2] + played[i - 3]) / 4));
        high.push_back(std::int16_t(played[i] - 2 * played[i - 1] + played[i - 2]));
    }
    EXPECT_GT(Sound::Level(low), kAudible);
    EXPECT_GT(Sound::Level(high), 4 * kAudible);
}
