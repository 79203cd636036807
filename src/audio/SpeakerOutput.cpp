/*
 * Feeds the mix to the default audio device from a dedicated thread. Start creates the thread,
 * which runs Pump; there the sink pulls bytes from a MixStream, and the stream asks the source for
 * samples. Stop ends the thread's event loop and waits for it.
 */
#include "audio/SpeakerOutput.h"

#include "audio/Clip.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>

#include <cstring>

namespace {

Q_LOGGING_CATEGORY(lcSpeaker, "vuskhold.audio.speaker")

constexpr int kBufferMicroseconds = 80'000;

/// An endless stream of 16-bit stereo frames drawn from the mix.
class MixStream final : public QIODevice
{
public:
    using Frame = std::array<qint16, 2>;

    explicit MixStream(AudioOutput::Source source)
        : m_source(std::move(source))
    {
        // Unbuffered, so QIODevice does not read ahead of what the sink asks for.
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    // Always one second of frames, so the sink never sees the stream run dry.
    qint64 bytesAvailable() const override { return kSampleRate * sizeof(Frame); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Whole frames of 4 bytes only: 4096 bytes ask for 1024 samples.
        m_block.resize(maxSize / sizeof(Frame));
        m_source(m_block);
        for (const float sample : m_block) {
            // Relies on samples within -1 to 1, which the mixer's limiter ensures.
            const auto value = qint16(sample * 32767);
            const Frame frame{value, value};
            std::memcpy(data, frame.data(), sizeof frame);
            data += sizeof frame;
        }
        return qint64(m_block.size() * sizeof(Frame));
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    AudioOutput::Source m_source;
    Samples m_block;
};

void Pump(const QAudioDevice& device, const AudioOutput::Source& source)
{
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);

    // Declared before the sink, so it outlives the sink that reads from it.
    MixStream stream(source);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    sink.start(&stream);
    if (sink.error() == QAudio::OpenError) {
        qCInfo(lcSpeaker) << "The speaker could not be opened; running silently";
        return;
    }
    QEventLoop().exec();
}

} // namespace

SpeakerOutput::SpeakerOutput() = default;

// Defined here, where QThread is a complete type, as the unique_ptr needs.
SpeakerOutput::~SpeakerOutput()
{
    Stop();
}

void SpeakerOutput::Start(Source source)
{
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        qCInfo(lcSpeaker) << "No speaker; running silently";
        return;
    }
    m_thread.reset(QThread::create(Pump, device, std::move(source)));
    m_thread->setObjectName("Speaker");
    m_thread->start(QThread::TimeCriticalPriority);
}

void SpeakerOutput::Stop()
{
    if (!m_thread)
        return;
    m_thread->quit();
    // Once Pump has returned, the source can no longer be called, as AudioOutput::Stop promises.
    m_thread->wait();
    m_thread.reset();
}
