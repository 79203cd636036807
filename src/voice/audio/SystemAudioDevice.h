#pragma once

#include "voice/audio/AudioDevice.h"

#include <QElapsedTimer>

#include <memory>

class QAudioSink;
class QAudioSource;
class QIODevice;

namespace Voice {

/// The system's default microphone and speaker. Where one is missing, nothing is captured or the sound is
/// thrown away at the pace it would have played.
class SystemAudioDevice final : public AudioDevice
{
public:
    SystemAudioDevice();
    ~SystemAudioDevice() override;

    void SetCapturing(bool capturing) override;
    bool Read(AudioFrame& frame) override;
    void SetPlaying(bool playing) override;
    bool WantsFrame() override;
    void Write(const AudioFrame& frame) override;

private:
    void Flush();
    bool HasSpeaker() const;

    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_input = nullptr;
    QByteArray m_captured;

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_output = nullptr;
    /// A sound server does not start until its buffer is full, which need not be a whole number of frames.
    QByteArray m_unwritten;
    QElapsedTimer m_playingSince;
    qint64 m_playedMs = 0;
};

} // namespace Voice
