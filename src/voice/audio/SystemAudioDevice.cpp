/*
 * Moves 16-bit mono frames between Qt's audio objects and a caller that polls. Captured bytes
 * gather in `m_captured` until Read can cut a whole frame from them; played bytes wait in
 * `m_unwritten` until the sink has room. The caller asks WantsFrame before it calls Write. With no
 * working speaker, a millisecond clock stands in for the sink and sets the pace.
 */
#include "voice/audio/SystemAudioDevice.h"

#include "voice/VoiceLog.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace Voice {

namespace {

constexpr qsizetype kFrameBytes = sizeof(AudioFrame);
/// After a stall, older sound than this would only arrive as delay.
constexpr qsizetype kMaxBacklogFrames = 10;

QAudioFormat Format()
{
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

SystemAudioDevice::SystemAudioDevice()
{
    // Qt's device list belongs to the thread that first asks for it, which must not be the voice thread.
    QMediaDevices::defaultAudioOutput();
}

SystemAudioDevice::~SystemAudioDevice() = default;

void SystemAudioDevice::SetCapturing(bool capturing)
{
    // The source owns the device that `m_input` points to, so the pointer is dropped before the
    // source is destroyed.
    m_input = nullptr;
    m_source.reset();
    m_captured.clear();
    if (!capturing)
        return;

    if (const QAudioDevice device = QMediaDevices::defaultAudioInput(); !device.isNull()) {
        m_source = std::make_unique<QAudioSource>(device, Format());
        m_source->setBufferSize(kFrameBytes);
        m_input = m_source->start();
    }
    if (!m_input)
        qCInfo(lcVoice) << "No microphone; nothing will be sent";
}

bool SystemAudioDevice::Read(AudioFrame& frame)
{
    if (!m_input || m_source->state() == QAudio::StoppedState)
        return false;

    if (m_captured.size() < kFrameBytes) {
        m_captured += m_input->readAll();
        // With 13 whole frames waiting, 3 are stale and the oldest 3 go; a partial frame at the
        // end stays. Below ten frames the difference is negative, and the clamp removes nothing.
        const qsizetype staleFrames = m_captured.size() / kFrameBytes - kMaxBacklogFrames;
        m_captured.remove(0, std::max<qsizetype>(staleFrames, 0) * kFrameBytes);
    }
    if (m_captured.size() < kFrameBytes)
        return false;

    std::memcpy(frame.data(), m_captured.constData(), kFrameBytes);
    m_captured.remove(0, kFrameBytes);
    return true;
}

void SystemAudioDevice::SetPlaying(bool playing)
{
    m_output = nullptr;
    m_sink.reset();
    m_unwritten.clear();
    if (!playing)
        return;

    m_playingSince.start();
    m_playedMs = 0;
    if (const QAudioDevice device = QMediaDevices::defaultAudioOutput(); !device.isNull()) {
        m_sink = std::make_unique<QAudioSink>(device, Format());
        m_sink->setBufferSize(kSpeakerBufferFrames * kFrameBytes);
        m_output = m_sink->start();
    }
    if (!m_output)
        qCInfo(lcVoice) << "No speaker; nothing will be heard";
}

bool SystemAudioDevice::WantsFrame()
{
    if (HasSpeaker()) {
        Flush();
        // The sink may have taken part of a frame, so the rest must go out before another is
        // accepted.
        return m_unwritten.isEmpty() && m_sink->bytesFree() > 0;
    }

    const qint64 now = m_playingSince.elapsed();
    // After a stall the clock is pulled forward. With 20 ms frames, 400 ms played and 1000 ms
    // elapsed, it jumps to 800, so 11 frames are wanted at once and not 31.
    m_playedMs = std::max<qint64>(m_playedMs, now - kMaxBacklogFrames * kFrameMs);
    return m_playedMs <= now;
}

void SystemAudioDevice::Write(const AudioFrame& frame)
{
    // Counted with a speaker too, so that the clock is near the truth if the sink stops midway.
    m_playedMs += kFrameMs;
    if (HasSpeaker()) {
        m_unwritten.append(reinterpret_cast<const char*>(frame.data()), kFrameBytes);
        Flush();
    }
}

void SystemAudioDevice::Flush()
{
    // A failed write returns -1, which counts as nothing written, so the bytes stay for the next
    // call. Callers check HasSpeaker first, as both pointers are used here unchecked.
    if (const qsizetype size = std::min(m_unwritten.size(), m_sink->bytesFree()); size > 0)
        m_unwritten.remove(0, std::max<qint64>(m_output->write(m_unwritten.constData(), size), 0));
}

bool SystemAudioDevice::HasSpeaker() const
{
    return m_output && m_sink->state() != QAudio::StoppedState;
}

} // namespace Voice
