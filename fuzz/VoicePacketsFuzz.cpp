#include "Fuzz.h"
#include "voice/audio/SpeakerStream.h"
#include "voice/link/Packets.h"

namespace {

/// A listener bridges a gap of at most this many frames.
constexpr int kLongestGap = 200 / Voice::kFrameMs;

} // namespace

/// Packets, each behind a byte that holds its length. A length of zero plays one frame.
void Try(const QByteArray& input)
{
    std::optional<Voice::SpeakerStream> stream;
    Voice::AudioFrame sound;
    int spoken = 0;
    for (qsizetype start = 0; start < input.size(); start += 1 + uchar(input[start])) {
        const QByteArray bytes = input.mid(start + 1, uchar(input[start]));
        if (bytes.isEmpty() && stream)
            stream->Pull(sound);
        const std::optional<Voice::Packet> packet = Voice::Decode(bytes);
        if (!packet)
            continue;

        const QByteArray encoded = Voice::Encode(*packet);
        Require(encoded.size() == bytes.size(), "every byte of a packet is accounted for");
        Require(Voice::Decode(encoded) == packet, "a relayed packet arrives unchanged");
        if (const auto* speech = std::get_if<Voice::Speech>(&*packet)) {
            (stream ? *stream : stream.emplace()).Put(speech->Frame);
            ++spoken;
        }
    }

    for (int frames = 0; stream && stream->Pull(sound); ++frames)
        Require(frames <= (spoken + 1) * kLongestGap, "a speaker who sends nothing more falls silent");
}
