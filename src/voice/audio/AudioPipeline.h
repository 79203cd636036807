#pragma once

#include "voice/Mutes.h"
#include "voice/audio/CaptureChain.h"
#include "voice/audio/FrameCadence.h"
#include "voice/audio/Resampler.h"
#include "voice/audio/SpeakerStream.h"

#include <QObject>

#include <map>

namespace Voice {

class AudioDevice;

/// The sound of one stay in a channel: the microphone out as packets, everyone else's packets mixed to
/// the speaker. It holds the speaker while it lives, and the microphone only while that is not muted.
class AudioPipeline : public QObject
{
    Q_OBJECT

public:
    AudioPipeline(AudioDevice& device, const Mutes& mutes);
    ~AudioPipeline() override;

    void SetMutes(const Mutes& mutes);
    void AddSpeaker(quint32 id, const QString& tag);
    void RemoveSpeaker(quint32 id);
    void Receive(quint32 id, const SpeechFrame& frame);

    /// Moves as much sound as the device has ready, and as much as it has room for.
    void Pump();
    /// Whether the next Pump() will play, and so wants what has arrived by then.
    bool WantsToPlay();
    /// How long the device may be left alone before the next Pump(): until the microphone or the speaker is next due
    /// a frame, as the last ones came.
    std::chrono::milliseconds UntilDue() const;

signals:
    void captured(const Voice::SpeechFrame& frame);
    void selfSpeakingChanged(bool speaking);
    void speakingChanged(const QString& tag, bool speaking);

private:
    struct Speaker
    {
        QString tag;
        SpeakerStream stream;
        bool reported = false;
    };

    /// What the speaker is to play, and the same at `kSpeechRate` in `reference`, for the echo canceller.
    AudioFrame Mix(WidebandFrame& reference);
    void ReportSpeaking();

    AudioDevice& m_device;
    Mutes m_mutes;
    CaptureChain m_capture;
    std::map<quint32, Speaker> m_speakers;
    /// Wideband speakers are mixed at their own rate and brought to the device's all together.
    Resampler m_upsampler{kSpeechRate, kSampleRate};
    /// Fullband speakers are brought down to the wideband mix for the echo canceller's reference.
    Resampler m_downsampler{kSampleRate, kSpeechRate};
    /// What each resampler holds of the frame before.
    bool m_upsamplerRings = false;
    bool m_downsamplerRings = false;
    DecodedFrame m_decoded{};
    bool m_selfReported = false;
    FrameCadence m_captureCadence;
    FrameCadence m_playCadence;
};

} // namespace Voice
