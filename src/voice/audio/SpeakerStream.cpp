#include "voice/audio/SpeakerStream.h"

#include <opus.h>
#include <speex/speex_jitter.h>

#include <algorithm>

namespace Voice {

namespace {

/// A speaker who is muted in mid-sentence sends no last frame.
constexpr int kMaxMissedFrames = 200 / kFrameMs;

} // namespace

SpeakerStream::SpeakerStream()
    : m_buffer(jitter_buffer_init(kFrameSamples), jitter_buffer_destroy)
    , m_decoder(opus_decoder_create(kSpeechRate, 1, nullptr), opus_decoder_destroy)
{
    Q_CHECK_PTR(m_decoder.get());
}

void SpeakerStream::Put(const SpeechFrame& frame)
{
    // A straggler from a finished sentence must not start a new one.
    if (!m_speaking && m_finishedAt && frame.Sequence <= *m_finishedAt)
        return;

    if (!m_speaking)
        ChooseRate(frame.Opus);

    JitterBufferPacket packet{};
    packet.data = const_cast<char*>(frame.Opus.constData()); // Copied, never written.
    packet.len = static_cast<spx_uint32_t>(frame.Opus.size());
    packet.timestamp = frame.Sequence * kFrameSamples;
    packet.span = kFrameSamples;
    packet.user_data = frame.IsLast;
    jitter_buffer_put(m_buffer.get(), &packet);
    m_newest = m_speaking ? std::max(m_newest, frame.Sequence) : frame.Sequence;
    m_speaking = true;
}

bool SpeakerStream::Pull(DecodedFrame& frame)
{
    if (!m_speaking)
        return false;

    std::array<unsigned char, kMaxEncodedBytes> opus;
    JitterBufferPacket packet{};
    packet.data = reinterpret_cast<char*>(opus.data());
    packet.len = opus.size();
    spx_int32_t offset = 0;
    const bool arrived = jitter_buffer_get(m_buffer.get(), &packet, kFrameSamples, &offset) == JITTER_BUFFER_OK;
    jitter_buffer_tick(m_buffer.get());

    const int samples = m_rate * kFrameMs / 1000;
    const auto decode = [&](const unsigned char* data, opus_int32 size) {
        return opus_decode_float(m_decoder.get(), data, size, frame.data(), samples, 0) == samples;
    };
    if (arrived && decode(opus.data(), static_cast<opus_int32>(packet.len))) {
        m_missedFrames = 0;
    } else {
        ++m_missedFrames;
        if (!decode(nullptr, 0))
            std::fill_n(frame.begin(), samples, 0.F);
    }

    // The next sentence may already be waiting behind the last frame of this one.
    const bool finished = arrived && packet.user_data && packet.timestamp == m_newest * kFrameSamples;
    if (finished || m_missedFrames >= kMaxMissedFrames)
        Stop();
    return true;
}

void SpeakerStream::ChooseRate(const QByteArray& opus)
{
    // Decoding wideband speech at the device's rate would only spend more on the same sound.
    const int bandwidth = opus.isEmpty() ? OPUS_INVALID_PACKET
                                         : opus_packet_get_bandwidth(reinterpret_cast<const uchar*>(opus.constData()));
    const int rate = bandwidth > OPUS_BANDWIDTH_WIDEBAND ? kSampleRate : kSpeechRate;
    if (rate != m_rate && opus_decoder_init(m_decoder.get(), rate, 1) == OPUS_OK)
        m_rate = rate;
}

void SpeakerStream::Stop()
{
    if (!m_speaking)
        return;
    jitter_buffer_reset(m_buffer.get());
    opus_decoder_ctl(m_decoder.get(), OPUS_RESET_STATE);
    m_finishedAt = m_newest;
    m_missedFrames = 0;
    m_speaking = false;
}

} // namespace Voice
