/*
 * Reads WAV files in two stages. OpenWav scans the chunks at once, which gives the duration or
 * rejects the file. The clip it returns carries the path and layout, and Decode reopens the file
 * when samples are needed, mixing it to mono at kSampleRate.
 */
#include "audio/Wav.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;
// Longer files are cut to this, which bounds the memory for decoded samples.
constexpr qint64 kMaxSeconds = 15 * 60;

// Where the samples lie and how to read them. The 64-bit fields keep the size products from
// overflowing.
struct Layout
{
    quint16 encoding = 0;
    qint64 channels = 0;
    qint64 rate = 0;
    qint64 sampleBytes = 0;
    qint64 offset = 0;
    qint64 frames = 0;

    bool IsPlayable() const
    {
        const bool known =
            encoding == kPcm ? sampleBytes >= 1 && sampleBytes <= 3 : encoding == kFloat && sampleBytes == 4;
        return known && channels >= 1 && channels <= 8 && rate >= 4000 && rate <= 192000;
    }
};

std::optional<Layout> ReadLayout(QFile& file)
{
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || !riff.endsWith("WAVE"))
        return std::nullopt;

    Layout layout;
    for (QByteArray header = file.read(8); header.size() == 8; header = file.read(8)) {
        const qint64 size = qFromLittleEndian<quint32>(header.constData() + 4);
        const qint64 start = file.pos();
        if (header.startsWith("fmt ")) {
            const QByteArray format = file.read(std::min<qint64>(size, 26));
            if (format.size() < 16)
                return std::nullopt;
            const auto word = [&](int at) { return qFromLittleEndian<quint16>(format.constData() + at); };
            // The extensible format keeps its real encoding in the first two bytes of the
            // subformat, at offset 24.
            layout.encoding = word(0) == kExtensible && format.size() == 26 ? word(24) : word(0);
            layout.channels = word(2);
            layout.rate = qFromLittleEndian<quint32>(format.constData() + 4);
            layout.sampleBytes = word(14) / 8;
        } else if (header.startsWith("data")) {
            // Also rejects data that comes before any format chunk, and keeps zeros out of the
            // division below.
            if (!layout.IsPlayable())
                return std::nullopt;
            layout.offset = start;
            // The declared size may exceed the file, so only bytes that exist count, in whole
            // frames.
            layout.frames = std::min(size, file.size() - start) / (layout.channels * layout.sampleBytes);
            layout.frames = std::min(layout.frames, kMaxSeconds * layout.rate);
            return layout.frames > 0 ? std::optional(layout) : std::nullopt;
        }
        // Chunks are padded to an even length: one of 5 bytes is followed by 1 unused byte.
        file.seek(start + size + size % 2);
    }
    return std::nullopt;
}

float ReadSample(const char* at, qint64 bytes)
{
    // 8-bit samples are unsigned, with silence at 128: 0 becomes -1.
    if (bytes == 1)
        return float(quint8(*at) - 128) / 128;
    if (bytes < 4) // The low byte of a 24-bit sample is below what the output can carry.
        return float(qFromLittleEndian<qint16>(at + bytes - 2)) / 32768;
    const auto value = qFromLittleEndian<float>(at);
    // NaN or infinity would spread through the interpolation and the mix, so it becomes silence.
    return std::isfinite(value) ? std::clamp(value, -1.F, 1.F) : 0;
}

Samples Decode(const QString& path, const Layout& layout)
{
    const qint64 frameBytes = layout.channels * layout.sampleBytes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(layout.offset))
        return {};
    const QByteArray data = file.read(layout.frames * frameBytes);
    // Counted again from the bytes read, which may be fewer than the layout promised.
    const qint64 frames = data.size() / frameBytes;

    const auto mono = [&](qint64 frame) {
        // Frames past the end repeat the last one, since interpolation asks for one frame beyond.
        const char* at = data.constData() + std::min(frame, frames - 1) * frameBytes;
        float sum = 0;
        for (qint64 channel = 0; channel < layout.channels; ++channel)
            sum += ReadSample(at + channel * layout.sampleBytes, layout.sampleBytes);
        return sum / float(layout.channels);
    };

    Samples samples(frames * kSampleRate / layout.rate);
    for (qint64 i = 0; i < std::ssize(samples); ++i) {
        // At 22050 Hz, sample 3 gives frame 1 and rest 22050, halfway to frame 2.
        const auto [frame, rest] = std::div(i * layout.rate, qint64(kSampleRate));
        samples[i] = std::lerp(mono(frame), mono(frame + 1), float(rest) / kSampleRate);
    }
    return samples;
}

} // namespace

ClipPtr OpenWav(const QString& path, const QString& name)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    const std::optional<Layout> layout = ReadLayout(file);
    if (!layout)
        return nullptr;
    // Rounded up, so even a single frame lasts at least 1 ms.
    const std::chrono::milliseconds duration((layout->frames * 1000 + layout->rate - 1) / layout->rate);
    return std::make_shared<Clip>(name, duration, [path, layout] { return Decode(path, *layout); });
}
